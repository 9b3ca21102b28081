// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardWindowFixture.h"

#include "ui/BoardLayout.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace pakta::testing {
namespace {

class WinDialogTest : public BoardWindowFixture {
protected:
    // Plays the straight win up to, but not including, its last `remaining` steps.
    void playAllBut(std::size_t remaining)
    {
        deal(straightWinDeal());
        const auto clicks = straightWinClicks();
        for (std::size_t i = 0; i + remaining < clicks.size(); ++i)
            pair(clicks[i].first, clicks[i].second);
    }
};

TEST_F(WinDialogTest, ComesUpWhenTheLastPairIsTakenAndNotBefore)
{
    // Two steps short of the win, which the test then plays by hand.
    playAllBut(2);
    EXPECT_EQ(winDialogs, 0) << "tiles left in column 5";
    // Slot 1 is an empty top cell at this point, so this pair is a move into it, not a take.
    pair(10, 1);  // parks the last covering tile in an empty cell
    EXPECT_EQ(winDialogs, 0) << "a parked tile counts as a tile; a move never wins";
    pair(1, 5);
    EXPECT_EQ(winDialogs, 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "OK closed it";
    for (int n = 1; n <= 5; ++n)
        EXPECT_TRUE(blank(n) && shown(n) && enabled(n));
    for (int n = 6; n <= kSlotCount; ++n)
        EXPECT_FALSE(shown(n));
    // A click on an empty cell after the win must not frame it.
    click(3);
    EXPECT_EQ(framedCount(), 0) << "the cleared board stays; empty cells take no selection";
    // playAllBut deals afresh, so a new game starts from the cleared board.
    playAllBut(0);
    EXPECT_EQ(winDialogs, 2) << "the next win brings it up again";
}

TEST_F(WinDialogTest, WithTheSideColumnClearedButATileInTheGridStaysAway)
{
    deal(straightWinDeal());
    // Each side tile is paired with the uncovered top of the grid, leaving grid tiles in place.
    pair(25, 26);
    pair(20, 27);
    pair(15, 28);
    EXPECT_EQ(winDialogs, 0);
}

// Everything the test checks is captured while the dialog is open, because its modal loop must end
// before the test body can go on.
struct Looked {
    QRect geometry;
    QString caption;
    Qt::WindowFlags flags;
    bool modal = false;
    QWidget* parent = nullptr;
    QAccessible::Role role = QAccessible::NoRole;
    QImage shot;
    QImage shotWithoutLabel;
    QRect ok;
    QString okText;
    QRect label;
    QString labelText;
    QFont labelFont;
    bool boardShowsCleared = false;
};

TEST_F(WinDialogTest, IsAFramelessPictureSizedDialogOfTheBoardCentredOnTheScreen)
{
    std::optional<Looked> looked;
    // The applause is played at the win. The zero-delay timer runs once the dialog's modal loop is
    // running, records the dialog, and clicks OK so the test can continue.
    fake.sound.onPlay = [&] {
        QTimer::singleShot(0, [&] {
            auto* win = qobject_cast<WinDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(win, nullptr);
            looked = Looked{win->frameGeometry(), win->windowTitle(), win->windowFlags(), win->isModal(),
                            win->parentWidget(), QAccessible::queryAccessibleInterface(win)->role(),
                            win->grab().toImage(), {}, win->okButton()->geometry(), win->okButton()->text(),
                            win->label()->geometry(), win->label()->text(), win->label()->font(),
                            !shown(26) && blank(5)};
            // A second shot with the label hidden shows what lies under the button without the
            // label.
            win->label()->hide();
            looked->shotWithoutLabel = win->grab().toImage();
            win->label()->show();
            win->okButton()->click();
        });
    };
    board->show();
    playAllBut(0);
    ASSERT_TRUE(looked.has_value());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(looked->geometry.size(), QSize(404, 124));
    EXPECT_EQ(looked->geometry.center(), screen.center());
    EXPECT_EQ(looked->caption, QStringLiteral("Dunvo Puzzle"));
    EXPECT_TRUE(looked->flags & Qt::FramelessWindowHint);
    EXPECT_FALSE(looked->flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(looked->modal);
    EXPECT_EQ(looked->parent, board.get()) << "a dialog of the board, never lost behind it";
    EXPECT_EQ(looked->role, QAccessible::Dialog);
    EXPECT_TRUE(looked->boardShowsCleared) << "the cleared board is drawn before the dialog comes up";
    EXPECT_EQ(looked->ok, QRect(155, 90, 71, 23));
    EXPECT_EQ(looked->okText, QStringLiteral("OK"));
    EXPECT_EQ(looked->label, QRect(40, 102, 183, 52));
    EXPECT_EQ(looked->labelText, QStringLiteral("You have solved the Dunvo Puzzle."));
    EXPECT_EQ(looked->labelFont.pointSize(), 12);
    EXPECT_TRUE(looked->labelFont.bold());

    // The picture fills the dialog: its black frame along every edge, "Well Done!" inside.
    const QImage& shot = looked->shot;
    ASSERT_EQ(shot.size(), QSize(404, 124));
    // The four corners and a point on the top edge must be dark, that is, part of the picture's
    // frame.
    for (const QPoint& p : {QPoint(0, 0), QPoint(403, 0), QPoint(0, 123), QPoint(403, 123), QPoint(200, 1)})
        EXPECT_LT(qGray(shot.pixel(p)), 60) << p.x() << "," << p.y();
    // The button hides the part of the label beneath it: nothing of the label's white letters
    // shows on it.
    const QRect button = looked->ok;
    // If the label showed through the button, this area would differ between the two shots.
    EXPECT_EQ(shot.copy(button), looked->shotWithoutLabel.copy(button));
    EXPECT_TRUE(button.intersects(looked->label)) << "the label does run under the button";
}

TEST_F(WinDialogTest, AsksForTheApplauseBesideTheProgramOncePerWin)
{
    // The applause path is built from this directory, as the expected path shows.
    fake.files.dir = QStringLiteral("/opt/pakta");
    playAllBut(0);
    EXPECT_EQ(fake.sound.played, QStringList{QStringLiteral("/opt/pakta/SOUND/APPLAUS.WAV")});
    EXPECT_TRUE(fake.messages.shown.empty()) << "no message about the sound";
}

}  // namespace
}  // namespace pakta::testing
