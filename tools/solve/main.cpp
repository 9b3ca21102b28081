// SPDX-License-Identifier: GPL-3.0-or-later
// pakta-solve: decides whether a deal of Pakta Domino Solitaire can be cleared.
#include "solver/DealText.h"
#include "solver/Sampling.h"
#include "solver/Solver.h"

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace {

using namespace pakta::solver;

// Upper bound for --sample.
constexpr std::uint64_t kMostDeals = 1'000'000'000;
// Upper bound for --jobs.
constexpr unsigned kMostJobs = 256;

const char* const kUsage =
    "usage: pakta-solve DEAL\n"
    "       pakta-solve --sample N [--seed S] [--jobs J] [--uniform]\n"
    "\n"
    "DEAL is the 28 dominoes of slots 1..28 written L-H, smaller half first (e.g. 0-0 3-5 ...),\n"
    "separated by spaces or commas, in one argument or many. Slots 1-25 are the grid row by row\n"
    "from the top, 26-28 the side column. Prints \"winnable\" or \"unwinnable\"; when winnable,\n"
    "one action a line:\n"
    "  pair A B   click slot A, then slot B: the two tiles are taken\n"
    "  move A B   click slot A, then the empty top cell B: the tile moves there\n"
    "\n"
    "--sample N   solve N deals (1..1000000000) made by the game's own shuffle and print the\n"
    "             share that can be cleared, with its 95 % Wilson interval, and the speed\n"
    "--seed S     series of deals to sample (0..18446744073709551615, default 1)\n"
    "--jobs J     threads to solve on at most (1..256, default: the number of processors)\n"
    "--uniform    deal by an unbiased shuffle instead of the game's own\n"
    "--help       this text\n"
    "--           the end of the options: what follows is the deal\n";

// Thrown for a bad command line, and main turns it into exit status 2.
struct UsageError {
    std::string message;
};

// The whole text must parse, so "12x", " 12" and "+12" are rejected. A negative or overflowing
// value for an unsigned T fails in from_chars and gives the "whole number" message. A value that
// parses but lies outside [lowest, highest], such as --jobs 300, gets the range message.
template <typename T>
T number(std::string_view option, std::string_view text, T lowest, T highest)
{
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        throw UsageError{std::string(option) + " wants a whole number, got '" + std::string(text) + "'"};
    if (value < lowest || value > highest)
        throw UsageError{std::string(option) + " must be " + std::to_string(lowest) + ".." + std::to_string(highest) +
                         ", got " + std::string(text)};
    return value;
}

// parseDeal gives either an error string, which is reported as a usage error, or a Deal.
int solveOne(const std::string& text)
{
    const auto parsed = parseDeal(text);
    if (const auto* error = std::get_if<std::string>(&parsed))
        throw UsageError{*error};
    Solver solver;
    const Solution solution = solver.solve(std::get<pakta::Deal>(parsed));
    // The whole answer is built into one string and written with a single call.
    std::string out = solution.winnable ? "winnable\n" : "unwinnable\n";
    for (const Action& action : solution.actions)
        out += formatAction(action) + "\n";
    std::fputs(out.c_str(), stdout);
    return 0;
}

int sample(std::uint64_t count, std::uint64_t seed, unsigned jobs, bool uniform)
{
    const auto start = std::chrono::steady_clock::now();
    const SampleResult result = sampleDeals(count, seed, jobs, uniform);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The share and bounds are fractions from 0 to 1, so they are printed times 100 as
    // percentages.
    const Interval ci = wilsonInterval(result.winnable, result.deals);
    std::printf("winnable %.4f %% (95 %% Wilson interval %.4f %% .. %.4f %%)\n", 100 * ci.share, 100 * ci.low,
                100 * ci.high);
    std::printf("deals %llu, winnable %llu, %s shuffle, seed %llu\n", static_cast<unsigned long long>(result.deals),
                static_cast<unsigned long long>(result.winnable), uniform ? "uniform" : "game's own",
                static_cast<unsigned long long>(seed));
    std::printf("speed %.0f deals/s (%.2f s on %u thread%s)\n", static_cast<double>(result.deals) / seconds, seconds,
                result.threads, result.threads == 1 ? "" : "s");
    return 0;
}

// Every argument is read before a mode is chosen, so checks such as "either a deal or --sample"
// see the full line. Arguments that are not options are joined with spaces into the deal text.
int run(int argc, char** argv)
{
    std::optional<std::uint64_t> count;
    std::optional<std::uint64_t> seed;
    std::optional<unsigned> jobs;
    std::optional<bool> uniform;
    std::string deal;
    bool emptyArgument = false;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the next argument and moves i past it, so an option's value is never added to the
        // deal.
        auto value = [&]() -> std::string_view {
            if (i + 1 >= argc)
                throw UsageError{std::string(arg) + " needs a value"};
            return argv[++i];
        };
        // A second value for an option is more likely a slip than a wish for the last one.
        auto once = [&](auto& option, auto parsed) {
            if (option)
                throw UsageError{std::string(arg) + " is given twice"};
            option = parsed;
        };
        // After "--", every argument counts as deal text. Before it, a lone "-" counts as an
        // option and is rejected as unknown.
        const bool isOption = !optionsEnded && !arg.empty() && arg[0] == '-';
        if (isOption && (arg == "--help" || arg == "-h")) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (isOption && arg == "--")
            optionsEnded = true;
        else if (isOption && arg == "--sample")
            once(count, number<std::uint64_t>(arg, value(), 1, kMostDeals));
        else if (isOption && arg == "--seed")
            once(seed, number<std::uint64_t>(arg, value(), 0, UINT64_MAX));
        else if (isOption && arg == "--jobs")
            once(jobs, number<unsigned>(arg, value(), 1, kMostJobs));
        else if (isOption && arg == "--uniform")
            once(uniform, true);
        else if (isOption)
            throw UsageError{"unknown option '" + std::string(arg) + "' (see --help)"};
        else if (arg.empty())
            emptyArgument = true;
        else
            deal += std::string(arg) + " ";
    }
    // An empty argument is most likely a shell variable that was never set: name it.
    if (deal.empty() && emptyArgument)
        throw UsageError{"the deal argument is empty (see --help)"};
    if (count) {
        if (!deal.empty())
            throw UsageError{"give either a deal or --sample, not both"};
        // hardware_concurrency can report 0, so the default is at least one thread and at most
        // kMostJobs.
        const unsigned processors = std::max(1u, std::thread::hardware_concurrency());
        // The seed defaults to 1; uniform is true only if --uniform was given.
        return sample(*count, seed.value_or(1), jobs.value_or(std::min(processors, kMostJobs)), uniform.has_value());
    }
    // These options are rejected outside sampling rather than silently ignored.
    if (seed || jobs || uniform)
        throw UsageError{"--seed, --jobs and --uniform go with --sample"};
    if (deal.empty())
        throw UsageError{"no deal given (see --help)"};
    return solveOne(deal);
}

// A full disk or a closed standard output must not pass for success.
int checkOutput(int status)
{
    // ferror also catches earlier writes that failed while buffered; the system's reason is added
    // only when errno holds one.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        const int error = errno;
        std::cerr << "pakta-solve: cannot write the output" << (error != 0 ? std::string(": ") + std::strerror(error) : "")
                  << "\n";
        return 1;
    }
    return status;
}

}  // namespace

// Exit status is 0 on success, 2 for a usage error, and 1 for an output failure or any other
// exception.
int main(int argc, char** argv)
{
    try {
        return checkOutput(run(argc, argv));
    } catch (const UsageError& e) {
        std::cerr << "pakta-solve: " << e.message << "\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "pakta-solve: " << e.what() << "\n";
        return 1;
    }
}
