// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Game.h"
#include "support/TestDeals.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

namespace pakta::testing {
namespace {

using Kind = Outcome::Kind;

// Dominoes by pip total, for readable deals.
constexpr Domino d0{0, 0}, d1{0, 1}, d2{0, 2}, d3{0, 3}, d4{0, 4}, d5{0, 5}, d6{0, 6};
// d6b is a second tile worth 6, a 3-3, for deals that need two sixes.
constexpr Domino d7{1, 6}, d8{2, 6}, d9{3, 6}, d10{4, 6}, d11{5, 6}, d12{6, 6}, d6b{3, 3};

// Plays clicks on a game and keeps what each one did.
struct Play {
    Game game;
    std::vector<Outcome> outcomes;

    Outcome click(int n)
    {
        // Every click is recorded, including clicks made inside a scenario's check, so count() and
        // outcomes.back() see them all.
        outcomes.push_back(game.click(n));
        return outcomes.back();
    }
    int count(Kind kind) const
    {
        return static_cast<int>(std::count_if(outcomes.begin(), outcomes.end(), [&](const Outcome& o) { return o.kind == kind; }));
    }
    const Slot& operator[](int n) const { return game.slot(n); }
    // Taken means no content and not free; a bare slot before any deal also has no content but is
    // free, so it does not count as taken.
    bool taken(int n) const { return game.slot(n).content == Slot::Content::Nothing && !game.slot(n).free; }
};

// What a click should have done: the slots, the dominoes found there and the slots uncovered.
Outcome expected(Kind kind, int first, int second, std::optional<Domino> firstDomino,
                 std::optional<Domino> secondDomino, std::array<int, 2> uncovered = {})
{
    // uncovered defaults to {0, 0}, the value for a click that frees no slot.
    return {kind, first, second, firstDomino, secondDomino, uncovered};
}

// A scenario's placements go through dealWith, its clicks run in order, and check then inspects
// the board and may click further.
struct Scenario {
    const char* name;
    std::map<int, Domino> deal;
    std::vector<int> clicks;
    std::function<void(Play&)> check;
};

// Lets gtest print a scenario by its name.
void PrintTo(const Scenario& s, std::ostream* os)
{
    *os << s.name;
}

// Clears column 1 (slots 21, 16, 11, 6, 1) against slots 26, 27, 28, 22, 23: slot 1 is then an
// empty cell.
const std::map<int, Domino> kColumnOneClears = {{21, d0}, {26, d12}, {16, d1}, {27, d11}, {11, d2},
                                                {28, d10}, {6, d3},  {22, d9}, {1, d4},   {23, d8}};
// Each pair totals 12 (0+12, 1+11, 2+10, 3+9, 4+8), and taking the bottom tile of column 1
// uncovers the next one up.
const std::vector<int> kClearColumnOne = {21, 26, 16, 27, 11, 28, 6, 22, 1, 23};
// Clears columns 1 and 2 against each other; slot 26 holds a 0-6 to park, slot 27 a 3-3.
const std::map<int, Domino> kTwoColumnsClear = {{21, d0}, {22, d12}, {16, d1}, {17, d11}, {11, d2}, {12, d10},
                                                {6, d3},  {7, d9},   {1, d4},  {2, d8},   {26, d6}, {27, d6b}};
// Pairs 21+22, 16+17, 11+12, 6+7 and 1+2 each total 12, leaving top cells 1 and 2 empty.
const std::vector<int> kClearTwoColumns = {21, 22, 16, 17, 11, 12, 6, 7, 1, 2};

// Columns 1 to 4 clear against each other; column 5 clears against slot 26 and through the
// empty cell of column 1, which leaves slots 27 and 28 (6 + 6) on the side column with every top
// cell empty.
const std::map<int, Domino> kGridClearsBeforeTheSide = {
    {21, {0, 0}}, {22, {6, 6}}, {16, {0, 1}}, {17, {5, 6}}, {11, {0, 2}}, {12, {4, 6}}, {6, {1, 1}},
    {7, {5, 5}},  {1, {0, 3}},  {2, {3, 6}},  {23, {1, 2}}, {24, {4, 5}}, {18, {0, 4}}, {19, {2, 6}},
    {13, {1, 3}}, {14, {3, 5}}, {8, {2, 2}},  {9, {4, 4}},  {3, {0, 5}},  {4, {1, 6}},  {25, {1, 4}},
    {26, {2, 5}}, {20, {2, 3}}, {15, {3, 4}}, {10, {0, 6}}, {5, {1, 5}},  {27, {2, 4}}, {28, {3, 3}}};
// After columns 1 to 4 clear row by row, 25 pairs with 26 (5+7); 20 moves into empty cell 1,
// uncovering 15, which pairs with it (7+5); 10 moves into 1 the same way, uncovering 5, which
// pairs with it (6+6).
const std::vector<int> kClearTheGrid = {21, 22, 16, 17, 11, 12, 6, 7, 1, 2, 23, 24, 18, 19, 13, 14, 8, 9,
                                        3,  4,  25, 26, 20, 1,  15, 1,  10, 1, 5, 1};

// Takes the first list by value, so the shared click lists stay unchanged.
std::vector<int> then(std::vector<int> first, std::initializer_list<int> more)
{
    first.insert(first.end(), more);
    return first;
}

const Scenario kScenarios[] = {
    {"ReclickingTheSelectedTileCancelsAndAThirdClickSelectsAgain", {{21, d5}}, {21, 21},
     [](Play& p) {
         // Clicking the selected tile again gives Deselected, naming only that slot and its
         // domino.
         EXPECT_EQ(p.outcomes.back(), expected(Kind::Deselected, 21, 0, d5, std::nullopt));
         EXPECT_FALSE(p[21].selected);
         EXPECT_EQ(p.game.selection(), std::nullopt);
         EXPECT_EQ(p.click(21), expected(Kind::Selected, 21, 0, d5, std::nullopt));
         EXPECT_TRUE(p[21].selected);
     }},
    {"SixSixPairsWithZeroZero", {{21, d12}, {22, d0}}, {21, 22},
     [](Play& p) {
         // Taking the bottom tiles at 21 and 22 frees the slots straight above them, 16 and 17.
         EXPECT_EQ(p.outcomes.back(), expected(Kind::PairTaken, 21, 22, d12, d0, {16, 17}));
         EXPECT_TRUE(p.taken(21) && p.taken(22));
         EXPECT_TRUE(p[16].free && p[17].free);
         EXPECT_EQ(p.game.selection(), std::nullopt);
     }},
    {"ElevenIsRefusedAndDropsTheSelection", {{21, d5}, {22, d6}}, {21, 22},
     [](Play& p) {
         // 5 + 6 makes 11: both tiles stay and neither remains selected.
         EXPECT_EQ(p.outcomes.back(), expected(Kind::PairRefused, 21, 22, d5, d6));
         EXPECT_TRUE(p[21].holdsTile() && p[22].holdsTile());
         EXPECT_FALSE(p[21].selected || p[22].selected);
         EXPECT_EQ(p.game.selection(), std::nullopt);
         EXPECT_EQ(p.click(22), expected(Kind::Selected, 22, 0, d6, std::nullopt))
             << "the next click starts a new pair";
     }},
    {"ThirteenIsRefused", {{21, d7}, {22, d6}}, {21, 22},
     [](Play& p) {
         // 7 + 6 makes 13.
         EXPECT_EQ(p.count(Kind::PairRefused), 1);
         EXPECT_TRUE(p[21].holdsTile() && p[22].holdsTile());
     }},
    {"TheRuleLooksAtTotalsOnly", {{21, {3, 4}}, {22, {2, 3}}}, {21, 22},
     [](Play& p) { EXPECT_EQ(p.count(Kind::PairTaken), 1); }},
    {"APairFromTwentyOneAndTwentySixUncoversSixteenOnly", {{21, d5}, {26, d7}}, {21, 26},
     [](Play& p) {
         // Slot 26 is in the side column with nothing above it, so only 16, above 21, becomes
         // free.
         for (int n = 1; n <= 20; ++n)
             EXPECT_EQ(p[n].free, n == 16) << "slot " << n;
         EXPECT_TRUE(p.taken(26));
     }},
    {"CoveredAndTakenSlotsIgnoreClicks", {{21, d5}, {26, d7}}, {21, 26, 11, 21, 26},
     [](Play& p) {
         // 11 is still covered, and 21 and 26 went with the first pair, so the last three clicks
         // do nothing.
         EXPECT_EQ(p.count(Kind::Nothing), 3);
         EXPECT_EQ(p.game.selection(), std::nullopt);
     }},
    {"TakingTheLastTileOfAColumnLeavesAnEmptyCell", kColumnOneClears, kClearColumnOne,
     [](Play& p) {
         // Slot 1 is a top cell, so clearing it uncovers nothing and it stays free as an empty
         // cell.
         EXPECT_TRUE(p[1].isEmptyCell());
         EXPECT_TRUE(p[1].free);
         EXPECT_EQ(p.count(Kind::PairTaken), 5);
     }},
    {"AClickOnAnEmptyCellWithNothingSelectedChangesNothing", kColumnOneClears, then(kClearColumnOne, {1}),
     [](Play& p) {
         EXPECT_EQ(p.outcomes.back().kind, Kind::Nothing);
         EXPECT_TRUE(p[1].isEmptyCell());
         EXPECT_EQ(p.game.selection(), std::nullopt);
     }},
    {"AMoveFromTheGridUncoversTheSlotAbove", kColumnOneClears, then(kClearColumnOne, {17, 1}),
     [](Play& p) {
         // A Moved outcome carries the source, the target and the slot uncovered above the source
         // (12 above 17); the domino is read from slot 1 after the move.
         EXPECT_EQ(p.outcomes.back(), expected(Kind::Moved, 17, 1, p[1].domino, std::nullopt, {12, 0}));
         EXPECT_TRUE(p.taken(17));
         EXPECT_TRUE(p[12].free);
         EXPECT_TRUE(p[1].holdsTile());
         EXPECT_FALSE(p[1].selected) << "the moved tile arrives unselected";
         EXPECT_TRUE(p[1].free);
         EXPECT_FALSE(p.game.won()) << "a move never wins";
     }},
    {"AMoveFromTheSideColumnChangesNothingElse", kTwoColumnsClear, then(kClearTwoColumns, {26, 1}),
     [](Play& p) {
         EXPECT_TRUE(p.taken(26));
         EXPECT_TRUE(p[2].isEmptyCell());
         // Slot 1 now holds the 0-6 parked from 26.
         EXPECT_EQ(p[1].domino, d6);
         // Columns 1 and 2 are cleared, and every other slot in rows 1 to 4 must still be covered,
         // because a tile leaving the side column frees nothing.
         for (int n = 3; n <= 20; ++n) {
             if (n % 5 != 1 && n % 5 != 2) {
                 EXPECT_FALSE(p[n].free) << "slot " << n;
             }
         }
     }},
    {"AMoveFromAnotherEmptyCellEmptiesItAgain", kTwoColumnsClear, then(kClearTwoColumns, {26, 1, 1, 2}),
     [](Play& p) {
         // A move between top cells 1 and 2 uncovers nothing, so both uncovered entries stay zero.
         EXPECT_EQ(p.outcomes.back(), expected(Kind::Moved, 1, 2, d6, std::nullopt));
         EXPECT_TRUE(p[1].isEmptyCell());
         EXPECT_TRUE(p[1].free);
         EXPECT_EQ(p[2].domino, d6);
         // Moves the tile from 2 back to 1.
         p.click(2);
         p.click(1);  // the emptied cell takes the tile back
         EXPECT_TRUE(p[2].isEmptyCell());
         EXPECT_EQ(p[1].domino, d6);
     }},
    {"AParkedTileCanBePaired", kTwoColumnsClear, then(kClearTwoColumns, {26, 1, 1, 27}),
     [](Play& p) {
         // 0-6 and 3-3 total 12.
         EXPECT_EQ(p.outcomes.back(), expected(Kind::PairTaken, 1, 27, d6, d6b))
             << "a top cell and the side column uncover nothing";
         EXPECT_TRUE(p[1].isEmptyCell()) << "a top cell emptied by a pair is an empty cell again";
         EXPECT_TRUE(p.taken(27));
     }},
    {"TilesLeftOnTheSideColumnAreNoWin", kGridClearsBeforeTheSide, kClearTheGrid,
     [](Play& p) {
         // ASSERT stops the checks if the grid did not clear as planned.
         for (int n = 1; n <= 5; ++n)
             ASSERT_TRUE(p[n].isEmptyCell()) << "slot " << n;
         EXPECT_FALSE(p.game.won()) << "27 and 28 are still on the board";
         p.click(27);
         EXPECT_EQ(p.click(28).kind, Kind::PairTaken);
         // Only when the side column's last pair goes does the game count as won.
         EXPECT_TRUE(p.game.won());
     }},
};

class ClickRules : public ::testing::TestWithParam<Scenario> {};

TEST_P(ClickRules, PlayOutAsTheRulesSay)
{
    const Scenario& s = GetParam();
    Play play;
    // Each scenario starts from a fresh Game dealt from its placements.
    play.game.newGame(dealWith(s.deal));
    for (int n : s.clicks)
        play.click(n);
    // check runs after all the listed clicks.
    s.check(play);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ClickRules, ::testing::ValuesIn(kScenarios),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GameBeforeAnyDeal, SelectsABareSlotAndRefusesAPairOfNothing)
{
    // A default Game has every slot bare and free until newGame deals.
    Play p;
    for (int n = 1; n <= kSlotCount; ++n) {
        EXPECT_TRUE(p[n].free);
        EXPECT_EQ(p[n].content, Slot::Content::Nothing);
    }
    EXPECT_FALSE(p.game.isDealt());
    EXPECT_EQ(p.click(3), expected(Kind::Selected, 3, 0, std::nullopt, std::nullopt)) << "a bare slot names no domino";
    // The second click tries a pair, and two bare slots total 0, not 12.
    EXPECT_EQ(p.click(27), expected(Kind::PairRefused, 3, 27, std::nullopt, std::nullopt)) << "0 and 0 do not make 12";
    EXPECT_FALSE(p.game.won());
}

TEST(GameNewGame, DealsFaceUpWithRowsOneToFourCovered)
{
    Play p;
    p.game.newGame(initialDeal());
    for (int n = 1; n <= kSlotCount; ++n) {
        // Slot n holds the deal's entry n - 1, and only slots 21 to 28 start free.
        EXPECT_EQ(p[n].domino, initialDeal()[static_cast<std::size_t>(n - 1)]);
        EXPECT_TRUE(p[n].holdsTile());
        EXPECT_EQ(p[n].free, n > 20) << "slot " << n;
        EXPECT_FALSE(p[n].selected);
    }
    EXPECT_TRUE(p.game.isDealt());
}

TEST(GameNewGame, MidGameWithATileSelectedStartsAfresh)
{
    Play p;
    p.game.newGame(straightWinDeal());
    // Two pairs are taken, then 23 is left selected.
    for (int n : {21, 22, 16, 17, 23})
        p.click(n);
    ASSERT_EQ(p.game.selection(), 23);
    p.game.newGame(initialDeal());
    EXPECT_EQ(p.game.selection(), std::nullopt);
    for (int n = 1; n <= kSlotCount; ++n) {
        EXPECT_TRUE(p[n].holdsTile());
        EXPECT_EQ(p[n].free, n > 20) << "slot " << n;
        EXPECT_FALSE(p[n].selected);
    }
    // The click gives Selected rather than a pair attempt, which shows no selection survived the
    // new deal.
    EXPECT_EQ(p.click(24).kind, Kind::Selected) << "the next click selects a first tile";
}

TEST(GameWin, ComesWithTheLastPairAndLastsUntilTheNextDeal)
{
    Play p;
    p.game.newGame(straightWinDeal());
    const auto clicks = straightWinClicks();
    for (std::size_t i = 0; i < clicks.size(); ++i) {
        // won() stays false until the last pair is taken.
        EXPECT_FALSE(p.game.won()) << "before step " << i;
        p.click(clicks[i].first);
        p.click(clicks[i].second);
    }
    // The last pair is top cells 1 and 5, where 2-4 and 3-3 total 12.
    EXPECT_EQ(p.outcomes.back(), expected(Kind::PairTaken, 1, 5, Domino{2, 4}, Domino{3, 3}));
    EXPECT_TRUE(p.game.won());
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(p.click(n).kind, Kind::Nothing) << "an empty cell with nothing selected";
    EXPECT_TRUE(p.game.won());
    p.game.newGame(straightWinDeal());
    // A new deal clears the win.
    EXPECT_FALSE(p.game.won());
}

TEST(GameClick, OutOfRangeSlotsChangeNothing)
{
    Play p;
    p.game.newGame(initialDeal());
    // Slots run from 1 to 28, so each of these is ignored.
    for (int n : {-1, 0, 29, 1000})
        EXPECT_EQ(p.click(n).kind, Kind::Nothing) << n;
}

}  // namespace
}  // namespace pakta::testing
