// SPDX-License-Identifier: GPL-3.0-or-later
// The solver's winning lines played on the real board window, click by click.
#include "BoardWindowFixture.h"

#include "solver/DealText.h"
#include "solver/Sampling.h"
#include "solver/Solver.h"
#include "solver/HandMadeDeals.h"

namespace pakta::testing {
namespace {

class WindowReplay : public BoardWindowFixture {
protected:
    // Deals `dealt` through New Game and plays `actions`; the last one must bring up the win
    // dialog, and no earlier one.
    void playAndExpectWin(const Deal& dealt, const std::vector<solver::Action>& actions)
    {
        deal(dealt);
        for (int n = 1; n <= kSlotCount; ++n)
            ASSERT_EQ(dominoShown(n), dealt[static_cast<std::size_t>(n - 1)]) << "slot " << n;
        ASSERT_FALSE(actions.empty());
        const int winsBefore = winDialogs;
        for (const solver::Action& action : actions) {
            ASSERT_EQ(winDialogs, winsBefore) << "won before " << solver::formatAction(action);
            for (int n : {action.first, action.second})
                ASSERT_TRUE(isFree(n)) << solver::formatAction(action) << ": slot " << n << " takes no click";
            click(action.first);
            click(action.second);
            ASSERT_TRUE(fake.messages.shown.empty()) << solver::formatAction(action) << " was refused";
        }
        EXPECT_EQ(winDialogs, winsBefore + 1) << "the win dialog came up once";
        for (int n = 1; n <= kSlotCount; ++n)
            EXPECT_TRUE(n <= 5 ? blank(n) : !shown(n)) << "slot " << n;
    }
};

TEST_F(WindowReplay, TheLineThatParksATileWins)
{
    const Deal dealt = std::get<Deal>(solver::parseDeal(kWonOnlyByParking));
    solver::Solver solver;
    const solver::Solution solution = solver.solve(dealt);
    ASSERT_TRUE(solution.winnable);
    playAndExpectWin(dealt, solution.actions);
}

TEST_F(WindowReplay, WinningLinesOfShuffledDealsWin)
{
    // Enough winnable deals of the game's own shuffle that some of their lines park tiles.
    solver::Solver solver;
    int played = 0, moves = 0;
    for (std::uint64_t n = 0; played < 25; ++n) {
        const Deal dealt = solver::gameDeal(23, n);
        const solver::Solution solution = solver.solve(dealt);
        if (!solution.winnable)
            continue;
        ++played;
        for (const solver::Action& a : solution.actions)
            moves += a.kind == solver::Action::Kind::Move ? 1 : 0;
        playAndExpectWin(dealt, solution.actions);
        if (HasFatalFailure())
            FAIL() << solver::formatDeal(dealt);
    }
    EXPECT_GT(moves, 0);
}

}  // namespace
}  // namespace pakta::testing
