// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/Lettering.h"

#include <QPainter>
#include <QPainterPathStroker>

#include <cmath>

#include <initializer_list>

namespace pakta::art {

namespace {

constexpr qreal kXHeight = 5;
constexpr qreal kCapHeight = 7;
// Advance of every character makeGlyph has no case for, the space included; in proportional mode
// the style's tracking is still added on top.
constexpr qreal kSpaceWidth = 2.5;

// One letter: centre lines and dots, drawn from x = 0 to x = width on the baseline y = 0
// (negative y is up).
struct Glyph {
    QPainterPath strokes;
    std::vector<QPointF> dots;
    qreal width = 0;
};

// Each call starts a new subpath with moveTo, so separate polylines never join; the list must hold
// at least one point, as its first is dereferenced unchecked.
void polyline(QPainterPath& p, std::initializer_list<QPointF> points)
{
    auto it = points.begin();
    p.moveTo(*it);
    for (++it; it != points.end(); ++it)
        p.lineTo(*it);
}

QRectF oval(QPointF centre, qreal rx, qreal ry)
{
    return {centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry};
}

// Starts a new stroke along an elliptic arc; angles in degrees, counter-clockwise from 3 o'clock.
void arc(QPainterPath& p, QPointF centre, qreal rx, qreal ry, qreal start, qreal sweep)
{
    // arcMoveTo jumps to the arc's start point without drawing, so the arc opens its own subpath
    // instead of being joined to the previous point.
    p.arcMoveTo(oval(centre, rx, ry), start);
    p.arcTo(oval(centre, rx, ry), start, sweep);
}

// Continues the current stroke along an arc that starts where the stroke stands.
void arcOn(QPainterPath& p, QPointF centre, qreal rx, qreal ry, qreal start, qreal sweep)
{
    // Qt's arcTo draws a straight line from the current point to the arc's start, so callers end
    // the stroke on that start. For 'e', the bar ends at (4, -2.5), and an arc at angle 0 round
    // (2, -2.5) with rx 2 starts at that same point.
    p.arcTo(oval(centre, rx, ry), start, sweep);
}

// The arch of h, n and m: up from the stem on the left, over, and down on the right.
void arch(QPainterPath& p, qreal left, qreal right, qreal shoulder)
{
    // The ellipse is centred at shoulder height with a vertical radius of kXHeight - shoulder, so
    // its top meets the x-height. For n, arch(0, 4, 2.8) gives r = 2 and ry = 2.2, and the top
    // lands at -5.
    const qreal r = (right - left) / 2;
    p.moveTo(left, -shoulder);
    arcOn(p, {left + r, -shoulder}, r, kXHeight - shoulder, 180, -180);
    p.lineTo(right, 0);
}

// Builds one letter in letter units. i, l and ! keep width 0, so in proportional mode their
// advance is the tracking alone; mono picks the serifed i and l that fill a fixed cell.
Glyph makeGlyph(QChar c, bool mono)
{
    Glyph g;
    QPainterPath& p = g.strokes;
    // Round bowl spanning x 0..4, from the baseline up to the x-height.
    const QPointF bowl(2, -kXHeight / 2);
    switch (c.unicode()) {
    case 'a':
        // Two storeys, so that "ak" never reads as "dk".
        arc(p, {2, -3.3}, 2, 1.7, 150, -150);
        p.lineTo(4, 0);
        arc(p, {2, -1.4}, 2, 1.4, 0, 360);
        g.width = 4;
        break;
    case 'd':
        arc(p, bowl, 2, 2.5, 0, 360);
        polyline(p, {{4, -kCapHeight}, {4, 0}});
        g.width = 4;
        break;
    case 'e':
        polyline(p, {{0, -2.5}, {4, -2.5}});
        arcOn(p, bowl, 2, 2.5, 0, 305);
        g.width = 4;
        break;
    case 'h':
        polyline(p, {{0, -kCapHeight}, {0, 0}});
        arch(p, 0, 4, 2.8);
        g.width = 4;
        break;
    case 'i':
        if (mono) {
            polyline(p, {{-1.4, -kXHeight}, {0, -kXHeight}, {0, 0}});
            polyline(p, {{-1.8, 0}, {1.8, 0}});
        } else {
            polyline(p, {{0, -kXHeight}, {0, 0}});
        }
        g.dots.emplace_back(0, -6.8);
        break;
    case 'k':
        polyline(p, {{0, -kCapHeight}, {0, 0}});
        polyline(p, {{3.4, -kXHeight}, {0, -1.7}});
        polyline(p, {{1.3, -3.0}, {3.6, 0}});
        g.width = 3.6;
        break;
    case 'l':
        if (mono) {
            polyline(p, {{-1.4, -kCapHeight}, {0, -kCapHeight}, {0, 0}});
            polyline(p, {{-1.8, 0}, {1.8, 0}});
        } else {
            polyline(p, {{0, -kCapHeight}, {0, 0}});
        }
        break;
    case 'm':
        polyline(p, {{0, -kXHeight}, {0, 0}});
        arch(p, 0, 2.6, 3.4);
        arch(p, 2.6, 5.2, 3.4);
        g.width = 5.2;
        break;
    case 'n':
        polyline(p, {{0, -kXHeight}, {0, 0}});
        arch(p, 0, 4, 2.8);
        g.width = 4;
        break;
    case 'o':
        arc(p, {2.2, -2.5}, 2.2, 2.5, 0, 360);
        g.width = 4.4;
        break;
    case 'p':
        polyline(p, {{0, -kXHeight}, {0, 2}});
        arc(p, bowl, 2, 2.5, 0, 360);
        g.width = 4;
        break;
    case 'r':
        polyline(p, {{0, -kXHeight}, {0, 0}});
        arc(p, {2.4, -2.6}, 2.4, 2.4, 180, -115);
        g.width = 3.4;
        break;
    case 's':
        arc(p, {1.8, -3.75}, 1.8, 1.25, 30, 240);
        // The upper arc runs from 30° through 240° to 270°, the bottom of its oval at (1.8, -2.5);
        // the lower arc starts at 90°, the top of its oval, which is that same point, so the two
        // halves form one unbroken stroke.
        arcOn(p, {1.8, -1.25}, 1.8, 1.25, 90, -245);
        g.width = 3.6;
        break;
    case 't':
        polyline(p, {{0.9, -6.4}, {0.9, -1.2}});
        // Starts at 180°, the stem's foot (0.9, -1.2), and sweeps through the bottom to (2.1, 0)
        // before the short tail.
        arcOn(p, {2.1, -1.2}, 1.2, 1.2, 180, 90);
        p.lineTo(2.8, 0);
        polyline(p, {{0, -kXHeight}, {2.8, -kXHeight}});
        g.width = 2.8;
        break;
    case 'u':
        polyline(p, {{0, -kXHeight}, {0, -2.2}});
        arcOn(p, {2, -2.2}, 2, 2.2, 180, 180);
        polyline(p, {{4, -kXHeight}, {4, 0}});
        g.width = 4;
        break;
    case 'w':
        polyline(p, {{0, -kXHeight}, {1.25, 0}, {2.6, -3.8}, {3.95, 0}, {5.2, -kXHeight}});
        g.width = 5.2;
        break;
    case 'z':
        polyline(p, {{0, -kXHeight}, {3.6, -kXHeight}, {0, 0}, {3.6, 0}});
        g.width = 3.6;
        break;
    case 'D':
        polyline(p, {{0, 0}, {0, -kCapHeight}, {1.4, -kCapHeight}});
        // Starts at the top bar's end (1.4, -7) and sweeps clockwise round the right side to (1.4,
        // 0); closeSubpath then returns to the stem's foot.
        arcOn(p, {1.4, -3.5}, 3.1, 3.5, 90, -180);
        p.closeSubpath();
        g.width = 4.5;
        break;
    case 'P':
        polyline(p, {{0, 0}, {0, -kCapHeight}, {2.2, -kCapHeight}});
        arcOn(p, {2.2, -5.2}, 1.9, 1.8, 90, -180);
        p.lineTo(0, -3.4);
        g.width = 4.1;
        break;
    case 'W':
        polyline(p, {{0, -kCapHeight}, {1.4, 0}, {2.8, -5.4}, {4.2, 0}, {5.6, -kCapHeight}});
        g.width = 5.6;
        break;
    case '!':
        polyline(p, {{0, -kCapHeight}, {0, -2.4}});
        g.dots.emplace_back(0, -0.1);
        break;
    default:
        g.width = kSpaceWidth;
        break;
    }
    return g;
}

QRectF dotRect(QPointF centre, qreal diameter)
{
    return oval(centre, diameter / 2, diameter / 2);
}

}  // namespace

// Glyphs are laid out left to right. In mono mode each glyph is centred in its cell: with monoCell
// 6, an 'l' of width 0 sits at x + 3.
Lettering::Lettering(QStringView text, const LetterStyle& style) : weight_(style.weight)
{
    const bool mono = style.monoCell > 0;
    qreal x = 0;
    for (QChar c : text) {
        Glyph g = makeGlyph(c, mono);
        const qreal advance = mono ? style.monoCell : g.width + style.tracking;
        const qreal left = mono ? x + (style.monoCell - g.width) / 2 : x;
        strokes_.addPath(g.strokes.translated(left, 0));
        for (QPointF d : g.dots)
            dots_.push_back(d + QPointF(left, 0));
        x += advance;
    }
    if (style.slant != 0) {
        // Maps x to x - slant * y. With up being negative y, a cap-height point at y = -7 with
        // slant 0.12 moves 0.84 to the right.
        const QTransform shear(1, 0, -style.slant, 1, 0, 0);
        strokes_ = shear.map(strokes_);
        for (QPointF& d : dots_)
            d = shear.map(d);
    }

    QPainterPathStroker stroker;
    stroker.setWidth(weight_);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // Taken from the stroked outline, so the ink box includes half the pen and the round caps.
    // Dots are counted at 1.25 times the weight, the same size paint gives them.
    inkUnits_ = stroker.createStroke(strokes_).boundingRect();
    for (QPointF d : dots_)
        inkUnits_ = inkUnits_.united(dotRect(d, weight_ * 1.25));
}

void Lettering::fitInto(const QRectF& target)
{
    // QTransform products apply left to right: first move the ink's top-left to the origin, then
    // scale, then move it to the target. This replaces any earlier rotation.
    toPicture_ = QTransform::fromTranslate(-inkUnits_.left(), -inkUnits_.top()) *
                 QTransform::fromScale(target.width() / inkUnits_.width(), target.height() / inkUnits_.height()) *
                 QTransform::fromTranslate(target.left(), target.top());
}

void Lettering::fitHeight(const QRectF& target)
{
    const qreal scale = target.height() / inkUnits_.height();
    fitInto({target.topLeft(), QSizeF(inkUnits_.width() * scale, target.height())});
}

void Lettering::rotate(qreal degrees)
{
    // The centre is taken in picture coordinates under the current fitting. In a y-down picture
    // QTransform::rotate turns clockwise, so the angle is negated to make positive degrees turn
    // counter-clockwise on screen.
    const QPointF centre = inkBounds().center();
    toPicture_ *= QTransform::fromTranslate(-centre.x(), -centre.y()) * QTransform().rotate(-degrees) *
                  QTransform::fromTranslate(centre.x(), centre.y());
}

QRectF Lettering::inkBounds() const
{
    return toPicture_.mapRect(inkUnits_);
}

void Lettering::paint(QPainter& painter, const QColor& color, qreal extraWeight, QPointF offset) const
{
    // The centre lines are mapped into the picture first and stroked there: a pen scaled up
    // from letter units makes the raster engine flatten the curves far too finely.
    const QTransform place = toPicture_ * QTransform::fromTranslate(offset.x(), offset.y());
    // The square root of the determinant is the geometric mean of the x and y scales, and rotation
    // leaves it unchanged. Scales of 2 and 3 give a unit of about 2.45.
    const qreal unit = std::sqrt(std::abs(toPicture_.determinant()));
    // extraWeight is added in picture pixels after the scaling, so an outline grows by the same
    // amount whatever the fitting.
    const qreal pen = weight_ * unit + extraWeight;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(place.map(strokes_));
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    const qreal dot = weight_ * 1.25 * unit + extraWeight;
    for (QPointF d : dots_)
        painter.drawEllipse(place.map(d), dot / 2, dot / 2);
    painter.restore();
}

}  // namespace pakta::art
