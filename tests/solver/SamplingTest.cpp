// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/Sampling.h"

#include "solver/Solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace pakta::solver {
namespace {

TEST(Sampling, DealsAreReproducibleAndDifferFromDealToDeal)
{
    // Both shuffles are keyed by a seed and a deal number: equal keys give equal deals, changing
    // either key gives a different deal, and every result holds the whole set.
    for (auto deal : {gameDeal, uniformDeal}) {
        EXPECT_EQ(deal(5, 42), deal(5, 42));
        EXPECT_NE(deal(5, 42), deal(5, 43));
        EXPECT_NE(deal(5, 42), deal(6, 42));
        for (std::uint64_t n = 0; n < 200; ++n)
            ASSERT_TRUE(isCompleteDeal(deal(9, n)));
    }
    for (std::uint64_t n = 0; n < 200; ++n) {
        SeededRandom random(dealSeed(4, n));
        // gameDeal(seed, n) must equal the game's own newGame shuffle when it is fed by
        // SeededRandom(dealSeed(seed, n)).
        ASSERT_EQ(gameDeal(4, n), dealNewGame(random)) << "the game's deal for the same draws";
    }
}

TEST(Sampling, TotalsAreShuffledAsTheirTiles)
{
    // Sampling shuffles pip totals instead of tiles: it must land on the same deal.
    for (std::uint64_t n = 0; n < 2000; ++n) {
        ASSERT_EQ(gameDealTotals(8, n), pipTotals(gameDeal(8, n))) << "deal " << n;
        ASSERT_EQ(uniformDealTotals(8, n), pipTotals(uniformDeal(8, n))) << "deal " << n;
    }
}

TEST(Sampling, gameDealsComeFromTheGameShuffle)
{
    // With 40000 deals the standard error is about 0.0007 at 1/54 and 0.0009 at 1/28. The
    // tolerances are about five standard errors or more, and the two rates differ by 0.017, so
    // they cannot be confused.
    constexpr int kDeals = 40000;
    int gameKeeps = 0, uniformKeeps = 0;
    for (int n = 0; n < kDeals; ++n) {
        gameKeeps += gameDeal(1, static_cast<std::uint64_t>(n))[0] == Domino{0, 0} ? 1 : 0;
        uniformKeeps += uniformDeal(1, static_cast<std::uint64_t>(n))[0] == Domino{0, 0} ? 1 : 0;
    }
    // Slot 1 keeps the 0-0 only when the first draw rounds to 1: probability 1/54 for the game's
    // shuffle against 1/28 for the uniform one.
    EXPECT_NEAR(gameKeeps / double(kDeals), 1.0 / 54, 0.004);
    EXPECT_NEAR(uniformKeeps / double(kDeals), 1.0 / 28, 0.005);
}

TEST(Sampling, UniformShuffleIsEvenOverSlots)
{
    // 28000 deals expect 1000 per slot, with a standard deviation of sqrt(1000 * 27/28), about 31.
    // The tolerance of 130 is roughly four of those.
    constexpr int kDeals = 28000;
    std::map<int, int> slotOfZero;
    for (int n = 0; n < kDeals; ++n) {
        const Deal deal = uniformDeal(2, static_cast<std::uint64_t>(n));
        // If the 0-0 were missing, find would return end and the index would be 28, a 29th key
        // that the size check below would catch.
        slotOfZero[static_cast<int>(std::find(deal.begin(), deal.end(), Domino{0, 0}) - deal.begin())]++;
    }
    ASSERT_EQ(slotOfZero.size(), 28u);
    for (const auto& [slot, times] : slotOfZero)
        EXPECT_NEAR(times, 1000, 130) << "slot " << slot + 1;
}

TEST(Sampling, ResultDoesNotDependOnTheNumberOfThreads)
{
    const SampleResult one = sampleDeals(3000, 17, 1, false);
    const SampleResult three = sampleDeals(3000, 17, 3, false);
    EXPECT_EQ(one.deals, 3000u);
    EXPECT_EQ(one.winnable, three.winnable);
    EXPECT_EQ(three.threads, 3u) << "three batches of deals, a thread each";
    EXPECT_EQ(sampleDeals(1, 17, 3, false).threads, 1u) << "one deal leaves the other threads nothing to do";
    Solver solver;
    std::uint64_t counted = 0;
    for (std::uint64_t n = 0; n < 3000; ++n)
        counted += solver.isWinnable(gameDeal(17, n)) ? 1 : 0;
    // The same 3000 deals are counted again with a single solver in deal order, so sampling can
    // neither skip a deal nor repeat one.
    EXPECT_EQ(one.winnable, counted);
    EXPECT_NE(sampleDeals(3000, 17, 2, true).winnable, one.winnable) << "--uniform samples other deals";
}

TEST(Sampling, SeededRandomStaysInItsRange)
{
    SeededRandom random(0);
    for (int i = 0; i < 100000; ++i) {
        // Every draw stays below kDrawLimit, and below(n) stays in 0..n-1; below(1) can only give
        // 0.
        ASSERT_LT(random.nextDraw(), RandomSource::kDrawLimit);
        ASSERT_LT(random.below(3), 3u);
    }
    EXPECT_EQ(random.below(1), 0u);
}

struct WilsonCase {
    std::uint64_t successes, trials;
    double low, high;
};

class Wilson : public ::testing::TestWithParam<WilsonCase> {};

TEST_P(Wilson, MatchesTheScoreInterval)
{
    const auto [successes, trials, low, high] = GetParam();
    const Interval ci = wilsonInterval(successes, trials);
    // The share is the plain ratio. The bounds come from the reference values below: 5 of 10 gives
    // a symmetric 0.23659..0.76341, and 0 of 10 still reaches 0.27753.
    EXPECT_DOUBLE_EQ(ci.share, static_cast<double>(successes) / static_cast<double>(trials));
    EXPECT_NEAR(ci.low, low, 1e-5);
    EXPECT_NEAR(ci.high, high, 1e-5);
}

// Published-style reference values of the 95 % score interval, to five places.
INSTANTIATE_TEST_SUITE_P(Proportions, Wilson,
                         ::testing::Values(WilsonCase{0, 10, 0.0, 0.27753}, WilsonCase{5, 10, 0.23659, 0.76341},
                                           WilsonCase{10, 10, 0.72247, 1.0},
                                           WilsonCase{440, 1000, 0.40952, 0.47094}));

}  // namespace
}  // namespace pakta::solver
