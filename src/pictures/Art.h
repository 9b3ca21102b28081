#pragma once

#include "pictures/PictureId.h"

#include <QSize>

class QPainter;

namespace pakta::art {

// True for a store member that shows the 0-0 face: the 0-0 domino itself and every filler.
bool IsZeroZeroFace(int store, int index);

// Draws a picture into a painter whose logical coordinates span the picture's natural size.
void Draw(QPainter& painter, PictureRef ref, QSize size);

}  // namespace pakta::art
