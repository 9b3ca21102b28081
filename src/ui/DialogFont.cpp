// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DialogFont.h"

#include <QApplication>
#include <QFontDatabase>
#include <QScreen>

// The resource initialiser must be called from the global namespace.
static void initDialogFontResource()
{
    Q_INIT_RESOURCE(dialogfonts);
}

namespace pakta {

namespace {

// "MS Sans Serif" is a bitmap face with strikes of 13, 16 and 20 pixels and no bold: exact for
// 8.25 points on an unscaled 96 dpi screen, letter-spaced and undersized anywhere else.
const QString kBitmapFamily = QStringLiteral("MS Sans Serif");
// Tahoma, regular and bold, scalable outlines with nearly the same metrics.
const QString kScalableFamily = QStringLiteral("Tahoma");
constexpr qreal kStandardPoints = 8.25;

bool registerFaces()
{
    static const bool registered = [] {
        initDialogFontResource();
        bool all = true;
        for (const char* file : {":/dialogfonts/ms_sans_serif.ttf", ":/dialogfonts/tahoma.ttf", ":/dialogfonts/tahomabd.ttf"})
            all = QFontDatabase::addApplicationFont(QString::fromLatin1(file)) >= 0 && all;
        return all;
    }();
    return registered;
}

bool bitmapFaceIsExact()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen && qFuzzyCompare(screen->devicePixelRatio(), 1.0) && qFuzzyCompare(screen->logicalDotsPerInchY(), 96.0);
}

}  // namespace

QFont dialogFont(qreal pointSize, bool bold)
{
    registerFaces();
    QFont font(kScalableFamily);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QFont standardDialogFont()
{
    registerFaces();
    if (!bitmapFaceIsExact())
        return dialogFont(kStandardPoints, false);
    QFont font(kBitmapFamily);
    font.setPointSizeF(kStandardPoints);
    return font;
}

void installDialogFont()
{
    QApplication::setFont(standardDialogFont());
}

}  // namespace pakta
