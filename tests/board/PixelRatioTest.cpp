// SPDX-License-Identifier: GPL-3.0-or-later
// The board's pictures follow the window to a screen of another device pixel ratio. Runs on an
// offscreen desktop of two screens, one at ratio 1 and one at ratio 2 (two-screens.json).
#include "BoardWindowFixture.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <algorithm>

namespace pakta::testing {
namespace {

class PixelRatioTest : public BoardWindowFixture {};

TEST_F(PixelRatioTest, PicturesAreDrawnAgainAtTheRatioOfTheScreenTheBoardMovesTo)
{
    QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2) << "needs the two-screen offscreen desktop";
    std::sort(screens.begin(), screens.end(),
              [](QScreen* a, QScreen* b) { return a->devicePixelRatio() < b->devicePixelRatio(); });
    ASSERT_EQ(screens[0]->devicePixelRatio(), 1.0);
    ASSERT_EQ(screens[1]->devicePixelRatio(), 2.0);
    deal(straightWinDeal());
    board->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(board.get()));

    for (QScreen* screen : {screens[1], screens[0], screens[1]}) {
        const qreal ratio = screen->devicePixelRatio();
        SCOPED_TRACE(ratio);
        board->windowHandle()->setScreen(screen);
        board->move(screen->geometry().topLeft() + QPoint(20, 20));
        // Whatever the window system does on the way, the board is painted at the new ratio.
        for (int round = 0; round < 20 && slot(21)->picture().devicePixelRatio() != ratio; ++round) {
            board->centralWidget()->grab();
            QTest::qWait(10);
        }
        for (int n = 1; n <= kSlotCount; ++n)
            EXPECT_EQ(slot(n)->picture().devicePixelRatio(), ratio) << "slot " << n;

        // The board is shown pixel for pixel as drawn for this ratio, not scaled from another.
        const QImage drawn = pictures.picture(Picture::Board).toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(drawn.devicePixelRatio(), ratio);
        const QImage shown = board->centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_GE(shown.width(), drawn.width());
        ASSERT_GE(shown.height(), drawn.height());
        const QRect bottom(QPoint(0, static_cast<int>(300 * ratio)), QPoint(drawn.width() - 1, drawn.height() - 1));
        EXPECT_EQ(shown.copy(bottom), drawn.copy(bottom));
    }
}

}  // namespace
}  // namespace pakta::testing
