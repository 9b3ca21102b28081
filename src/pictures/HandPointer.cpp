// SPDX-License-Identifier: GPL-3.0-or-later
// The pointing hand shown while the link label tracks the mouse: index finger up, its tip on
// the pointer's hot spot (12, 9).
#include "pictures/Art.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace pakta::art {

namespace {

// Outline points lie on pixel centres so that the 1-pixel outline is crisp at scale 1. The
// finger's inside starts right below its tip at column 12, row 9: the hot spot.
constexpr qreal kFingerLeft = 9.5;
constexpr qreal kFingerRight = 15.5;
constexpr qreal kFingertipTop = 8.5;
constexpr qreal kKnuckleWidth = 4;
constexpr std::array<qreal, 3> kKnuckleTops = {15.5, 16.5, 18};
constexpr qreal kHandRight = kFingerRight + 3 * kKnuckleWidth;
constexpr qreal kCuffLeft = 12.5;
constexpr qreal kCuffRight = 24.5;
constexpr qreal kCuffTop = 27.5;
constexpr qreal kCuffBottom = 31.5;

QPainterPath handOutline()
{
    const qreal tip = kFingerRight - kFingerLeft;
    QPainterPath p;
    // Up the index finger's left side, round its tip, down its right side.
    p.moveTo(kFingerLeft, 19.5);
    p.lineTo(kFingerLeft, kFingertipTop + tip / 2);
    p.arcTo(QRectF(kFingerLeft, kFingertipTop, tip, tip), 180, -180);
    // Over the knuckles of the three folded fingers.
    qreal x = kFingerRight;
    for (qreal top : kKnuckleTops) {
        p.arcTo(QRectF(x, top, kKnuckleWidth, kKnuckleWidth), 180, -180);
        x += kKnuckleWidth;
    }
    // Down the back of the hand into the cuff.
    p.lineTo(kHandRight, 24.5);
    p.quadTo(kHandRight, kCuffTop, kCuffRight, kCuffTop);
    p.lineTo(kCuffRight, kCuffBottom);
    p.lineTo(kCuffLeft, kCuffBottom);
    p.lineTo(kCuffLeft, kCuffTop);
    // The thumb, stretched out to the left.
    p.lineTo(6.5, 21.5);
    p.quadTo(4.5, 19.0, 7.5, 18.5);
    p.closeSubpath();
    return p;
}

}  // namespace

void drawHandPointer(QPainter& painter, QSize)
{
    painter.save();
    // At scale 1 a pointer looks best in two clean colours; larger scales are smoothed.
    painter.setRenderHint(QPainter::Antialiasing, painter.deviceTransform().m11() > 1);
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::white);
    painter.drawPath(handOutline());
    // Creases between the folded fingers, and the cuff.
    for (int i = 1; i < 3; ++i) {
        const qreal crease = kFingerRight + i * kKnuckleWidth;
        painter.drawLine(QPointF(crease, kKnuckleTops[static_cast<std::size_t>(i)] + 2.5), QPointF(crease, 22.5));
    }
    painter.drawLine(QPointF(kCuffLeft, kCuffTop), QPointF(kCuffRight, kCuffTop));
    painter.restore();
}

}  // namespace pakta::art
