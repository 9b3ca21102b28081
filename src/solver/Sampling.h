// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Deal.h"
#include "rules/RandomSource.h"
#include "solver/Solver.h"

#include <cstdint>

namespace pakta::solver {

// A fast, seeded generator (SplitMix64): the same seed gives the same values on every machine.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next()
    {
        const std::uint64_t z = mixedButLast();
        return z ^ (z >> 31);
    }
    // 24 random bits: 0 <= r < 1 in steps of 2^-24, every value of that grid equally likely.
    // They are the top 24 bits of next(), which its last step (z ^ z >> 31) leaves as they are.
    std::uint32_t nextDraw() override { return static_cast<std::uint32_t>(mixedButLast() >> 40); }
    // Stays on its seed: results must not depend on the clock.
    void reseed() override {}
    // Unbiased integer in 0..bound-1 (bound >= 1).
    std::uint32_t below(std::uint32_t bound);

private:
    // SplitMix64 up to its last step.
    std::uint64_t mixedButLast()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        return (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    }

    std::uint64_t state_;
};

// Deal `number` of the series `seed`, each deal from its own generator so that deals do not
// depend on which thread makes them.
std::uint64_t dealSeed(std::uint64_t seed, std::uint64_t number);

// The game's own shuffle of the initial order.
Deal gameDeal(std::uint64_t seed, std::uint64_t number);
// An unbiased Fisher-Yates shuffle of the initial order.
Deal uniformDeal(std::uint64_t seed, std::uint64_t number);
// The pip totals of the same deals, shuffled as totals: what sampling solves.
PipTotals gameDealTotals(std::uint64_t seed, std::uint64_t number);
PipTotals uniformDealTotals(std::uint64_t seed, std::uint64_t number);

struct SampleResult {
    std::uint64_t deals = 0;
    std::uint64_t winnable = 0;
    unsigned threads = 0;  // the threads that solved them
};

// Solves deals 0..count-1 of the series on up to `jobs` threads: no more than there are
// batches of deals to hand out.
SampleResult sampleDeals(std::uint64_t count, std::uint64_t seed, unsigned jobs, bool uniform);

// The 95 % Wilson score interval of a proportion.
struct Interval {
    double share = 0;
    double low = 0;
    double high = 0;
};
Interval wilsonInterval(std::uint64_t successes, std::uint64_t trials);

}  // namespace pakta::solver
