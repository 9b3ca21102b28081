#include "BoardPlay.h"
#include "HandMadeDeals.h"
#include "solver/DealText.h"
#include "solver/Sampling.h"
#include "solver/Solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace pakta::solver {
namespace {

using testing::BoardGame;
using testing::BruteForce;

DealCodes Parsed(const char* text)
{
    auto parsed = ParseDeal(text);
    if (auto* error = std::get_if<std::string>(&parsed))
        throw std::invalid_argument(*error);
    return std::get<DealCodes>(parsed);
}

// Plays the solver's line on the rules class: every click must land on a free slot, no pair
// may be refused, and the last action must bring up the win dialog, once.
void ExpectLineWins(const DealCodes& deal, const std::vector<Action>& actions)
{
    BoardGame game(deal);
    for (std::size_t i = 0; i < actions.size(); ++i) {
        ASSERT_EQ(game.host.wins, 0) << "won before action " << i + 1;
        ASSERT_TRUE(game.Play(actions[i])) << FormatAction(actions[i]) << " clicks a slot that is not free";
        ASSERT_EQ(game.host.refused, 0) << FormatAction(actions[i]) << " was refused";
    }
    EXPECT_EQ(game.host.wins, 1) << "the line does not clear the board";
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
    const DealCodes deal = Parsed(GetParam().deal);
    Solver solver;
    const Solution solution = solver.Solve(deal);
    EXPECT_EQ(solution.winnable, GetParam().winnable);
    EXPECT_EQ(solver.IsWinnable(deal), GetParam().winnable);
    EXPECT_EQ(BruteForce(deal, true).Winnable(), GetParam().winnable);
    EXPECT_EQ(BruteForce(deal, false).Winnable(), GetParam().winnableWithoutMoves);
    if (solution.winnable)
        ExpectLineWins(deal, solution.actions);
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

TEST(HandMadeDeal, TheInitialOrderIsTheDealOfAGeneratorThatAlwaysGivesZero)
{
    BoardGame game(kInitialDominoOrder);
    for (int n = 1; n <= kTileCount; ++n)
        EXPECT_EQ((*game.game.DominoCodes)(n), kInitialDominoOrder[static_cast<std::size_t>(n - 1)]);
}

TEST(HandMadeDeal, ParkingIsPartOfTheWinningLine)
{
    Solver solver;
    const Solution solution = solver.Solve(Parsed(testing::kWonOnlyByParking));
    ASSERT_TRUE(solution.winnable);
    // The 6-6 of slot 10 goes into an empty top cell, and is later paired with the 0-0 of slot 5.
    const auto park = std::find_if(solution.actions.begin(), solution.actions.end(), [](const Action& a) {
        return a.kind == Action::Kind::Move;
    });
    ASSERT_NE(park, solution.actions.end());
    EXPECT_EQ(park->first, 10);
    const Action last = solution.actions.back();
    EXPECT_EQ(last.kind, Action::Kind::Pair);
    EXPECT_EQ(std::set<int>({last.first, last.second}), std::set<int>({5, park->second}));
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
        const DealCodes deal = GetParam().uniform ? UniformDeal(GetParam().seed, static_cast<std::uint64_t>(n))
                                                  : GameDeal(GetParam().seed, static_cast<std::uint64_t>(n));
        const Solution solution = solver.Solve(deal);
        ASSERT_EQ(solution.winnable, BruteForce(deal, true).Winnable()) << FormatDeal(deal);
        if (solution.winnable) {
            ++winnable;
            ExpectLineWins(deal, solution.actions);
            if (HasFatalFailure())
                FAIL() << FormatDeal(deal);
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

TEST(Solver, RefusesWhatIsNotADealOfTheSet)
{
    Solver solver;
    DealCodes twice = kInitialDominoOrder;
    twice[27] = twice[0];
    DealCodes unknown = kInitialDominoOrder;
    unknown[5] = 7;  // decodes to no domino
    DealCodes negative = kInitialDominoOrder;
    negative[0] = -1;
    for (const DealCodes& deal : {twice, unknown, negative}) {
        EXPECT_FALSE(IsCompleteDeal(deal));
        EXPECT_THROW(solver.Solve(deal), std::invalid_argument);
        EXPECT_THROW(solver.IsWinnable(deal), std::invalid_argument);
    }
}

TEST(Solver, GivesTheSameAnswerWhateverItSolvedBefore)
{
    // The table of lost positions is kept between deals; it must never leak into the next one.
    Solver reused;
    for (int n = 0; n < 300; ++n) {
        const DealCodes deal = GameDeal(3, static_cast<std::uint64_t>(n));
        Solver fresh;
        ASSERT_EQ(reused.IsWinnable(deal), fresh.IsWinnable(deal)) << FormatDeal(deal);
    }
}

}  // namespace
}  // namespace pakta::solver
