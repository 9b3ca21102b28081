/*
 * Checks when the win dialog appears and how it looks and behaves, by playing StraightWinDeal in
 * full or up to its last pairs. Most tests rely on the fixture's sound hook, which counts a dialog
 * and clicks OK once the event loop runs. The look test replaces that hook so it can record the
 * dialog before closing it. The last test uses the real sound service and closes the dialog
 * itself.
 */
#include "BoardFixture.h"

#include "platform/QtServices.h"

#include <QLabel>

namespace pakta::testing {
namespace {

// Returns the first visible win dialog, or null once OK has closed it.
frm_win* OpenWinDialog()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* win = qobject_cast<frm_win*>(w); win && win->isVisible())
            return win;
    }
    return nullptr;
}

class WinDialog : public BoardFixture {
protected:
    // Plays StraightWinDeal up to, but not including, its last `remaining` steps.
    void PlayAllBut(std::size_t remaining)
    {
        Deal(StraightWinDeal());
        const auto clicks = StraightWinClicks();
        // PlayAllBut(2) leaves the last two steps, the move (10, 1) and the pair (1, 5), unplayed.
        for (std::size_t i = 0; i + remaining < clicks.size(); ++i)
            Pair(clicks[i].first, clicks[i].second);
    }
};

TEST_F(WinDialog, ComesUpWhenTheLastPairIsTakenAndNotBefore)
{
    PlayAllBut(2);
    EXPECT_EQ(winDialogs, 0) << "tiles left in column 5";
    Pair(10, 1);  // parks the last covering tile in an empty cell
    EXPECT_EQ(winDialogs, 0) << "a parked tile counts as a tile; a move never wins";
    Pair(1, 5);
    EXPECT_EQ(winDialogs, 1);
    EXPECT_EQ(OpenWinDialog(), nullptr) << "OK closed it";
    for (int n = 1; n <= 5; ++n)
        EXPECT_TRUE(Blank(n) && Shown(n) && Enabled(n));
    for (int n = 6; n <= kTileCount; ++n)
        EXPECT_FALSE(Shown(n));
    Click(3);
    EXPECT_EQ(FramedCount(), 0) << "the cleared board stays; empty cells take no selection";
}

TEST_F(WinDialog, WithTheSideColumnClearedButATileInTheGridStaysAway)
{
    Deal(StraightWinDeal());
    // These three pairs clear the side column while grid tiles remain, which must not count as a
    // win.
    Pair(25, 26);
    Pair(20, 27);
    Pair(15, 28);
    EXPECT_EQ(winDialogs, 0);
}

struct Looked {
    QRect geometry;
    QRect ok;
    QString caption;
    Qt::WindowFlags flags;
    QRect label;
    bool modal = false;
};

TEST_F(WinDialog, IsABorderlessPictureSizedDialogCentredOnTheScreen)
{
    for (int dpi : {96, 144}) {
        SCOPED_TRACE(dpi);
        fake.metrics.logPixels = dpi;
        fake.metrics.screenPixels = {1000, 800};
        std::optional<Looked> looked;
        // Replaces the fixture hook for this run, so winDialogs is not counted here.
        fake.sound.onPlay = [&] {
            QTimer::singleShot(0, [&] {
                frm_win* win = OpenWinDialog();
                ASSERT_NE(win, nullptr);
                looked = Looked{win->geometry(), win->ButtonControl(QStringLiteral("btn_OK"))->geometry(),
                                win->windowTitle(), win->windowFlags(),
                                win->LabelControl(QStringLiteral("lbl_win"))->geometry(), win->isModal()};
                win->ButtonControl(QStringLiteral("btn_OK"))->click();
            });
        };
        PlayAllBut(0);
        ASSERT_TRUE(looked.has_value());
        // Centred on the 1000 x 800 screen: (1000 - 404) / 2 = 298 and (800 - 124) / 2 = 338, with
        // the same rectangle at 96 and 144 dpi.
        EXPECT_EQ(looked->geometry, QRect(298, 338, 404, 124));
        EXPECT_EQ(looked->ok, QRect(155, 90, 71, 23));
        EXPECT_EQ(looked->caption, QStringLiteral("Dunvo Puzzle"));
        EXPECT_TRUE(looked->flags & Qt::FramelessWindowHint);
        EXPECT_TRUE(looked->modal);
        if (dpi == 96) {
            EXPECT_EQ(looked->label.top(), 102);
            // The label starts at 102 in a 124-pixel dialog, so only its top 22 pixels fall
            // inside.
            EXPECT_EQ(124 - looked->label.top(), 22) << "only the label's top 22 pixels stay inside";
        }
    }
}

TEST_F(WinDialog, AsksForTheApplauseBesideTheProgram)
{
    fake.files.dir = QStringLiteral("/opt/pakta");
    PlayAllBut(0);
    // The applause file is looked up in SOUND/APPLAUS.WAV under the files service's folder.
    EXPECT_EQ(fake.sound.played, QStringList{QStringLiteral("/opt/pakta/SOUND/APPLAUS.WAV")});
}

TEST_F(WinDialog, ComesUpAndClosesWithTheSoundFileAbsent)
{
    // The real sound service, pointed at a folder with no sound in it.
    QtSound realSound;
    ScopedServices realSoundOnly(Services{.sound = &realSound});
    bool closed = false;
    PlayAllBut(1);
    // The real sound service does not run the fake hook, so the close is queued by hand before the
    // last pair.
    QTimer::singleShot(0, [&] {
        if (frm_win* win = OpenWinDialog()) {
            win->ButtonControl(QStringLiteral("btn_OK"))->click();
            closed = true;
        }
    });
    Pair(1, 5);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(fake.dialogs.shown.empty()) << "no message about the missing sound";
}

}  // namespace
}  // namespace pakta::testing
