// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Deal.h"
#include "rules/RandomSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace pakta {
namespace {

// Replays draws (the last one repeats) and counts reseeds.
class Draws : public RandomSource {
public:
    explicit Draws(std::vector<std::uint32_t> draws) : draws_(std::move(draws)) {}
    // Hands out the draws in order; once next_ runs past the end, std::min pins the index to the
    // last entry, so a one-draw list acts as a constant source.
    std::uint32_t nextDraw() override
    {
        // Counts every call, repeats included, so a test can check how many exchanges took a draw.
        ++taken;
        return draws_[std::min(next_++, draws_.size() - 1)];
    }
    // Only counted: a reseed leaves the replayed sequence where it is.
    void reseed() override { ++reseeds; }
    int reseeds = 0;
    int taken = 0;

private:
    std::vector<std::uint32_t> draws_;
    std::size_t next_ = 0;
};

// "0-0 0-1 ..." as a deal.
Deal dealOf(const std::string& text)
{
    Deal deal{};
    std::istringstream in(text);
    std::string token;
    std::size_t n = 0;
    while (in >> token && n < deal.size())
        deal[n++] = Domino{token[0] - '0', token[2] - '0'};
    // Fails the test when the text has fewer tokens than the deal has slots; tokens past the last
    // slot are never read.
    EXPECT_EQ(n, deal.size()) << text;
    return deal;
}

constexpr std::uint32_t kLargestDraw = RandomSource::kDrawLimit - 1;  // the largest float below 1
constexpr std::uint32_t kHalf = RandomSource::kDrawLimit / 2;        // 0.5

struct ConstantCase {
    const char* name;
    std::uint32_t draw;
    const char* expected;
};

class DealWithConstantDraws : public ::testing::TestWithParam<ConstantCase> {};

TEST_P(DealWithConstantDraws, GivesTheExactDealAfterOneReseed)
{
    Draws random({GetParam().draw});
    EXPECT_EQ(dealNewGame(random), dealOf(GetParam().expected));
    EXPECT_EQ(random.reseeds, 1);
    // That is 27 draws for the 28 slots, one for each of steps 1 to 27.
    EXPECT_EQ(random.taken, kSlotCount - 1) << "one draw per exchange";
}

INSTANTIATE_TEST_SUITE_P(
    Draws, DealWithConstantDraws,
    ::testing::Values(
        ConstantCase{"ZeroKeepsTheInitialOrder", 0,
                     "0-0 0-1 0-2 0-3 0-4 0-5 0-6 4-6 5-6 6-6 1-1 1-2 1-3 1-4 "
                     "1-5 1-6 2-2 2-3 2-4 2-5 2-6 3-3 3-4 3-5 3-6 4-4 4-5 5-5"},
        ConstantCase{"LargestBelowOneTurnsRightByOne", kLargestDraw,
                     "5-5 0-0 0-1 0-2 0-3 0-4 0-5 0-6 4-6 5-6 6-6 1-1 1-2 1-3 "
                     "1-4 1-5 1-6 2-2 2-3 2-4 2-5 2-6 3-3 3-4 3-5 3-6 4-4 4-5"},
        ConstantCase{"OneHalfRoundsTiesToEven", kHalf,
                     "1-4 1-5 1-6 0-2 0-3 2-2 2-3 0-6 4-6 2-4 2-5 1-1 1-2 2-6 "
                     "3-3 0-1 0-4 3-4 3-5 6-6 1-3 3-6 4-4 5-6 0-0 4-5 5-5 0-5"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Deal, LastExchangeSwapsTheFinalPairFromOneHalfUp)
{
    // 26 draws of 0 keep the order; the 27th decides whether slots 27 and 28 swap.
    std::vector<std::uint32_t> below(26, 0), at(26, 0);
    // At step 27 the span is one slot, so the point is 27 plus the draw as a fraction: kHalf - 1
    // lands just under 27.5 and rounds to 27, leaving the pair in place.
    below.push_back(kHalf - 1);
    // kHalf gives exactly 27.5, a tie, which rounds to the even 28 and swaps slots 27 and 28.
    at.push_back(kHalf);
    Draws belowHalf(below), atHalf(at);
    const Deal kept = dealNewGame(belowHalf);
    const Deal swapped = dealNewGame(atHalf);
    // Deal indices are zero-based: index 26 is slot 27.
    EXPECT_EQ(kept[26], (Domino{4, 5}));
    EXPECT_EQ(kept[27], (Domino{5, 5}));
    EXPECT_EQ(swapped[26], (Domino{5, 5}));
    EXPECT_EQ(swapped[27], (Domino{4, 5}));
}

TEST(Deal, ShuffledDoesNotReseedAndDealsEachDominoOnce)
{
    for (std::uint32_t first : {0u, 1u, 0x123457u, kHalf - 1, kHalf, 0xBCDEF1u, kLargestDraw}) {
        std::vector<std::uint32_t> draws;
        for (std::uint32_t i = 0; i < 27; ++i)
            draws.push_back((first + i * 0x5EEDF1u) & kLargestDraw);
        Draws random(draws);
        // shuffled works on a given deal and, unlike dealNewGame, takes no reseed.
        const Deal deal = shuffled(initialDeal(), random);
        EXPECT_EQ(random.reseeds, 0);
        EXPECT_TRUE(isCompleteDeal(deal)) << "first draw " << first;
    }
}

TEST(Deal, CompleteDealsHoldEachDominoOfTheSetOnce)
{
    EXPECT_TRUE(isCompleteDeal(initialDeal()));
    Deal twice = initialDeal();
    // Slot 6's domino now appears twice and slot 7's own domino is gone.
    twice[5] = twice[6];
    EXPECT_FALSE(isCompleteDeal(twice));
    Deal halfOutOfRange = initialDeal();
    halfOutOfRange[0] = Domino{0, 7};
    EXPECT_FALSE(isCompleteDeal(halfOutOfRange));
    Deal highHalfFirst = initialDeal();
    // Halves must be stored low first, so 1-0 is rejected even though it shows the same pips as
    // 0-1.
    highHalfFirst[1] = Domino{1, 0};
    EXPECT_FALSE(isCompleteDeal(highHalfFirst));
}

}  // namespace
}  // namespace pakta
