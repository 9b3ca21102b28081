// The solver's winning lines played on the real board window, click by click.
#include "HandMadeDeals.h"
#include "forms/Controls.h"
#include "game/frm_brd.h"
#include "game/frm_win.h"
#include "solver/DealText.h"
#include "solver/Sampling.h"
#include "solver/Solver.h"
#include "support/Deals.h"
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

// The old window still deals tile codes.
testing::DealCodes codesOf(const Deal& deal)
{
    testing::DealCodes codes{};
    for (std::size_t i = 0; i < deal.size(); ++i)
        codes[i] = *CodeOfDomino(deal[i]);
    return codes;
}

class WindowReplay : public ::testing::Test {
protected:
    // Deals `deal` through New Game and plays `actions`; true when the last one brought up the
    // win dialog and no earlier one did.
    void PlayAndExpectWin(const Deal& dealt, const std::vector<Action>& actions)
    {
        const testing::DealCodes deal = codesOf(dealt);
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
            ASSERT_TRUE(fake.sound.played.isEmpty()) << "won before " << formatAction(action);
            for (int slot : {action.first, action.second}) {
                // The window system delivers clicks only to slots shown and enabled.
                ASSERT_TRUE(board->Slot(slot)->isEnabled() && board->Slot(slot)->isVisibleTo(board->Client()))
                    << formatAction(action) << ": slot " << slot << " takes no click";
            }
            CloseTheWinDialogOnceShown();
            board->img_brdarray_Click(static_cast<std::int16_t>(action.first));
            board->img_brdarray_Click(static_cast<std::int16_t>(action.second));
            ASSERT_TRUE(fake.dialogs.shown.empty()) << formatAction(action) << " was refused";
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
    const auto parsed = parseDeal(testing::kWonOnlyByParking);
    const Deal deal = std::get<Deal>(parsed);
    Solver solver;
    const Solution solution = solver.solve(deal);
    ASSERT_TRUE(solution.winnable);
    PlayAndExpectWin(deal, solution.actions);
}

TEST_F(WindowReplay, WinningLinesOfShuffledDealsWin)
{
    // Enough winnable deals of the game's own shuffle that some of their lines park tiles.
    Solver solver;
    int played = 0, moves = 0;
    for (std::uint64_t n = 0; played < 25; ++n) {
        const Deal deal = gameDeal(23, n);
        const Solution solution = solver.solve(deal);
        if (!solution.winnable)
            continue;
        ++played;
        for (const Action& a : solution.actions)
            moves += a.kind == Action::Kind::Move ? 1 : 0;
        fake.sound.played.clear();
        PlayAndExpectWin(deal, solution.actions);
        if (HasFatalFailure())
            FAIL() << formatDeal(deal);
    }
    EXPECT_GT(moves, 0);
}

}  // namespace
}  // namespace pakta::solver
