// SPDX-License-Identifier: GPL-3.0-or-later
// The board window as it opens and as the mouse and assistive technology reach it.
#include "BoardWindowFixture.h"

#include "ui/BoardLayout.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QDialog>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>

#include <functional>
#include <memory>

namespace pakta::testing {
namespace {

constexpr QColor kBoardFrame{29, 43, 48};

// True when each of red, green and blue differs by at most tolerance; alpha is not compared. For
// example, (40, 50, 60) against the frame colour differs by 11, 7 and 12, so it counts as near.
bool near(QColor a, QColor b, int tolerance = 12)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

class BoardWindowTest : public BoardWindowFixture {};

// Slot n from 1 to 25 lies in a five-by-five grid: column (n-1)%5 picks the left edge and row
// (n-1)/5 the top, in steps of 97 across and 57 down. For example, n=22 gives column 1 and row 4,
// so its corner is (101, 232). Slots 26 to 28 form the side column at x 497, level with rows two
// to four.
TEST_F(BoardWindowTest, SlotsLieAtTheirCornersAndTakeTheSizeOfWhatTheyShow)
{
    const int lefts[] = {4, 101, 198, 295, 392};
    const int tops[] = {4, 61, 118, 175, 232};
    std::vector<QPoint> corners;
    for (int n = 1; n <= 25; ++n)
        corners.emplace_back(lefts[(n - 1) % 5], tops[(n - 1) / 5]);
    corners.insert(corners.end(), {{497, 61}, {497, 118}, {497, 175}});

    for (int n = 1; n <= kSlotCount; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(boardLayout::slotRect(n), QRect(corners[static_cast<std::size_t>(n - 1)], QSize(95, 55)));
        // Before any deal every slot already has the bare 95x55 cell as its geometry.
        EXPECT_EQ(slot(n)->geometry(), boardLayout::slotRect(n)) << "before a deal";
        EXPECT_TRUE(shown(n) && enabled(n) && !framed(n));
        EXPECT_TRUE(slot(n)->picture().isNull()) << "opening the board deals nothing";
    }
    EXPECT_FALSE(board->game().isDealt());

    deal(straightWinDeal());
    for (int n = 1; n <= kSlotCount; ++n) {
        SCOPED_TRACE(n);
        // Once a deal is shown, the slot holding 0-0 stays 95 wide and every other slot is 96
        // wide, so each widget takes the width of the face it shows.
        const bool zeroZero = dominoShown(n) == Domino{0, 0};
        EXPECT_EQ(slot(n)->geometry(), QRect(corners[static_cast<std::size_t>(n - 1)], QSize(zeroZero ? 95 : 96, 55)));
    }
    click(22);
    // The frame keeps the cell's top-left corner and adds two pixels in each direction, so it
    // reaches into the gap toward the right and lower neighbours.
    EXPECT_EQ(slot(22)->geometry(), QRect(101, 232, 98, 57)) << "the frame goes around the face";
}

TEST_F(BoardWindowTest, IsAFixedWindowWithItsMenusAndNoBackgroundBelowTheBoard)
{
    EXPECT_EQ(board->windowTitle(), QStringLiteral("Pakta Domino Solitaire"));
    EXPECT_EQ(board->size(), QSize(605, 463)) << "the client area, menu bar included";
    // Equal minimum and maximum sizes pin the window, so it cannot be resized.
    EXPECT_EQ(board->minimumSize(), board->maximumSize());
    EXPECT_TRUE(board->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(board->windowFlags() & Qt::WindowMaximizeButtonHint);

    QStringList seen;
    for (QAction* top : board->menuBar()->actions()) {
        seen << top->text();
        for (QAction* entry : top->menu()->actions()) {
            // A separator is recorded as "-" so the expected list below can show where the menus
            // are split.
            seen << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
            EXPECT_TRUE(entry->shortcut().isEmpty());
            EXPECT_FALSE(entry->isCheckable());
            EXPECT_TRUE(entry->isEnabled());
        }
    }
    EXPECT_EQ(seen, (QStringList{"&File", "&New Game", "-", "E&xit", "&Help", "&Rules", "-", "&Example", "-",
                                 "&About..."}));

    board->show();
    const QImage shot = board->grab().toImage();
    ASSERT_EQ(shot.height(), 463);
    const int menu = board->menuBar()->height();
    EXPECT_EQ(menu, 19);
    // Row `menu` is the first row below the 19-pixel menu bar, and it must already be the board
    // frame.
    EXPECT_TRUE(near(shot.pixelColor(300, menu), kBoardFrame)) << "the board starts right under the menu bar";
    // The board picture's bottom frame line is the window's last row: no background shows below it.
    for (int x = 2; x < 602; ++x) {
        ASSERT_TRUE(near(shot.pixelColor(x, 462), kBoardFrame)) << "x " << x;
        ASSERT_TRUE(near(shot.pixelColor(x, 461), kBoardFrame)) << "x " << x;
    }
}

// The frame reaches into the neighbours' cells; it must show on all four sides wherever it is.
TEST_F(BoardWindowTest, TheSelectionFrameIsAThinLineAroundTheFace)
{
    deal(straightWinDeal());
    board->show();
    // Counts the pixels on the slot's outer rectangle that are not exactly black. It uses a grab
    // of the whole central widget, so a neighbour painted over the frame shows up as missing
    // pixels. On a framed 98x57 slot this makes 310 checks, because the corners are counted twice.
    const auto missingFramePixels = [this](int n) {
        const QImage shot = board->centralWidget()->grab().toImage();
        const QRect r = slot(n)->geometry();
        int missing = 0;
        for (int x = r.left(); x <= r.right(); ++x)
            missing += (shot.pixelColor(x, r.top()) != Qt::black) + (shot.pixelColor(x, r.bottom()) != Qt::black);
        for (int y = r.top(); y <= r.bottom(); ++y)
            missing += (shot.pixelColor(r.left(), y) != Qt::black) + (shot.pixelColor(r.right(), y) != Qt::black);
        return missing;
    };

    click(23);  // a tile between two neighbours, selected by the player
    ASSERT_TRUE(framed(23));
    EXPECT_EQ(missingFramePixels(23), 0);
    const QImage shot = board->centralWidget()->grab().toImage();
    // The pixel at (1,1) inside the enlarged geometry equals the face's own top-left pixel, so the
    // face is drawn one pixel in from the frame line.
    EXPECT_EQ(shot.pixelColor(slot(23)->geometry().topLeft() + QPoint(1, 1)),
              slot(23)->picture().toImage().pixelColor(0, 0))
        << "the face starts inside the line";
    // The second click on 23 drops the selection, so the loop below starts with nothing framed.
    click(23);

    // Every slot, framed in turn, whatever lies beside and below it (enabled, as a framed
    // slot always is in play).
    for (int n = 1; n <= kSlotCount; ++n) {
        SCOPED_TRACE(n);
        // Covered slots are disabled after the deal, so each slot is enabled first. The frame is
        // then set directly on the widget, without going through the game, and removed again so
        // only one frame shows at a time.
        slot(n)->setEnabled(true);
        slot(n)->setFramed(true);
        EXPECT_EQ(missingFramePixels(n), 0);
        slot(n)->setFramed(false);
    }
}

TEST_F(BoardWindowTest, TheMouseReachesTheSlotUnderItAndNothingBetweenSlots)
{
    deal(straightWinDeal());
    board->show();
    QWidget* area = board->centralWidget();
    // Between slots 21 and 22, then below the side column: no slot there.
    QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(100, 250));
    QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(540, 240));
    EXPECT_EQ(framedCount(), 0);
    // The point is in the slot's own coordinates. (95, 54) is the last pixel of a 96x55 face,
    // which still counts as inside the slot.
    QTest::mouseClick(slot(24), Qt::LeftButton, {}, QPoint(95, 54));  // a face's last column and row
    EXPECT_TRUE(framed(24));
    // Slot 1 is covered once dealt, so it neither drops the selection on 24 nor opens a refusal.
    QTest::mouseClick(slot(1), Qt::LeftButton, {}, QPoint(40, 20));  // covered: takes no click
    EXPECT_TRUE(framed(24));
    EXPECT_EQ(refusals(), 0u);
    QTest::mouseClick(slot(24), Qt::RightButton, {}, QPoint(40, 20));
    EXPECT_TRUE(framed(24)) << "only the left button clicks";
}

struct DotsCase {
    double dpi;
    bool refused;
};

class LargeFonts : public BoardWindowFixture, public ::testing::WithParamInterface<DotsCase> {};

TEST_P(LargeFonts, AreRefusedWithTheNoticeOnlyFrom116To125)
{
    // refuseLargeFonts reads only the fake display density and returns true when it refused,
    // having shown its one message.
    fake.metrics.dotsPerInch = GetParam().dpi;
    EXPECT_EQ(BoardWindow::refuseLargeFonts(fake.services), GetParam().refused);
    if (!GetParam().refused) {
        EXPECT_TRUE(fake.messages.shown.empty());
        return;
    }
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].caption, QStringLiteral("Pakta"));
    EXPECT_EQ(fake.messages.shown[0].icon, MessageBoxes::Icon::None);
    EXPECT_EQ(fake.messages.shown[0].text,
              QStringLiteral("Your video display is set to LARGE FONTS. This application requires a setting of Small "
                             "Fonts. Right click on your desktop, select PROPERTIES,then SETTINGS. Change Fonts from "
                             "Large to Small, then click on the APPLY button."));
}

