// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/PictureBook.h"
#include "platform/ClockRandom.h"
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

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pakta Domino Solitaire"));
    QApplication::setDesktopFileName(QStringLiteral(PAKTA_APP_ID));
    QApplication::setWindowIcon(pakta::PictureBook::crownIcon());
    pakta::installDialogFont();

    pakta::QtDisplayMetrics metrics;
    pakta::ClockRandom random;
    pakta::QtMessageBoxes messages;
    pakta::QtDataFiles files;
    // The sound plugin is code: it is loaded from the program's own folder or not at all.
    pakta::QtSoundPlayer sound(files.path(QStringLiteral("plugins")));
    pakta::QtUrlOpener urls;
    pakta::QtAccessibilityBridge accessibility;
    const pakta::SystemServices services{metrics, random, messages, sound, urls, files, accessibility};

    // The game needs small fonts: on a large-fonts desktop it says so and ends, the board unseen.
    if (pakta::BoardWindow::refuseLargeFonts(services))
        return 0;

    const QScreen* screen = QGuiApplication::primaryScreen();
    pakta::PictureBook pictures(screen ? screen->devicePixelRatio() : 1.0);
    pakta::BoardWindow board(pictures, services);
    board.show();
    return QApplication::exec();
}
