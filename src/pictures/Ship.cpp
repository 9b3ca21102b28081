// SPDX-License-Identifier: GPL-3.0-or-later
// The ocean liner of the board picture with the sailing boat in front of it, and the funnel
// picture, a close-up of one of the liner's funnels.
#include "pictures/Art.h"
#include "pictures/Palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace pakta::art {

namespace {

using namespace palette;

// The ship scene is drawn on a canvas of this size and scaled onto its area.
constexpr QSizeF kSceneSize(184, 117);
constexpr qreal kOutline = 1.0;

// The liner, in scene coordinates: bow on the right, stern on the left.
constexpr qreal kWaterline = 98;
constexpr qreal kSternX = 6;
constexpr qreal kBowX = 180;
constexpr qreal kDeckAtStern = 70;
constexpr qreal kDeckAtBow = 63;
constexpr qreal kFunnelWidth = 17;
constexpr qreal kFunnelTop = 14;
constexpr qreal kFunnelFoot = 52;
constexpr std::array<qreal, 2> kFunnelX = {72, 104};

QPen inkPen(qreal width = kOutline)
{
    return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A funnel leaning back towards the stern: red with a black top, shaded like a cylinder.
void drawFunnel(QPainter& painter, const QRectF& box, qreal rake, qreal outline)
{
    const qreal capDepth = box.height() * 0.28;
    QPainterPath shape;
    shape.moveTo(box.left() + rake, box.bottom());
    shape.lineTo(box.left(), box.top());
    shape.lineTo(box.right() - rake, box.top());
    shape.lineTo(box.right(), box.bottom());
    shape.closeSubpath();

    QLinearGradient red(box.left(), 0, box.right(), 0);
    red.setColorAt(0, kFunnelRedShade);
    red.setColorAt(0.35, kFunnelRedLight);
    red.setColorAt(0.7, kFunnelRed);
    red.setColorAt(1, kFunnelRedShade);
    painter.fillPath(shape, red);

    // The black top band, cut straight across the funnel.
    painter.save();
    painter.setClipPath(shape);
    QLinearGradient black(box.left(), 0, box.right(), 0);
    black.setColorAt(0, kFunnelBlack);
    black.setColorAt(0.35, QColor(70, 66, 66));
    black.setColorAt(1, kFunnelBlack);
    painter.fillRect(QRectF(box.left(), box.top(), box.width(), capDepth), black);
    // Two thin black hoops round the red.
    for (qreal at : {0.36, 0.44})
        painter.fillRect(QRectF(box.left(), box.top() + box.height() * at, box.width(), box.height() * 0.025),
                         kFunnelBlack);
    painter.restore();

    painter.setPen(inkPen(outline));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
}

QPainterPath hullPath()
{
    QPainterPath hull;
    hull.moveTo(kSternX, kDeckAtStern);
    hull.quadTo((kSternX + kBowX) / 2, kDeckAtStern + 1, kBowX, kDeckAtBow);  // the sheer of the deck
    hull.lineTo(kBowX - 14, kWaterline);                                       // the raked bow
    hull.lineTo(kSternX + 16, kWaterline);
    hull.cubicTo(kSternX + 6, kWaterline - 2, kSternX, kDeckAtStern + 14, kSternX, kDeckAtStern);  // round stern
    hull.closeSubpath();
    return hull;
}

void drawHull(QPainter& painter)
{
    const QPainterPath hull = hullPath();
    QLinearGradient white(0, kDeckAtBow, 0, kWaterline);
    white.setColorAt(0, kHullWhite);
    white.setColorAt(1, kHullShade);
    painter.fillPath(hull, white);

    painter.save();
    painter.setClipPath(hull);
    painter.fillRect(QRectF(0, kWaterline - 6, kSceneSize.width(), 6), kBootTopping);
    painter.fillRect(QRectF(0, kDeckAtBow - 2, kSceneSize.width(), kDeckAtStern - kDeckAtBow + 4.5), kInk);
    painter.restore();

    // A row of portholes along the hull.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kWindow);
    for (qreal x = 26; x < 160; x += 7)
        painter.drawEllipse(QPointF(x, 81 - (x - 26) * 0.02), 1.3, 1.3);

    painter.setPen(inkPen());
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(hull);
}

// One deck of the superstructure: a white box with a row of windows.
void drawDeckHouse(QPainter& painter, const QRectF& box, qreal windowStep)
{
    painter.setPen(inkPen());
    QLinearGradient white(0, box.top(), 0, box.bottom());
    white.setColorAt(0, kHullWhite);
    white.setColorAt(1, kHullShade);
    painter.setBrush(white);
    painter.drawRoundedRect(box, 1.5, 1.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kWindow);
    const qreal y = box.top() + box.height() * 0.35;
    for (qreal x = box.left() + windowStep / 2 + 1; x < box.right() - 2; x += windowStep)
        painter.drawRect(QRectF(x, y, windowStep * 0.45, box.height() * 0.32));
}

void drawLifeboat(QPainter& painter, QPointF at)
{
    // A boat hanging in its davits on the top deck.
    constexpr qreal kLength = 12;
    constexpr qreal kDepth = 3;
    QPainterPath boat;
    boat.moveTo(at);
    boat.lineTo(at.x() + kLength, at.y());
    boat.cubicTo(at.x() + kLength, at.y() + kDepth, at.x() + kLength - 3, at.y() + kDepth, at.x() + kLength / 2,
                 at.y() + kDepth);
    boat.cubicTo(at.x() + 3, at.y() + kDepth, at.x(), at.y() + kDepth, at.x(), at.y());
    painter.setPen(inkPen(0.7));
    painter.drawLine(at + QPointF(1, 0), at + QPointF(1, -2.5));
    painter.drawLine(at + QPointF(kLength - 1, 0), at + QPointF(kLength - 1, -2.5));
    painter.setBrush(kHullWhite);
    painter.drawPath(boat);
}

void drawMastsAndRigging(QPainter& painter)
{
    // The foremast's head is the highest point of the scene: the ship starts there.
    const QPointF foreTop(150, 1), aftTop(38, 7);
    painter.setPen(inkPen(0.6));
    // Stays from the mastheads to bow and stern, and the aerial strung between the masts.
    painter.drawLine(foreTop, QPointF(kBowX - 1, kDeckAtBow));
    painter.drawLine(aftTop, QPointF(kSternX + 2, kDeckAtStern));
    painter.drawLine(foreTop + QPointF(0, 1), aftTop + QPointF(0, 1));
    painter.setPen(inkPen(1.6));
    painter.drawLine(foreTop, QPointF(151, 50));
    painter.drawLine(aftTop, QPointF(38.5, 58));
    painter.setPen(inkPen(1.0));
    painter.drawLine(foreTop + QPointF(-4, 7), foreTop + QPointF(4, 7));
    painter.drawLine(aftTop + QPointF(-4, 7), aftTop + QPointF(4, 7));
}

void drawLiner(QPainter& painter)
{
    drawMastsAndRigging(painter);
    for (qreal x : kFunnelX)
        drawFunnel(painter, QRectF(x, kFunnelTop, kFunnelWidth, kFunnelFoot - kFunnelTop), 4, kOutline);
    drawHull(painter);
    drawDeckHouse(painter, QRectF(34, 56, 118, 12), 5);
    drawDeckHouse(painter, QRectF(54, 47, 84, 9), 6);
    drawDeckHouse(painter, QRectF(126, 41, 18, 15), 4);  // the bridge
    for (qreal x : {58.0, 88.0, 114.0})
        drawLifeboat(painter, {x, 43.5});
}

void drawSea(QPainter& painter)
{
    // A strip of waves under the ships, its ends rounded off into the yellow ground.
    constexpr qreal kEnd = 10;
    const qreal top = kWaterline - 2;
    const qreal bottom = kSceneSize.height();
    const qreal right = kSceneSize.width();
    QPainterPath sea;
    sea.moveTo(0, bottom);
    sea.quadTo(0, top + 1.5, kEnd, top + 1.5);
    for (qreal x = kEnd; x + 12 <= right - kEnd; x += 12) {
        sea.quadTo(x + 3, top - 1, x + 6, top + 1.5);
        sea.quadTo(x + 9, top + 4, x + 12, top + 1.5);
    }
    sea.lineTo(right - kEnd, top + 1.5);
    sea.quadTo(right, top + 1.5, right, bottom);
    sea.closeSubpath();
    QLinearGradient water(0, top, 0, bottom);
    water.setColorAt(0, kSeaLight);
    water.setColorAt(1, kSea);
    painter.fillPath(sea, water);

    painter.setPen(QPen(kHullWhite, 0.8, Qt::SolidLine, Qt::RoundCap));
    for (QPointF crest : {QPointF(14, 106), QPointF(52, 111), QPointF(100, 105), QPointF(140, 110),
                          QPointF(164, 104), QPointF(78, 113)})
        painter.drawLine(crest, crest + QPointF(7, 0));
}

void drawSailingBoat(QPainter& painter)
{
    // A small brown boat under sail, close in front of the liner's stern.
    const qreal deck = 101, keel = 108;
    QPainterPath hull;
    hull.moveTo(14, deck - 1);
    hull.lineTo(62, deck - 2.5);
    hull.quadTo(56, keel, 44, keel);
    hull.lineTo(24, keel);
    hull.quadTo(17, keel, 14, deck - 1);
    painter.setPen(inkPen(0.9));
    painter.setBrush(kBoatBrown);
    painter.drawPath(hull);
    painter.setPen(QPen(kBoatBrownDark, 1.2));
    painter.drawLine(QPointF(17, deck + 1), QPointF(59, deck - 0.5));

    const QPointF mastTop(36, 68);
    QPainterPath mainsail;
    mainsail.moveTo(mastTop + QPointF(-1, 2));
    mainsail.quadTo(22, 84, 15, deck - 4);
    mainsail.lineTo(35, deck - 4);
    mainsail.closeSubpath();
    QPainterPath jib;
    jib.moveTo(mastTop + QPointF(1.5, 3));
    jib.quadTo(50, 86, 58, deck - 5);
    jib.lineTo(38, deck - 5);
    jib.closeSubpath();
    QLinearGradient canvas(0, mastTop.y(), 0, deck);
    canvas.setColorAt(0, kSail.lighter(115));
    canvas.setColorAt(1, kSail);
    painter.setPen(inkPen(0.8));
    painter.setBrush(canvas);
    painter.drawPath(mainsail);
    painter.drawPath(jib);
    painter.setPen(QPen(kMast, 1.3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(mastTop, QPointF(36.5, deck - 2));
}

}  // namespace

void drawShipScene(QPainter& painter, const QRectF& area)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(area.topLeft());
    painter.scale(area.width() / kSceneSize.width(), area.height() / kSceneSize.height());
    drawLiner(painter);
    drawSea(painter);
    drawSailingBoat(painter);
    painter.restore();
}

void drawFunnelPicture(QPainter& painter, QSize size)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRect(QPoint(0, 0), size), kBoardYellow);
    const qreal bottom = size.height();

    // The mast with its yard and stays, behind the funnel.
    constexpr qreal kMastX = 16;
    painter.setPen(inkPen(0.8));
    painter.drawLine(QPointF(kMastX, 8), QPointF(2, 64));
    painter.drawLine(QPointF(kMastX, 8), QPointF(34, 26));
    painter.setPen(inkPen(3));
    painter.drawLine(QPointF(kMastX, 4), QPointF(kMastX + 1.5, bottom));
    painter.setPen(inkPen(2));
    painter.drawLine(QPointF(kMastX - 11, 20), QPointF(kMastX + 11, 20));

    // The funnel runs out of the bottom of the picture; a steam pipe climbs its front.
    const QRectF funnel(38, 14, 54, bottom - 6);
    painter.setPen(inkPen(2.2));
    painter.drawLine(QPointF(funnel.right() + 3, bottom), QPointF(funnel.right() - 4, funnel.top() - 4));
    drawFunnel(painter, funnel, 9, 2);

    drawGameName(painter, QRectF(12, 54, 0, 29), 38, kBoardYellow);
    painter.restore();
}

}  // namespace pakta::art
