// SPDX-License-Identifier: GPL-3.0-or-later
// The lettered pictures: the game's name, the win picture and the maker's logo.
#include "pictures/Art.h"
#include "pictures/Lettering.h"
#include "pictures/Palette.h"

#include <QPainter>

namespace pakta::art {

namespace {

using namespace palette;

const QString kGameName = QStringLiteral("Pakta");
constexpr LetterStyle kGameNameStyle{.weight = 1.5, .tracking = 1.7, .monoCell = 0, .slant = 0.12};

// "Well Done!" in letters of even width, its ink filling exactly this box.
constexpr QRectF kWellDoneInk(54, 24, 302, 36);
constexpr int kWellDoneFrame = 2;

// The maker's logo: short name with a brown extrusion, tagline beneath.
const QString kMakerName = QStringLiteral("hwd");
const QString kMakerTagline = QStringLiteral("handmade puzzles");
constexpr QRectF kMakerNameInk(15, 8, 100, 54);
constexpr int kMakerExtrusion = 5;
constexpr QRectF kMakerTaglineInk(12, 76, 112, 12);

}  // namespace

void drawGameName(QPainter& painter, const QRectF& box, qreal degrees, const QColor& halo)
{
    Lettering name(kGameName, kGameNameStyle);
    name.fitHeight(box);
    name.rotate(degrees);
    if (halo.isValid())
        name.paint(painter, halo, 4);
    name.paint(painter, kTitleShade, 0, QPointF(1.5, 1.5));
    name.paint(painter, kTitleRed);
}

void drawWellDone(QPainter& painter, QSize size)
{
    painter.save();
    const QRect all(QPoint(0, 0), size);
    painter.fillRect(all, Qt::black);
    painter.fillRect(all.adjusted(kWellDoneFrame, kWellDoneFrame, -kWellDoneFrame, -kWellDoneFrame), Qt::white);

    Lettering text(u"Well Done!", LetterStyle{.weight = 1.35, .tracking = 0, .monoCell = 6.6, .slant = 0});
    text.fitInto(kWellDoneInk);
    text.paint(painter, Qt::black);
    painter.restore();
}

void drawMakerLogo(QPainter& painter, QSize size)
{
    painter.save();
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::black);

    Lettering name(kMakerName, LetterStyle{.weight = 1.7, .tracking = 1.9, .monoCell = 0, .slant = 0});
    name.fitInto(kMakerNameInk);
    // The letters stand out of the page: a brown extrusion down and to the right, darkest at
    // its far end.
    for (int step = kMakerExtrusion; step >= 1; --step) {
        const QColor shade = step == kMakerExtrusion ? kLogoBrownDark : kLogoBrown;
        name.paint(painter, shade, 0, QPointF(step, step));
    }
    name.paint(painter, kLogoYellow);

    Lettering tagline(kMakerTagline, LetterStyle{.weight = 0.9, .tracking = 1.3, .monoCell = 0, .slant = 0});
    tagline.fitInto(kMakerTaglineInk);
    tagline.paint(painter, Qt::white);
    painter.restore();
}

}  // namespace pakta::art
