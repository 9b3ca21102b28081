/*
 * Paints a picture reference: Draw picks the family painter by the reference's id and hands it the
 * size, and only tile faces also look up their domino from the reference's store and index.
 */
#include "pictures/Art.h"

#include <QPainter>

namespace pakta::art {

// True for the double blank, and also when the store member has no domino at all.
bool IsZeroZeroFace(int store, int index)
{
    const auto domino = DominoOfStoreMember(store, index);
    return !domino || (domino->low == 0 && domino->high == 0);
}

void Draw(QPainter& painter, PictureRef ref, QSize size)
{
    switch (ref.id) {
    // Nothing is painted, so the target keeps whatever it held.
    case PictureId::None: break;
    case PictureId::BoardBackground: DrawBoardBackground(painter, size); break;
    case PictureId::CrownIcon: DrawCrownIcon(painter, size); break;
    case PictureId::EmptySlot: DrawEmptySlot(painter, size); break;
    case PictureId::TileFace: DrawTileFace(painter, DominoOfStoreMember(ref.store, ref.index), size); break;
    case PictureId::WellDone: DrawWellDone(painter, size); break;
    case PictureId::HandPointer: DrawHandPointer(painter, size); break;
    case PictureId::MakerLogo: DrawMakerLogo(painter, size); break;
    case PictureId::Funnel: DrawFunnelPicture(painter, size); break;
    }
}

}  // namespace pakta::art
