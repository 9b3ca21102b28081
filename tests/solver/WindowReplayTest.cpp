// The solver's winning lines played on the real board window, click by click.
#include "BoardPlay.h"
#include "HandMadeDeals.h"
#include "forms/Controls.h"
#include "game/frm_brd.h"
#include "game/frm_win.h"
#include "solver/DealText.h"
#include "solver/Sampling.h"
#include "solver/Solver.h"
#include "support/FakeServices.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace pakta::solver {
namespace {

// The win dialog is modal: once it is up, close it as its OK button would.
void CloseTheWinDialogOnceShown()
{
    QTimer::singleShot(0, [] {
        if (auto* win = qobject_cast<frm_win*>(QApplication::activeModalWidget())) {
            win->Unload();
            return;
        }
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* win = qobject_cast<frm_win*>(widget); win && win->isVisible())
                win->Unload();
        }
    });
}

class WindowReplay : public ::testing::Test {
protected:
    // Deals `deal` through New Game and plays `actions`; true when the last one brought up the
    // win dialog and no earlier one did.
    void PlayAndExpectWin(const DealCodes& deal, const std::vector<Action>& actions)
    {
        const auto board = LoadForm<frm_brd>(game);
        fake.random.SetValues(testing::DrawsForDeal(deal));
        board->mnu_new_Click();
        ASSERT_EQ(*game.DominoCodes, [&] {
            DominoCodeArray codes;
            std::copy(deal.begin(), deal.end(), codes.begin());
            return codes;
        }());
        ASSERT_FALSE(actions.empty());
        for (const Action& action : actions) {
            ASSERT_TRUE(fake.sound.played.isEmpty()) << "won before " << FormatAction(action);
            for (int slot : {action.first, action.second}) {
                // The window system delivers clicks only to slots shown and enabled.
                ASSERT_TRUE(board->Slot(slot)->isEnabled() && board->Slot(slot)->isVisibleTo(board->Client()))
                    << FormatAction(action) << ": slot " << slot << " takes no click";
            }
            CloseTheWinDialogOnceShown();
            board->img_brdarray_Click(static_cast<std::int16_t>(action.first));
            board->img_brdarray_Click(static_cast<std::int16_t>(action.second));
            ASSERT_TRUE(fake.dialogs.shown.empty()) << FormatAction(action) << " was refused";
        }
        EXPECT_EQ(fake.sound.played.size(), 1) << "the win dialog came up once, with its applause";
        for (int n = 1; n <= kTileCount; ++n) {
            const bool gone = !board->Slot(n)->isVisibleTo(board->Client());
            EXPECT_TRUE(n <= 5 ? board->Rules().Slot(n).picture.IsBlank() : gone) << "slot " << n;
        }
    }

    testing::FakeServices fake;
    GameModule game;
};

TEST_F(WindowReplay, TheLineThatParksATileWins)
{
    const auto parsed = ParseDeal(testing::kWonOnlyByParking);
    const DealCodes deal = std::get<DealCodes>(parsed);
    Solver solver;
    const Solution solution = solver.Solve(deal);
    ASSERT_TRUE(solution.winnable);
    PlayAndExpectWin(deal, solution.actions);
}

TEST_F(WindowReplay, WinningLinesOfShuffledDealsWin)
{
    // Enough winnable deals of the game's own shuffle that some of their lines park tiles.
    Solver solver;
    int played = 0, moves = 0;
    for (std::uint64_t n = 0; played < 25; ++n) {
        const DealCodes deal = GameDeal(23, n);
        const Solution solution = solver.Solve(deal);
        if (!solution.winnable)
            continue;
        ++played;
        for (const Action& a : solution.actions)
            moves += a.kind == Action::Kind::Move ? 1 : 0;
        fake.sound.played.clear();
        PlayAndExpectWin(deal, solution.actions);
        if (HasFatalFailure())
            FAIL() << FormatDeal(deal);
    }
    EXPECT_GT(moves, 0);
}

}  // namespace
}  // namespace pakta::solver
