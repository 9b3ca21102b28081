// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardPlay.h"
#include "HandMadeDeals.h"
#include "solver/DealText.h"
#include "solver/Sampling.h"
#include "solver/Solver.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pakta::solver {
namespace {

using testing::BoardGame;
using testing::BruteForce;

Deal parsed(const char* text)
{
    auto result = parseDeal(text);
    if (auto* error = std::get_if<std::string>(&result))
        throw std::invalid_argument(*error);
    return std::get<Deal>(result);
}

// Plays the solver's line on the rules class: every click must land on a free slot, no pair
// may be refused, and the last action must bring up the win dialog, once.
void expectLineWins(const Deal& deal, const std::vector<Action>& actions)
{
    BoardGame game(deal);
    for (std::size_t i = 0; i < actions.size(); ++i) {
        ASSERT_EQ(game.wins, 0) << "won before action " << i + 1;
        ASSERT_TRUE(game.play(actions[i])) << formatAction(actions[i]) << " clicks a slot that is not free";
        ASSERT_EQ(game.refused, 0) << formatAction(actions[i]) << " was refused";
    }
    EXPECT_EQ(game.wins, 1) << "the line does not clear the board";
}

struct HandMadeCase {
    const char* name;
    const char* deal;
    bool winnable;
    bool winnableWithoutMoves;
};

void PrintTo(const HandMadeCase& c, std::ostream* os)
{
    *os << c.name;
}

class HandMadeDeal : public ::testing::TestWithParam<HandMadeCase> {};

TEST_P(HandMadeDeal, IsDecidedAsTheRulesDecideIt)
{
    const Deal deal = parsed(GetParam().deal);
    Solver solver;
    const Solution solution = solver.solve(deal);
    EXPECT_EQ(solution.winnable, GetParam().winnable);
    EXPECT_EQ(solver.isWinnable(deal), GetParam().winnable);
    EXPECT_EQ(BruteForce(deal, true).winnable(), GetParam().winnable);
    EXPECT_EQ(BruteForce(deal, false).winnable(), GetParam().winnableWithoutMoves);
    if (solution.winnable)
        expectLineWins(deal, solution.actions);
    else
        EXPECT_TRUE(solution.actions.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Deals, HandMadeDeal,
    ::testing::Values(HandMadeCase{"WonOnlyByParking", testing::kWonOnlyByParking, true, false},
                      HandMadeCase{"LostByTrap", testing::kLostByTrap, false, false},
                      HandMadeCase{"InitialOrder",
                                   "0-0 0-1 0-2 0-3 0-4 0-5 0-6 4-6 5-6 6-6 1-1 1-2 1-3 1-4 1-5 "
                                   "1-6 2-2 2-3 2-4 2-5 2-6 3-3 3-4 3-5 3-6 4-4 4-5 5-5",
                                   false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HandMadeDeal, IsReadInSlotOrder)
{
    // Slot 1 is the top left, slot 5 the top right, slot 26 the side column's top.
    const BoardGame game(parsed(testing::kWonOnlyByParking));
    EXPECT_EQ(game.game.slot(1).domino, (Domino{0, 1}));
    EXPECT_EQ(game.game.slot(5).domino, (Domino{0, 0}));
    EXPECT_EQ(game.game.slot(10).domino, (Domino{6, 6}));
    EXPECT_EQ(game.game.slot(26).domino, (Domino{3, 4}));
    EXPECT_EQ(game.game.slot(28).domino, (Domino{3, 3}));
}

TEST(HandMadeDeal, ALineForADealWonOnlyByParkingParksAndWins)
{
    // No line without a move clears this deal (the table above), so the solver's line must park
    // a tile in an empty top cell somewhere, and still clear the board.
    const Deal deal = parsed(testing::kWonOnlyByParking);
    Solver solver;
    const Solution solution = solver.solve(deal);
    ASSERT_TRUE(solution.winnable);
    EXPECT_TRUE(std::any_of(solution.actions.begin(), solution.actions.end(), [](const Action& a) {
        return a.kind == Action::Kind::Move && isTopRowSlot(a.second);
    }));
    expectLineWins(deal, solution.actions);
}

// The solver against the slow search over the rules class, on deals of both shuffles. The
// brute force tries every move, also those the solver knows to be useless, so this checks the
// solver's shortcuts as well as its answers.
struct SampleCase {
    const char* name;
    bool uniform;
    std::uint64_t seed;
    int deals;
};

void PrintTo(const SampleCase& c, std::ostream* os)
{
    *os << c.name;
}

class AgainstBruteForce : public ::testing::TestWithParam<SampleCase> {};

TEST_P(AgainstBruteForce, AgreesOnEveryDealAndEveryWinningLineWins)
{
    Solver solver;
    int winnable = 0;
    for (int n = 0; n < GetParam().deals; ++n) {
        const Deal deal = GetParam().uniform ? uniformDeal(GetParam().seed, static_cast<std::uint64_t>(n))
                                                  : gameDeal(GetParam().seed, static_cast<std::uint64_t>(n));
        const Solution solution = solver.solve(deal);
        ASSERT_EQ(solution.winnable, BruteForce(deal, true).winnable()) << formatDeal(deal);
        if (solution.winnable) {
            ++winnable;
            expectLineWins(deal, solution.actions);
            if (HasFatalFailure())
                FAIL() << formatDeal(deal);
        }
    }
    // Both answers occur often enough in a sample of this size that each is exercised.
    EXPECT_GT(winnable, GetParam().deals / 5);
    EXPECT_LT(winnable, GetParam().deals * 4 / 5);
}

INSTANTIATE_TEST_SUITE_P(Samples, AgainstBruteForce,
                         ::testing::Values(SampleCase{"GameShuffle", false, 7, 600},
                                           SampleCase{"UniformShuffle", true, 11, 300}),
                         [](const auto& info) { return std::string(info.param.name); });

// Verdicts deal by deal over a long series, pinned from an earlier, independently written
// search: a faster search must decide every deal the same way, not just as many of them.
struct PinnedSeries {
    const char* name;
    bool uniform;
    std::uint64_t winnable;
    std::uint64_t verdictHash;  // FNV-1a over one byte a deal: 0x9B winnable, 0x37 not
};

void PrintTo(const PinnedSeries& c, std::ostream* os)
{
    *os << c.name;
}

class PinnedVerdicts : public ::testing::TestWithParam<PinnedSeries> {};

TEST_P(PinnedVerdicts, AreDecidedDealByDealAsBefore)
{
    Solver solver;
    std::uint64_t winnable = 0;
    std::uint64_t hash = 1469598103934665603ull;
    for (std::uint64_t n = 0; n < 50000; ++n) {
        const bool won = solver.isWinnable(GetParam().uniform ? uniformDeal(7, n) : gameDeal(7, n));
        winnable += won ? 1 : 0;
        hash = (hash ^ (won ? 0x9Bu : 0x37u)) * 1099511628211ull;
    }
    EXPECT_EQ(winnable, GetParam().winnable);
    EXPECT_EQ(hash, GetParam().verdictHash);
}

INSTANTIATE_TEST_SUITE_P(Seed7, PinnedVerdicts,
                         ::testing::Values(PinnedSeries{"GameShuffle", false, 22046, 0xe439f9d7dd69d27bull},
                                           PinnedSeries{"UniformShuffle", true, 22048, 0xd10a03c67062715bull}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Solver, RefusesWhatIsNotADealOfTheSet)
{
    Solver solver;
    Deal twice = initialDeal();
    twice[27] = twice[0];
    Deal halfOutOfRange = initialDeal();
    halfOutOfRange[5] = Domino{0, 7};
    Deal highHalfFirst = initialDeal();
    highHalfFirst[0] = Domino{1, 0};
    Deal nothingDealt{};
    // 0-3 twice and no 1-2: the pip totals are still those of the set.
    Deal sameTotalTwice = initialDeal();
    *std::find(sameTotalTwice.begin(), sameTotalTwice.end(), Domino{1, 2}) = Domino{0, 3};
    for (const Deal& deal : {twice, halfOutOfRange, highHalfFirst, nothingDealt, sameTotalTwice}) {
        EXPECT_THROW(solver.solve(deal), std::invalid_argument);
        EXPECT_THROW(solver.isWinnable(deal), std::invalid_argument);
    }
    // Totals given directly must be those of the whole set.
    const PipTotals set = pipTotals(initialDeal());
    PipTotals overTwelve = set;
    overTwelve[3] = 13;
    PipTotals oneTooMany = set;
    oneTooMany[0] = oneTooMany[1];
    for (const PipTotals& totals : {overTwelve, oneTooMany, PipTotals{}})
        EXPECT_THROW(solver.isWinnable(totals), std::invalid_argument);
}

TEST(Solver, GivesTheSameAnswerWhateverItSolvedBefore)
{
    // The table of lost positions is kept between deals; it must never leak into the next one.
    Solver reused;
    for (int n = 0; n < 300; ++n) {
        const Deal deal = gameDeal(3, static_cast<std::uint64_t>(n));
        Solver fresh;
        ASSERT_EQ(reused.isWinnable(deal), fresh.isWinnable(deal)) << formatDeal(deal);
    }
}

}  // namespace
}  // namespace pakta::solver
