// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/Sampling.h"

#include "solver/Solver.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <utility>
#include <vector>

namespace pakta::solver {

// The result is the high half of a 32-bit draw times bound. The excess draws are exactly those
// whose low half falls below threshold, 2^32 mod bound, and they are drawn again. Example: bound 3
// gives threshold 1, so only a low half of 0 is rejected. The modulo is worked out only when the
// low half is below bound.
std::uint32_t SeededRandom::below(std::uint32_t bound)
{
    // Lemire's multiply-and-reject: no modulo bias.
    std::uint64_t m = (next() >> 32) * bound;
    if (static_cast<std::uint32_t>(m) < bound) {
        const std::uint32_t threshold = static_cast<std::uint32_t>(-bound) % bound;
        while (static_cast<std::uint32_t>(m) < threshold)
            m = (next() >> 32) * bound;
    }
    return static_cast<std::uint32_t>(m >> 32);
}

// Multiplying number by an odd constant spreads consecutive numbers apart before they are mixed
// with the seed.
std::uint64_t dealSeed(std::uint64_t seed, std::uint64_t number)
{
    SeededRandom mix(seed ^ (number * 0xD1B54A32D192ED03ull));
    return mix.next();
}

namespace {

// The shuffles exchange whole tiles, so shuffling their totals the same way gives the totals
// of the same deal, without carrying the halves of each tile along.
const PipTotals kInitialTotals = pipTotals(initialDeal());

// Works on a Deal and on PipTotals alike, since it only swaps elements.
template <typename Slots>
Slots gameShuffle(Slots slots, std::uint64_t seed, std::uint64_t number)
{
    // shuffled() itself, without a virtual call per draw, unrolled so that each step's range
    // is a constant.
    SeededRandom random(dealSeed(seed, number));
#pragma GCC unroll 27
    for (int step = 1; step < kSlotCount; ++step)
        std::swap(slots[static_cast<std::size_t>(step - 1)],
                  slots[static_cast<std::size_t>(exchangeSlot(step, random.nextDraw()) - 1)]);
    return slots;
}

template <typename Slots>
Slots uniformShuffle(Slots slots, std::uint64_t seed, std::uint64_t number)
{
    SeededRandom random(dealSeed(seed, number));
    // Fisher-Yates from the last element down: element i swaps with one of 0..i, so each order is
    // equally likely.
    for (std::uint32_t i = kSlotCount - 1; i > 0; --i)
        std::swap(slots[i], slots[random.below(i + 1)]);
    return slots;
}

}  // namespace

Deal gameDeal(std::uint64_t seed, std::uint64_t number)
{
    return gameShuffle(initialDeal(), seed, number);
}

Deal uniformDeal(std::uint64_t seed, std::uint64_t number)
{
    return uniformShuffle(initialDeal(), seed, number);
}

PipTotals gameDealTotals(std::uint64_t seed, std::uint64_t number)
{
    return gameShuffle(kInitialTotals, seed, number);
}

PipTotals uniformDealTotals(std::uint64_t seed, std::uint64_t number)
{
    return uniformShuffle(kInitialTotals, seed, number);
}

SampleResult sampleDeals(std::uint64_t count, std::uint64_t seed, unsigned jobs, bool uniform)
{
    std::atomic<std::uint64_t> next{0};
    std::atomic<std::uint64_t> winnable{0};
    constexpr std::uint64_t kBatch = 1024;
    // Each worker claims 1024 deals at a time from the shared counter, solves them with its own
    // Solver and adds its count once at the end. Each deal's seed depends only on seed and number,
    // so the total does not depend on how the batches fall.
    auto work = [&] {
        Solver solver;
        std::uint64_t won = 0;
        for (;;) {
            const std::uint64_t from = next.fetch_add(kBatch);
            if (from >= count)
                break;
            const std::uint64_t to = std::min(count, from + kBatch);
            for (std::uint64_t n = from; n < to; ++n)
                won += solver.isWinnable(uniform ? uniformDealTotals(seed, n) : gameDealTotals(seed, n)) ? 1 : 0;
        }
        winnable += won;
    };
    // A thread beyond the number of batches would find nothing to do.
    const std::uint64_t batches = (count + kBatch - 1) / kBatch;
    // Example: 3000 deals make 3 batches, so 8 jobs use 3 threads. Jobs of 0 counts as 1, and 0
    // deals still uses 1 thread, which finds nothing to do.
    const auto used = static_cast<unsigned>(std::clamp<std::uint64_t>(batches, 1, std::max(jobs, 1u)));
    std::vector<std::thread> threads;
    for (unsigned j = 1; j < used; ++j)
        threads.emplace_back(work);
    // The calling thread works too, which is why the loop above starts at 1.
    work();
    for (auto& t : threads)
        t.join();
    return {count, winnable.load(), used};
}

Interval wilsonInterval(std::uint64_t successes, std::uint64_t trials)
{
    // With no trials there is no estimate: share 0 and the whole range 0..1.
    if (trials == 0)
        return {0, 0, 1};
    constexpr double z = 1.959963984540054;
    const double n = static_cast<double>(trials);
    const double p = static_cast<double>(successes) / n;
    const double denom = 1 + z * z / n;
    const double centre = (p + z * z / (2 * n)) / denom;
    const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / denom;
    return {p, std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

}  // namespace pakta::solver
