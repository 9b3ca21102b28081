// SPDX-License-Identifier: GPL-3.0-or-later
// The domino faces: a black tile seen slightly from above, its white
// pips laid out like those of dice.
#include "pictures/Art.h"
#include "pictures/Palette.h"

#include <QPainter>

#include <array>
#include <vector>

namespace pakta::art {

namespace {

using namespace palette;

// The face covers the picture's top-left part; its side shows below and to the right of it.
constexpr int kFaceHeight = 48;
constexpr int kSideShift = 5;             // the side is the face moved this far down and right
constexpr int kFaceInset = 3;             // the thin inner outline
constexpr int kDividerX = 47;
constexpr int kDividerTop = 3;
constexpr int kDividerBottom = 43;

// Pip centres in pixel columns and rows (a pixel's centre lies half a pixel further on).
constexpr std::array<qreal, 3> kLeftColumns = {13, 24, 35.5};
constexpr std::array<qreal, 3> kRightColumns = {55, 66, 77};
constexpr std::array<qreal, 3> kRows = {11, 23.5, 36};
constexpr qreal kPipDiameter = 7;

// The dice patterns on a 3 x 3 grid: {column, row} of each pip, for 0 to 6.
struct Cell {
    int column;
    int row;
};
constexpr Cell kTopLeft{0, 0}, kTopMiddle{1, 0}, kTopRight{2, 0}, kMiddle{1, 1};
constexpr Cell kBottomLeft{0, 2}, kBottomMiddle{1, 2}, kBottomRight{2, 2};
const std::array<std::vector<Cell>, 7> kDice = {{
    {},
    {kMiddle},
    {kTopRight, kBottomLeft},
    {kBottomLeft, kMiddle, kTopRight},
    {kTopLeft, kTopRight, kBottomLeft, kBottomRight},
    {kTopLeft, kTopRight, kBottomLeft, kBottomRight, kMiddle},
    {kTopLeft, kTopMiddle, kTopRight, kBottomLeft, kBottomMiddle, kBottomRight},
}};

void drawPips(QPainter& painter, int number, const std::array<qreal, 3>& columns)
{
    for (const Cell& cell : kDice.at(static_cast<std::size_t>(number))) {
        const QPointF centre(columns[static_cast<std::size_t>(cell.column)] + 0.5,
                             kRows[static_cast<std::size_t>(cell.row)] + 0.5);
        painter.drawEllipse(centre, kPipDiameter / 2, kPipDiameter / 2);
    }
}

}  // namespace

void drawTileFace(QPainter& painter, Domino domino, QSize size)
{
    const int faceWidth = size.width() - kSideShift;
    const QRect face(0, 0, faceWidth, kFaceHeight);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(QPoint(0, 0), size), kTileYellow);
    painter.fillRect(face.translated(kSideShift, kSideShift), kTileBlack);
    painter.fillRect(face, kTileBlack);

    // Light catches the top and left edges; the right and bottom edges are finer lines.
    const int right = face.right();
    const int bottom = face.bottom();
    painter.fillRect(QRect(0, 0, 2, kFaceHeight), kTileWhite);
    painter.fillRect(QRect(0, 0, faceWidth, 1), kTileWhite);
    painter.fillRect(QRect(2, 1, faceWidth - 2, 1), kTileGrey);
    painter.fillRect(QRect(right, 1, 1, kFaceHeight - 1), kTileGrey);
    painter.fillRect(QRect(right - 1, 2, 1, kFaceHeight - 3), kTileWhite);
    painter.fillRect(QRect(2, bottom, faceWidth - 2, 1), kTileGrey);
    painter.fillRect(QRect(2, bottom - 1, faceWidth - 3, 1), kTileWhite);

    // The inner outline: grey where the face's rim shades it, white where light falls on it.
    const QRect inner = face.adjusted(kFaceInset, kFaceInset, -kFaceInset - 1, -kFaceInset);
    painter.fillRect(QRect(inner.left(), inner.top(), inner.width(), 1), kTileDarkGrey);
    painter.fillRect(QRect(inner.left(), inner.top(), 1, inner.height()), kTileDarkGrey);
    painter.fillRect(QRect(inner.left() + 1, inner.bottom(), inner.width() - 1, 1), kTileWhite);
    painter.fillRect(QRect(inner.right(), inner.top() + 1, 1, inner.height() - 1), kTileWhite);

    painter.fillRect(QRect(kDividerX, kDividerTop, 1, kDividerBottom - kDividerTop + 1), kTileWhite);

    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kTileWhite);
    drawPips(painter, domino.low, kLeftColumns);
    drawPips(painter, domino.high, kRightColumns);
    painter.restore();
}

}  // namespace pakta::art
