// SPDX-License-Identifier: GPL-3.0-or-later
// PictureBook over the older picture functions, until the picture library provides its own.
#include "pictures/PictureBook.h"

#include "pictures/Pictures.h"


namespace pakta {

namespace {

// Each listed Picture value maps to one fixed picture id. A value outside the switch falls through
// to the empty PictureRef below.
PictureRef refOf(Picture which)
{
    switch (which) {
    case Picture::Board: return PictureRef::Of(PictureId::BoardBackground);
    case Picture::EmptyCell: return PictureRef::Of(PictureId::EmptySlot);
    case Picture::WellDone: return PictureRef::Of(PictureId::WellDone);
    case Picture::CrownIcon: return PictureRef::Of(PictureId::CrownIcon);
    case Picture::HandPointer: return PictureRef::Of(PictureId::HandPointer);
    case Picture::MakerLogo: return PictureRef::Of(PictureId::MakerLogo);
    case Picture::Funnel: return PictureRef::Of(PictureId::Funnel);
    }
    return {};
}

PictureRef refOf(Domino d)
{
    // A domino with high 6 and low 4, 5 or 6 comes from store member 1. Every other domino comes
    // from member low + 1, so low 0 gives member 1 and low 3 gives member 4. Within the member,
    // the picture is picked by the pip total.
    if (d.high == 6 && d.low >= 4)
        return PictureRef::StoreMember(1, d.pipTotal());
    return PictureRef::StoreMember(d.low + 1, d.pipTotal());
}

}  // namespace

PictureBook::PictureBook(qreal devicePixelRatio)
    : devicePixelRatio_(devicePixelRatio)
{
}

const QPixmap& PictureBook::picture(Picture which)
{
    // The picture is rendered on first request and kept in its slot. Later calls return the same
    // pixmap without rendering again.
    auto& slot = pictures_.at(static_cast<std::size_t>(which));
    if (!slot)
        slot = RenderPicture(refOf(which), devicePixelRatio_);
    return *slot;
}

const QPixmap& PictureBook::tileFace(Domino domino)
{
    // Faces are cached by the domino's set index, so each tile face is rendered at most once per
    // book.
    auto& slot = faces_.at(static_cast<std::size_t>(domino.setIndex()));
    if (!slot)
        slot = RenderPicture(refOf(domino), devicePixelRatio_);
    return *slot;
}

QSize PictureBook::naturalSize(Picture which)
{
    // This only asks for the size; it neither renders nor fills the cache.
    return PictureSize(refOf(which));
}

QSize PictureBook::tileFaceSize(Domino domino)
{
    return PictureSize(refOf(domino));
}

QCursor PictureBook::handPointer()
{
    // The cursor's hot spot sits 12 pixels in and 9 down on the hand picture, not at its corner.
    return QCursor(picture(Picture::HandPointer), 12, 9);
}

QIcon PictureBook::crownIcon()
{
    return CrownIcon();
}

}  // namespace pakta
