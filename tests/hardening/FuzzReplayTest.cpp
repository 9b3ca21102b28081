// SPDX-License-Identifier: GPL-3.0-or-later
// Every input kept for the fuzz targets, replayed through the same code without a fuzzer:
// the corpus (inputs that reach the code's corners) and the regressions (inputs that once
// broke it). So CI checks them with every compiler, sanitized or not.
#include "Targets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace pakta::fuzz {
namespace {

namespace fs = std::filesystem;

struct Input {
    const Target* target;
    fs::path file;
    std::string label;
};

void PrintTo(const Input& input, std::ostream* os)
{
    *os << input.file.string();
}

std::vector<Input> KeptInputs()
{
    std::vector<Input> inputs;
    for (const Target& target : kTargets) {
        for (const char* kind : {"corpus", "regressions"}) {
            const fs::path dir = fs::path(PAKTA_FUZZ_DIR) / kind / target.name;
            if (!fs::is_directory(dir))
                continue;
            std::vector<fs::path> files;
            for (const auto& entry : fs::directory_iterator(dir)) {
                if (entry.is_regular_file())
                    files.push_back(entry.path());
            }
            std::sort(files.begin(), files.end());
            for (const fs::path& file : files) {
                std::string label = std::string(target.name) + "_" + kind + "_" + file.filename().string();
                std::replace_if(label.begin(), label.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                inputs.push_back({&target, file, label});
            }
        }
    }
    return inputs;
}

class KeptInput : public ::testing::TestWithParam<Input> {};

TEST_P(KeptInput, KeepsEveryPromise)
{
    std::ifstream in(GetParam().file, std::ios::binary);
    ASSERT_TRUE(in) << GetParam().file;
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        GetParam().target->run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    } catch (const BrokenPromise& e) {
        FAIL() << GetParam().file << " broke a promise: " << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, KeptInput, ::testing::ValuesIn(KeptInputs()),
                         [](const auto& info) { return info.param.label; });

// A wrong path would replay nothing and pass: each target's corpus must be found.
TEST(FuzzCorpus, IsFoundForEveryTarget)
{
    const std::vector<Input> inputs = KeptInputs();
    for (const Target& target : kTargets) {
        EXPECT_TRUE(std::any_of(inputs.begin(), inputs.end(), [&](const Input& i) { return i.target == &target; }))
            << "no corpus for " << target.name << " under " << PAKTA_FUZZ_DIR;
    }
}

}  // namespace
}  // namespace pakta::fuzz
