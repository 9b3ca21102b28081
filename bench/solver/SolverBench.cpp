// SPDX-License-Identifier: GPL-3.0-or-later
// What dealing and solving cost, alone and in the loop that --sample runs.
#include "solver/Sampling.h"
#include "solver/Solver.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace pakta;
using namespace pakta::solver;

// A fixed set of deals, so that every run solves the same ones.
const std::vector<Deal>& fixedDeals(bool uniform)
{
    static const auto make = [](bool u) {
        std::vector<Deal> deals;
        for (std::uint64_t n = 0; n < 4096; ++n)
            deals.push_back(u ? uniformDeal(1, n) : gameDeal(1, n));
        return deals;
    };
    static const std::vector<Deal> game = make(false), even = make(true);
    return uniform ? even : game;
}

// The game's own deal of a sampled series: seed, initial order, 27 exchanges.
void BM_DealOne(benchmark::State& state)
{
    std::uint64_t n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(gameDeal(7, n++));
}
BENCHMARK(BM_DealOne);

// The same deal as --sample makes it: its pip totals alone.
void BM_DealTotalsOne(benchmark::State& state)
{
    std::uint64_t n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(gameDealTotals(7, n++));
}
BENCHMARK(BM_DealTotalsOne);

// Deciding one random deal from its pip totals, as --sample does, cycling through the fixed set.
void BM_SolveOne(benchmark::State& state)
{
    std::vector<PipTotals> deals;
    for (const Deal& deal : fixedDeals(state.range(0) != 0))
        deals.push_back(pipTotals(deal));
    Solver solver;
    std::size_t i = 0;
    std::int64_t winnable = 0;
    for (auto _ : state) {
        winnable += solver.isWinnable(deals[i]) ? 1 : 0;
        i = (i + 1) % deals.size();
    }
    state.counters["winnable"] = benchmark::Counter(static_cast<double>(winnable), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SolveOne)->ArgName("uniform")->Arg(0)->Arg(1);

// Deciding one deal and writing out its winning line.
void BM_SolveOneWithLine(benchmark::State& state)
{
    const auto& deals = fixedDeals(false);
    Solver solver;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(solver.solve(deals[i]));
        i = (i + 1) % deals.size();
    }
}
BENCHMARK(BM_SolveOneWithLine);

// The loop --sample runs on each thread: deal number n of the series, decide it, next.
void BM_DealAndSolve(benchmark::State& state)
{
    Solver solver;
    std::uint64_t n = 0;
    std::int64_t winnable = 0;
    for (auto _ : state)
        winnable += solver.isWinnable(gameDealTotals(7, n++)) ? 1 : 0;
    state.SetItemsProcessed(state.iterations());
    state.counters["winnable"] = benchmark::Counter(static_cast<double>(winnable), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DealAndSolve);

// The whole of --sample, threads included: deals a second over 100,000 deals.
void BM_SampleDeals(benchmark::State& state)
{
    constexpr std::uint64_t kDeals = 100'000;
    const auto jobs = static_cast<unsigned>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(sampleDeals(kDeals, 7, jobs, false));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kDeals));
}
BENCHMARK(BM_SampleDeals)->ArgName("jobs")->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
