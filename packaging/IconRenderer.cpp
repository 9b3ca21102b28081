// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the program's crown icon into a hicolor icon theme tree for installation:
//     pakta_icon_renderer OUTPUT_DIR APP_ID
// writes OUTPUT_DIR/hicolor/<n>x<n>/apps/APP_ID.png for every size that desktops look for.
// It runs at build time, so the installed icons always follow the program's own art.

#include "pictures/PictureBook.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR APP_ID\n", argv[0]);
        return 2;
    }
    // Drawing into files needs no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QString id = QString::fromLocal8Bit(argv[2]);

    const QIcon crown = pakta::PictureBook::crownIcon();
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        // The icon paints the crown's vectors at each size asked for, so every size is crisp.
        QImage image = crown.pixmap(QSize(size, size), 1.0).toImage();
        image.setDevicePixelRatio(1.0);
        if (image.size() != QSize(size, size)) {
            std::fprintf(stderr, "the crown rendered at %d came out %d x %d\n", size, image.width(), image.height());
            return 1;
        }
        const QString dir = QStringLiteral("%1/hicolor/%2x%2/apps").arg(root).arg(size);
        const QString file = QStringLiteral("%1/%2.png").arg(dir, id);
        if (!QDir().mkpath(dir) || !image.save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
