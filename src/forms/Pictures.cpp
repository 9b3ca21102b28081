// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Pictures.h"

#include "game/TileCodes.h"
#include "pictures/PictureBook.h"

#include <optional>

namespace pakta {

namespace {

// A store member shows its domino; every filler (and any index outside a store) shows 0-0.
Domino StoreMemberDomino(PictureRef ref)
{
    return DominoOfStoreMember(ref.store, ref.index).value_or(Domino{0, 0});
}

std::optional<Picture> PictureOf(PictureId id)
{
    switch (id) {
    case PictureId::BoardBackground: return Picture::Board;
    case PictureId::CrownIcon: return Picture::CrownIcon;
    case PictureId::EmptySlot: return Picture::EmptyCell;
    case PictureId::WellDone: return Picture::WellDone;
    case PictureId::HandPointer: return Picture::HandPointer;
    case PictureId::MakerLogo: return Picture::MakerLogo;
    case PictureId::Funnel: return Picture::Funnel;
    case PictureId::None:
    case PictureId::TileFace: break;
    }
    return std::nullopt;
}

}  // namespace

QSize PictureSize(PictureRef ref)
{
    if (ref.id == PictureId::TileFace)
        return PictureBook::tileFaceSize(StoreMemberDomino(ref));
    const auto picture = PictureOf(ref.id);
    return picture ? PictureBook::naturalSize(*picture) : QSize();
}

QPixmap RenderPicture(PictureRef ref, qreal devicePixelRatio)
{
    // A book of its own for every call: the copy handed out is then the only holder of a fresh
    // drawing, so no two calls share a pixmap's identity.
    PictureBook book(devicePixelRatio);
    if (ref.id == PictureId::TileFace)
        return book.tileFace(StoreMemberDomino(ref));
    const auto picture = PictureOf(ref.id);
    return picture ? book.picture(*picture) : QPixmap();
}

QCursor HandPointerCursor(qreal devicePixelRatio)
{
    return PictureBook(devicePixelRatio).handPointer();
}

QIcon CrownIcon()
{
    return PictureBook::crownIcon();
}

}  // namespace pakta
