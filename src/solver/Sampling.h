#pragma once

#include "platform/RandomSource.h"
#include "solver/Solver.h"

#include <cstdint>

namespace pakta::solver {

// A fast, seeded generator (SplitMix64): the same seed gives the same values on every machine.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();
    // 24 random bits: 0 <= r < 1 in steps of 2^-24, every value of that grid equally likely.
    std::uint32_t nextDraw() override;
    // Stays on its seed: results must not depend on the clock.
    void reseed() override {}
    // Unbiased integer in 0..bound-1 (bound >= 1).
    std::uint32_t Below(std::uint32_t bound);

private:
    std::uint64_t state_;
};

// Deal `number` of the series `seed`, each deal from its own generator so that deals do not
// depend on which thread makes them.
std::uint64_t DealSeed(std::uint64_t seed, std::uint64_t number);

// The game's own shuffle of the initial order.
DealCodes GameDeal(std::uint64_t seed, std::uint64_t number);
// An unbiased Fisher-Yates shuffle of the initial order.
DealCodes UniformDeal(std::uint64_t seed, std::uint64_t number);

struct SampleResult {
    std::uint64_t deals = 0;
    std::uint64_t winnable = 0;
};

// Solves deals 0..count-1 of the series on `jobs` threads.
SampleResult SampleDeals(std::uint64_t count, std::uint64_t seed, unsigned jobs, bool uniform);

// The 95 % Wilson score interval of a proportion.
struct Interval {
    double share = 0;
    double low = 0;
    double high = 0;
};
Interval WilsonInterval(std::uint64_t successes, std::uint64_t trials);

}  // namespace pakta::solver