// The cases bracket both edges of the range: 115 and 126 lie just outside, 116 and 125 just
// inside, 120 in the middle, and 0 stands for a density that reports nothing.
INSTANTIATE_TEST_SUITE_P(Densities, LargeFonts,
                         ::testing::Values(DotsCase{96, false}, DotsCase{115, false}, DotsCase{116, true},
                                           DotsCase{120, true}, DotsCase{125, true}, DotsCase{126, false},
                                           DotsCase{144, false}, DotsCase{0, false}));

TEST_F(BoardWindowTest, BeforeTheFirstDealNoSlotIsPresentedAsAFreeTile)
{
    for (int n = 1; n <= kSlotCount; ++n) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(slot(n));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), QAccessible::Button);
        EXPECT_EQ(a->text(QAccessible::Description), QStringLiteral("no game dealt")) << n;
        EXPECT_FALSE(a->text(QAccessible::Name).contains(QStringLiteral("free")));
    }
    EXPECT_TRUE(board->lastAnnouncement().startsWith(QStringLiteral("No game dealt yet")));
    click(21);
    // Before a deal the slot is still shown and enabled, so the click goes through and frames it.
    EXPECT_TRUE(framed(21)) << "the bare slot still takes a click, as always";
    deal(straightWinDeal());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(slot(21))->text(QAccessible::Description), QStringLiteral("free"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(slot(1))->text(QAccessible::Description), QStringLiteral("covered"));
}

