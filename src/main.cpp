// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/PictureBook.h"
#include "platform/ClockRandom.h"
#include "platform/DisplayConnectionGuard.h"
#include "platform/QtAccessibilityBridge.h"
#include "platform/QtDataFiles.h"
#include "platform/QtDisplayMetrics.h"
#include "platform/QtMessageBoxes.h"
#include "platform/QtSoundPlayer.h"
#include "platform/QtUrlOpener.h"
#include "platform/SystemServices.h"
#include "ui/BoardWindow.h"
#include "ui/DialogFont.h"

#include <QApplication>
#include <QScreen>

#include <cstdio>
#include <memory>

namespace {

// Without a display there is nothing to play on: one line says so, and the program ends.
std::unique_ptr<QApplication> connectToDisplay(int& argc, char* argv[])
{
    const pakta::DisplayConnectionGuard guard;
    return std::make_unique<QApplication>(argc, argv);
}

// Every picture and the window's own pixels grow with the square of the device pixel ratio: a
// ratio the game cannot draw at is refused before anything is drawn, rather than fill memory.
bool refuseUndrawableRatio(qreal ratio)
{
    if (pakta::PictureBook::canDrawAt(ratio))
        return false;
    std::fprintf(stderr,
                 "pakta: cannot draw at a device pixel ratio of %g: the largest it draws at is %g "
                 "(QT_SCALE_FACTOR is a factor: 1.25, not 125, for 125 %%)\n",
                 ratio, pakta::PictureBook::kMaxDevicePixelRatio);
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::unique_ptr<QApplication> app = connectToDisplay(argc, argv);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    if (refuseUndrawableRatio(ratio))
        return 1;
    QApplication::setApplicationName(QStringLiteral("Pakta Domino Solitaire"));
    QApplication::setDesktopFileName(QStringLiteral(PAKTA_APP_ID));
    QApplication::setWindowIcon(pakta::PictureBook::crownIcon());
    pakta::installDialogFont();

    pakta::QtDisplayMetrics metrics;
    pakta::ClockRandom random;
    pakta::QtMessageBoxes messages;
    pakta::QtDataFiles files;
    pakta::QtSoundPlayer sound(files);
    pakta::QtUrlOpener urls;
    pakta::QtAccessibilityBridge accessibility;
    const pakta::SystemServices services{metrics, random, messages, sound, urls, files, accessibility};

    // The game needs small fonts: on a large-fonts desktop it says so and ends, the board unseen.
    if (pakta::BoardWindow::refuseLargeFonts(services))
        return 0;

    pakta::PictureBook pictures(ratio);
    pakta::BoardWindow board(pictures, services);
    board.show();
    return QApplication::exec();
}
