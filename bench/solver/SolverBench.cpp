// What solving a deal costs next to dealing it.
#include "game/GameModule.h"
#include "solver/Sampling.h"
#include "solver/Solver.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace pakta;
using namespace pakta::solver;

// A fixed set of deals, so that every run solves the same ones.
const std::vector<DealCodes>& Deals(bool uniform)
{
    static const auto make = [](bool u) {
        std::vector<DealCodes> deals;
        for (std::uint64_t n = 0; n < 4096; ++n)
            deals.push_back(u ? UniformDeal(1, n) : GameDeal(1, n));
        return deals;
    };
    static const std::vector<DealCodes> game = make(false), even = make(true);
    return uniform ? even : game;
}

// The game's own deal: reseed, initial order, 27 exchanges.
void BM_DealOne(benchmark::State& state)
{
    SeededRandom random(1);
    GameModule game;
    for (auto _ : state) {
        ShuffleDominoes(game, random);
        benchmark::DoNotOptimize(game.DominoCodes);
    }
}
BENCHMARK(BM_DealOne);

// Deciding one random deal, cycling through the fixed set.
void BM_SolveOne(benchmark::State& state)
{
    const auto& deals = Deals(state.range(0) != 0);
    Solver solver;
    std::size_t i = 0;
    std::int64_t winnable = 0;
    for (auto _ : state) {
        winnable += solver.IsWinnable(deals[i]) ? 1 : 0;
        i = (i + 1) % deals.size();
    }
    state.counters["winnable"] = benchmark::Counter(static_cast<double>(winnable), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SolveOne)->ArgName("uniform")->Arg(0)->Arg(1);

// Deciding one deal and writing out its winning line.
void BM_SolveOneWithLine(benchmark::State& state)
{
    const auto& deals = Deals(false);
    Solver solver;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(solver.Solve(deals[i]));
        i = (i + 1) % deals.size();
    }
}
BENCHMARK(BM_SolveOneWithLine);

}  // namespace

BENCHMARK_MAIN();