// Presses a slot through its accessible action, as a screen reader does, instead of a mouse event.
// The ASSERTs here return only from this helper, so the calling test carries on after a failure.
void press(SlotWidget* slot)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(slot);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->actionInterface(), nullptr);
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

TEST_F(BoardWindowTest, APressDoesWhatAClickDoesAfterTheCallerHasReturned)
{
    deal(straightWinDeal());
    board->show();
    press(slot(25));
    // The press is only queued, so the selection appears after the event loop runs.
    EXPECT_EQ(framedCount(), 0) << "nothing happens inside the screen reader's call";
    QCoreApplication::processEvents();
    EXPECT_TRUE(framed(25));

    // A refusal: the message opens only after the call has returned.
    bool boxDuringCall = false;
    // Slot 25 is selected at this point, and pairing it with 28 is refused. Once the refusal is
    // handled, neither tile stays framed.
    press(slot(28));
    boxDuringCall = !fake.messages.shown.empty();
    EXPECT_FALSE(boxDuringCall);
    QCoreApplication::processEvents();
    EXPECT_EQ(refusals(), 1u);
    EXPECT_EQ(framedCount(), 0);
}

TEST_F(BoardWindowTest, APressWhileAModalWindowIsOpenDoesNothing)
{
    deal(straightWinDeal());
    board->show();
    QDialog modal(board.get());
    // This timer fires inside the modal dialog's own event loop. Both presses and their queued
    // work therefore happen while the dialog is up, before accept ends exec().
    QTimer::singleShot(0, [&] {
        press(slot(21));
        press(slot(22));
        QCoreApplication::processEvents();
        modal.accept();
    });
    modal.exec();
    QCoreApplication::processEvents();
    EXPECT_EQ(framedCount(), 0);
    EXPECT_TRUE(shown(21) && shown(22)) << "no pair taken under the modal window";

    // Queued before the modal window opened, carried out while it is up: still nothing.
    press(slot(25));
    QDialog second(board.get());
    QTimer::singleShot(0, [&] {
        QCoreApplication::processEvents();
        second.accept();
    });
    second.exec();
    QCoreApplication::processEvents();
    EXPECT_FALSE(framed(25));
}

TEST_F(BoardWindowTest, ActivatingTheBoardBringsBackItsModalWindow)
{
    board->show();
    QDialog modal(board.get());
    bool restored = false;
    // The check runs inside the dialog's event loop, since exec() has not yet returned. The dialog
    // is minimised and the board is activated there, and the dialog must be visible and restored
    // afterwards.
    QTimer::singleShot(0, [&] {
        modal.showMinimized();
        QApplication::setActiveWindow(board.get());
        QCoreApplication::processEvents();
        restored = !modal.isMinimized() && modal.isVisible();
        modal.accept();
    });
    modal.exec();
    EXPECT_TRUE(restored);
}

// Some window managers minimise a modal window and never activate the board again: the window
// must come back by itself, whichever kind of modal window it is.
TEST_F(BoardWindowTest, AMinimisedModalWindowComesBackByItself)
{
    board->show();
    // One plain dialog and one message box like the refusal box, since the restore must work for
    // both kinds.
    const std::function<std::unique_ptr<QDialog>()> makers[] = {
        [this] { return std::make_unique<QDialog>(board.get()); },
        [this] {
            return std::make_unique<QMessageBox>(QMessageBox::Information, QStringLiteral("Pakta Domino Solitaire"),
                                                 QStringLiteral("Dominoes do not total 12"), QMessageBox::Ok,
                                                 board.get());
        },
    };
    for (const auto& make : makers) {
        const std::unique_ptr<QDialog> modal = make();
        bool minimised = false;
        bool restored = false;
        QTimer::singleShot(0, [&] {
            modal->showMinimized();
            minimised = modal->isMinimized();
            // Waits at most 20 rounds of 10 ms, which is 200 ms, for the dialog to come back
            // without the board being activated.
            for (int round = 0; round < 20 && modal->isMinimized(); ++round)
                QTest::qWait(10);
            restored = !modal->isMinimized() && modal->isVisible();
            // done(0) ends exec() whichever kind of dialog this is, whether or not it came back.
            modal->done(0);
        });
        modal->exec();
        EXPECT_TRUE(minimised);
        EXPECT_TRUE(restored) << modal->metaObject()->className();
    }
}

}  // namespace
}  // namespace pakta::testing
