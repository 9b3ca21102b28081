// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Domino.h"

#include <QColor>
#include <QRectF>
#include <QSize>

class QPainter;
class QPainterPath;

namespace pakta::art {

// The picture families, one file each. Every one paints the whole of its picture into a painter
// whose logical coordinates span the picture's natural size.
void drawTileFace(QPainter& painter, Domino domino, QSize size);  // TileFaces.cpp
void drawEmptySlot(QPainter& painter, QSize size);                // Crown.cpp
void drawCrownIcon(QPainter& painter, QSize size);                // Crown.cpp
void drawBoardBackground(QPainter& painter, QSize size);          // BoardArt.cpp
void drawFunnelPicture(QPainter& painter, QSize size);            // Ship.cpp
void drawWellDone(QPainter& painter, QSize size);                 // Signs.cpp
void drawMakerLogo(QPainter& painter, QSize size);                // Signs.cpp
void drawHandPointer(QPainter& painter, QSize size);              // HandPointer.cpp

// Shared between families.
QPainterPath crownPath(const QRectF& box);              // the crown silhouette filling the box
void drawShipScene(QPainter& painter, const QRectF& area);  // the liner and the sailing boat
// "Pakta" in orange-red, its ink as high as the box, turned about its centre; a valid halo
// colour rings the letters so that they stand out on a busy ground.
void drawGameName(QPainter& painter, const QRectF& box, qreal degrees, const QColor& halo = {});

}  // namespace pakta::art
