#include "pictures/Art.h"

#include "game/TileCodes.h"

#include <QPainter>

namespace pakta::art {

bool IsZeroZeroFace(int store, int index)
{
    const auto domino = DominoOfStoreMember(store, index);
    return !domino || (domino->low == 0 && domino->high == 0);
}

void Draw(QPainter& painter, PictureRef ref, QSize size)
{
    // Placeholder art until the drawings land: a plain field in the picture's colour.
    const QRect all(QPoint(0, 0), size);
    switch (ref.id) {
    case PictureId::BoardBackground:
        painter.fillRect(all, QColor(255, 214, 99));
        break;
    case PictureId::EmptySlot:
        painter.fillRect(all, QColor(254, 210, 98));
        break;
    case PictureId::TileFace:
        painter.fillRect(all, Qt::black);
        break;
    default:
        painter.fillRect(all, Qt::gray);
        break;
    }
}

}  // namespace pakta::art
