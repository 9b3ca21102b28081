// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QStringView>
#include <QTransform>

#include <vector>

class QPainter;

namespace pakta::art {

// How a line of lettering is drawn. Units are those of the letter shapes: the x-height is 5,
// capitals and ascenders reach 7, descenders 2 below the baseline.
struct LetterStyle {
    qreal weight = 1.0;     // pen width
    qreal tracking = 1.6;   // extra room between letters
    qreal monoCell = 0.0;   // > 0: every letter sits centred in a cell this wide
    qreal slant = 0.0;      // shear of the letter shapes, positive leans right
};

// A line of text drawn with our own stroked letter shapes, so that it looks the same on every
// machine whatever fonts are installed. Only the letters our pictures use are drawn; any other
// character leaves a gap.
class Lettering {
public:
    Lettering(QStringView text, const LetterStyle& style);

    // Scales and moves the lettering so that its ink fills the target exactly.
    void fitInto(const QRectF& target);
    // Keeps the proportions: the ink gets the target's height and starts at its left edge.
    void fitHeight(const QRectF& target);
    // Applies after the fitting, about the ink's centre (e.g. to write on a slope).
    void rotate(qreal degrees);

    // The ink's bounds in picture coordinates.
    QRectF inkBounds() const;

    // Paints the lettering; extraWeight thickens the pen (outlines, halos), offset shifts it in
    // picture pixels (shadows).
    void paint(QPainter& painter, const QColor& color, qreal extraWeight = 0, QPointF offset = {}) const;

private:
    QPainterPath strokes_;          // centre lines, in letter units
    std::vector<QPointF> dots_;     // round dots (i, !), in letter units
    qreal weight_;
    QRectF inkUnits_;               // ink bounds in letter units, pen included
    QTransform toPicture_;
};

}  // namespace pakta::art
