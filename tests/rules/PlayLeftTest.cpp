// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Game.h"
#include "rules/PlayLeft.h"
#include "support/TestDeals.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace pakta::testing {
namespace {

// Columns 1 and 2 pair off row by row, as in the straight win; every other tile of the bottom
// row and the side column is worth 3 to 5, so once the two columns are gone no pair is left,
// but a bottom-row tile can still be parked in an empty cell to uncover the one above it.
Deal onlyAParkingLeftDeal()
{
    return dealWith({{21, {0, 0}}, {22, {6, 6}}, {16, {0, 1}}, {17, {5, 6}}, {11, {0, 2}}, {12, {4, 6}},
                     {6, {1, 1}},  {7, {5, 5}},  {1, {0, 3}},  {2, {3, 6}},  {23, {0, 4}}, {24, {1, 2}},
                     {25, {1, 3}}, {26, {2, 2}}, {27, {0, 5}}, {28, {1, 4}}});
}

const std::vector<int> kColumnsOneAndTwo = {21, 22, 16, 17, 11, 12, 6, 7, 1, 2};

std::vector<int> theWholeStraightWin()
{
    std::vector<int> clicks;
    for (auto [a, b] : straightWinClicks())
        clicks.insert(clicks.end(), {a, b});
    return clicks;
}

struct PlayLeftCase {
    const char* name;
    std::optional<Deal> deal;
    std::vector<int> clicks;
    bool left;
};

void PrintTo(const PlayLeftCase& c, std::ostream* os)
{
    *os << c.name;
}

class PlayLeft : public ::testing::TestWithParam<PlayLeftCase> {};

TEST_P(PlayLeft, IsAPairOfFreeTilesOrAParkingThatUncoversATile)
{
    const PlayLeftCase& c = GetParam();
    Game game;
    if (c.deal)
        game.newGame(*c.deal);
    for (int n : c.clicks)
        ASSERT_NE(game.click(n).kind, Outcome::Kind::PairRefused) << "slot " << n;
    EXPECT_EQ(anyPlayLeft(game), c.left);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, PlayLeft,
    ::testing::Values(PlayLeftCase{"NothingDealt", std::nullopt, {}, false},
                      PlayLeftCase{"AFreePair", straightWinDeal(), {}, true},
                      PlayLeftCase{"OnlyAParkingThatUncoversATile", onlyAParkingLeftDeal(), kColumnsOneAndTwo, true},
                      PlayLeftCase{"NoPairAndNoEmptyCell", stuckAfterOnePairDeal(), {21, 22}, false},
                      PlayLeftCase{"TheClearedBoard", straightWinDeal(), theWholeStraightWin(), false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pakta::testing
