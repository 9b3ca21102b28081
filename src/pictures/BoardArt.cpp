// SPDX-License-Identifier: GPL-3.0-or-later
// The board background: a yellow field in a dark frame, the game's name in the lower left and
// the ship in the lower right. The upper part stays empty; the tile slots lie there.
#include "pictures/Art.h"
#include "pictures/Lettering.h"
#include "pictures/Palette.h"

#include <QPainter>

namespace pakta::art {

namespace {

using namespace palette;

constexpr int kFrameWidth = 2;
constexpr QRectF kGameNameBox(43, 343, 0, 57);           // ink rows 343..399, from 43 across
constexpr QRectF kSubtitleInk(43, 407, 263, 19);         // "domino solitaire": 43..305, 407..425
constexpr QRectF kShipArea(414, 322, 184, 117);          // 414..597 across, 322..438 down
constexpr LetterStyle kSubtitleStyle{.weight = 1.1, .tracking = 1.5, .monoCell = 0, .slant = 0.12};

}  // namespace

void drawBoardBackground(QPainter& painter, QSize size)
{
    painter.save();
    const QRect all(QPoint(0, 0), size);
    painter.fillRect(all, kBoardFrame);
    painter.fillRect(all.adjusted(kFrameWidth, kFrameWidth, -kFrameWidth, -kFrameWidth), kBoardYellow);

    drawGameName(painter, kGameNameBox, 0);
    Lettering subtitle(u"domino solitaire", kSubtitleStyle);
    subtitle.fitInto(kSubtitleInk);
    subtitle.paint(painter, kTitleShade, 0, QPointF(1, 1));
    subtitle.paint(painter, kTitleRed);

    drawShipScene(painter, kShipArea);
    painter.restore();
}

}  // namespace pakta::art
