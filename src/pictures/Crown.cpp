// SPDX-License-Identifier: GPL-3.0-or-later
// The crown: the program's icon, and the emblem of an empty slot.
#include "pictures/Art.h"
#include "pictures/Palette.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace pakta::art {

namespace {

using namespace palette;

// The empty slot's double frame and the fan of rays above its crown.
constexpr int kOuterFrameInset = 1;
constexpr int kInnerFrameInset = 4;
constexpr QRectF kSlotCrown(33, 21, 30, 23);
constexpr int kRayCount = 9;
constexpr qreal kRayInner = 12;  // distance of a ray's ends from the fan's centre
constexpr qreal kRayOuter = 17;

}  // namespace

QPainterPath crownPath(const QRectF& box)
{
    // Drawn in a unit square, then stretched over the box.
    QPainterPath body;
    body.moveTo(0.15, 0.74);
    body.lineTo(0.08, 0.30);
    body.lineTo(0.32, 0.52);
    body.lineTo(0.50, 0.16);
    body.lineTo(0.68, 0.52);
    body.lineTo(0.92, 0.30);
    body.lineTo(0.85, 0.74);
    body.closeSubpath();
    constexpr qreal kBall = 0.075;
    for (QPointF tip : {QPointF(0.08, 0.26), QPointF(0.50, 0.11), QPointF(0.92, 0.26)})
        body.addEllipse(tip, kBall, kBall);
    // The band below the points, set apart by a thin gap.
    body.addRoundedRect(QRectF(0.15, 0.79, 0.70, 0.13), 0.03, 0.03);
    body.setFillRule(Qt::WindingFill);

    QTransform toBox = QTransform::fromScale(box.width(), box.height());
    toBox *= QTransform::fromTranslate(box.left(), box.top());
    return toBox.map(body);
}

void drawCrownIcon(QPainter& painter, QSize size)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(crownPath(QRectF(QPointF(0, 0), size).adjusted(1, 3, -1, -2)), Qt::black);
    painter.restore();
}

void drawEmptySlot(QPainter& painter, QSize size)
{
    painter.save();
    const QRect all(QPoint(0, 0), size);
    painter.fillRect(all, kTileYellow);

    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(kOlive, 1));
    painter.setBrush(Qt::NoBrush);
    for (int inset : {kOuterFrameInset, kInnerFrameInset})
        painter.drawRect(all.adjusted(inset, inset, -inset - 1, -inset - 1));

    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(crownPath(kSlotCrown), kOlive);

    // Short rays fanning out above the crown, as if it shone.
    const QPointF centre(kSlotCrown.center().x(), kSlotCrown.top() + 4);
    painter.setPen(QPen(kOlive, 1.5, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < kRayCount; ++i) {
        const qreal angle = qDegreesToRadians(20.0 + 140.0 * i / (kRayCount - 1));
        const QPointF dir(std::cos(angle), -std::sin(angle));
        painter.drawLine(centre + dir * kRayInner, centre + dir * kRayOuter);
    }
    painter.restore();
}

}  // namespace pakta::art
