#include "game/GameModule.h"
#include "game/TileCodes.h"
#include "support/FakeServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

namespace pakta {
namespace {

using testing::ScriptedRandom;

std::vector<int> Deal(std::vector<float> values)
{
    GameModule game;
    ScriptedRandom random(std::move(values));
    ShuffleDominoes(game, random);
    EXPECT_EQ(random.reseeds, 1) << "every deal reseeds first";
    return {game.DominoCodes->begin(), game.DominoCodes->end()};
}

const float kLargestBelowOne = std::nextafter(1.0f, 0.0f);

struct DealCase {
    const char* name;
    float r;
    std::vector<int> expected;
};

void PrintTo(const DealCase& c, std::ostream* os)
{
    *os << c.name;
}

class ShuffleWithConstantGenerator : public ::testing::TestWithParam<DealCase> {};

TEST_P(ShuffleWithConstantGenerator, GivesTheExactDeal)
{
    EXPECT_EQ(Deal({GetParam().r}), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Generators, ShuffleWithConstantGenerator,
    ::testing::Values(
        DealCase{"AlwaysZeroKeepsTheInitialOrder", 0.0f,
                 {0, 1, 2, 3, 4, 5, 6, 10, 11, 12, 40, 60, 80, 100, 120, 140, 400, 500, 600, 700, 800, 6000, 7000,
                  8000, 9000, 1600, 1800, 2500}},
        DealCase{"LargestBelowOneTurnsRightByOne", kLargestBelowOne,
                 {2500, 0, 1, 2, 3, 4, 5, 6, 10, 11, 12, 40, 60, 80, 100, 120, 140, 400, 500, 600, 700, 800, 6000,
                  7000, 8000, 9000, 1600, 1800}},
        DealCase{"OneHalfRoundsTiesToEven", 0.5f,
                 {100, 120, 140, 2, 3, 400, 500, 6, 10, 600, 700, 40, 60, 800, 6000, 1, 4, 7000, 8000, 12, 80, 9000,
                  1600, 11, 0, 1800, 2500, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Shuffle, LastStepExchangesTheFinalPairFromOneHalfUp)
{
    // 26 draws of 0 keep the order; the 27th decides whether 27 and 28 swap.
    std::vector<float> below(26, 0.0f), at(26, 0.0f);
    below.push_back(std::nextafter(0.5f, 0.0f));
    at.push_back(0.5f);
    const auto kept = Deal(below);
    const auto swapped = Deal(at);
    EXPECT_EQ(kept[26], 1800);
    EXPECT_EQ(kept[27], 2500);
    EXPECT_EQ(swapped[26], 2500);
    EXPECT_EQ(swapped[27], 1800);
}

TEST(Shuffle, AlwaysDealsEachCodeExactlyOnce)
{
    std::vector<int> sorted(kInitialDominoOrder.begin(), kInitialDominoOrder.end());
    std::sort(sorted.begin(), sorted.end());
    for (float r : {0.0f, 0.1f, 0.33f, 0.5f, 0.77f, 0.999f, kLargestBelowOne}) {
        std::vector<float> draws;
        for (int i = 0; i < 27; ++i)
            draws.push_back(std::fmod(r + 0.37f * static_cast<float>(i), 1.0f));
        auto deal = Deal(draws);
        ASSERT_EQ(deal.size(), 28u);
        std::sort(deal.begin(), deal.end());
        EXPECT_EQ(deal, sorted) << "r = " << r;
    }
}

TEST(Shuffle, EndValuesOfEachStepAreHalfAsLikely)
{
    // Step i = 1 draws j in 1..28: over an even grid of r, j = 1 and j = 28 each take half a bucket.
    std::map<int, int> counts;
    constexpr int kDraws = 27 * 1000;
    for (int k = 0; k < kDraws; ++k) {
        const float r = static_cast<float>(k) / kDraws;
        const double x = static_cast<double>(r) * 27.0 + 1.0;
        counts[static_cast<int>(x - std::remainder(x, 1.0))]++;
    }
    EXPECT_NEAR(counts[1], 500, 2);
    EXPECT_NEAR(counts[28], 500, 2);
    EXPECT_NEAR(counts[14], 1000, 2);
}

struct DecodeCase {
    int code;
    int store, index, pips;
    Domino domino;
};

void PrintTo(const DecodeCase& c, std::ostream* os)
{
    *os << "code " << c.code;
}

class TileCodeDecoding : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(TileCodeDecoding, GivesStoreIndexPipsAndDomino)
{
    const auto& c = GetParam();
    const auto face = DecodeTileCode(static_cast<std::int16_t>(c.code));
    ASSERT_TRUE(face.has_value());
    EXPECT_EQ(face->store, c.store);
    EXPECT_EQ(face->faceIndex, c.index);
    EXPECT_EQ(face->pipTotal, c.pips);
    EXPECT_EQ(DominoOfCode(static_cast<std::int16_t>(c.code)), c.domino);
    EXPECT_EQ(DominoOfStoreMember(c.store, c.index), c.domino);
    EXPECT_EQ(c.domino.low + c.domino.high, c.pips);
    EXPECT_LE(c.domino.low, c.domino.high);
}

INSTANTIATE_TEST_SUITE_P(
    EveryCode, TileCodeDecoding,
    ::testing::Values(DecodeCase{0, 1, 0, 0, {0, 0}}, DecodeCase{1, 1, 1, 1, {0, 1}}, DecodeCase{2, 1, 2, 2, {0, 2}},
                      DecodeCase{3, 1, 3, 3, {0, 3}}, DecodeCase{4, 1, 4, 4, {0, 4}}, DecodeCase{5, 1, 5, 5, {0, 5}},
                      DecodeCase{6, 1, 6, 6, {0, 6}}, DecodeCase{10, 1, 10, 10, {4, 6}},
                      DecodeCase{11, 1, 11, 11, {5, 6}}, DecodeCase{12, 1, 12, 12, {6, 6}},
                      DecodeCase{40, 2, 2, 2, {1, 1}}, DecodeCase{60, 2, 3, 3, {1, 2}}, DecodeCase{80, 2, 4, 4, {1, 3}},
                      DecodeCase{100, 2, 5, 5, {1, 4}}, DecodeCase{120, 2, 6, 6, {1, 5}},
                      DecodeCase{140, 2, 7, 7, {1, 6}}, DecodeCase{400, 3, 4, 4, {2, 2}},
                      DecodeCase{500, 3, 5, 5, {2, 3}}, DecodeCase{600, 3, 6, 6, {2, 4}},
                      DecodeCase{700, 3, 7, 7, {2, 5}}, DecodeCase{800, 3, 8, 8, {2, 6}},
                      DecodeCase{6000, 4, 6, 6, {3, 3}}, DecodeCase{7000, 4, 7, 7, {3, 4}},
                      DecodeCase{8000, 4, 8, 8, {3, 5}}, DecodeCase{9000, 4, 9, 9, {3, 6}},
                      DecodeCase{1600, 5, 8, 8, {4, 4}}, DecodeCase{1800, 5, 9, 9, {4, 5}},
                      DecodeCase{2500, 6, 10, 10, {5, 5}}),
    [](const auto& info) { return "Code" + std::to_string(info.param.code); });

TEST(TileCodeDecoding, ValuesOutsideTheSetDecodeToNothing)
{
    for (int code : {7, 8, 9, -1, 13, 20, 39, 41, 200, 1000, 2000, 5000, 10000, 32767, -32768}) {
        EXPECT_FALSE(DecodeTileCode(static_cast<std::int16_t>(code)).has_value()) << code;
        EXPECT_FALSE(DominoOfCode(static_cast<std::int16_t>(code)).has_value()) << code;
    }
}

TEST(TileCodeDecoding, TheSetSplitsIntoFourteenPairsOfTwelve)
{
    std::map<int, int> totals;
    int sum = 0;
    for (auto code : kInitialDominoOrder) {
        const int pips = DecodeTileCode(code)->pipTotal;
        totals[pips]++;
        sum += pips;
    }
    EXPECT_EQ(sum, 168);
    const std::map<int, int> expected{{0, 1}, {1, 1}, {2, 2}, {3, 2},  {4, 3},  {5, 3}, {6, 4},
                                      {7, 3}, {8, 3}, {9, 2}, {10, 2}, {11, 1}, {12, 1}};
    EXPECT_EQ(totals, expected);
}

TEST(PictureStores, FillerMembersShowNoDomino)
{
    int faces = 0;
    for (int store = 1; store <= kStoreCount; ++store) {
        for (int k = 0; k <= StoreLastIndex(store); ++k)
            faces += DominoOfStoreMember(store, k).has_value() ? 1 : 0;
    }
    EXPECT_EQ(faces, 28);
    EXPECT_FALSE(DominoOfStoreMember(1, 7).has_value());
    EXPECT_FALSE(DominoOfStoreMember(6, 9).has_value());
    EXPECT_FALSE(DominoOfStoreMember(5, 10).has_value()) << "outside the store";
}

}  // namespace
}  // namespace pakta
