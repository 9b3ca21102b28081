// SPDX-License-Identifier: GPL-3.0-or-later
// The window definitions' picture names, mapped onto PictureBook.
#include "forms/Pictures.h"

#include "game/TileCodes.h"
#include "pictures/PictureBook.h"

#include <QImage>

#include <gtest/gtest.h>

#include <set>

namespace pakta {
namespace {

// Converts to one premultiplied format and resets the ratio, so renderings made at ratio 2 compare
// with the book's pixmaps by their device pixels alone.
QImage DevicePixels(const QPixmap& pixmap)
{
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(1.0);
    return image;
}

TEST(StorePictures, ShowTheirDominoAndFillersShowZeroZero)
{
    for (qreal dpr : {1.0, 2.0}) {
        PictureBook book(dpr);
        for (int store = 1; store <= kStoreCount; ++store) {
            for (int index = 0; index <= StoreLastIndex(store); ++index) {
                // Members without a domino render the 0-0 face.
                const Domino shown = DominoOfStoreMember(store, index).value_or(Domino{0, 0});
                const PictureRef ref = PictureRef::StoreMember(store, index);
                const QPixmap rendered = RenderPicture(ref, dpr);
                // Both the logical size and the device pixels must match the book at each ratio.
                EXPECT_EQ(PictureSize(ref), PictureBook::tileFaceSize(shown)) << store << "/" << index;
                EXPECT_EQ(rendered.devicePixelRatio(), dpr);
                EXPECT_EQ(DevicePixels(rendered), DevicePixels(book.tileFace(shown)))
                    << store << "/" << index << " at " << dpr;
            }
        }
    }
}

TEST(StorePictures, NamedPicturesAreTheBooksPictures)
{
    const std::pair<PictureId, Picture> named[] = {
        {PictureId::BoardBackground, Picture::Board}, {PictureId::CrownIcon, Picture::CrownIcon},
        {PictureId::EmptySlot, Picture::EmptyCell},   {PictureId::WellDone, Picture::WellDone},
        {PictureId::HandPointer, Picture::HandPointer}, {PictureId::MakerLogo, Picture::MakerLogo},
        {PictureId::Funnel, Picture::Funnel},
    };
    PictureBook book(1.5);
    for (const auto& [id, picture] : named) {
        EXPECT_EQ(PictureSize(PictureRef::Of(id)), PictureBook::naturalSize(picture));
        EXPECT_EQ(DevicePixels(RenderPicture(PictureRef::Of(id), 1.5)), DevicePixels(book.picture(picture)));
    }
    // A default PictureRef names no picture: its size is empty and its rendering is null.
    EXPECT_TRUE(PictureSize(PictureRef{}).isEmpty());
    EXPECT_TRUE(RenderPicture(PictureRef{}, 1.0).isNull());
    EXPECT_EQ(HandPointerCursor(2.0).hotSpot(), QPoint(12, 9));
}

TEST(StorePictures, EveryRenderingIsAPixmapOfItsOwn)
{
    // An empty cell is recognised by holding the very picture of img_blank; no other rendering
    // may share its identity, not even another rendering of the empty cell or of the same face.
    std::set<qint64> keys;
    int rendered = 0;
    // Two rounds render every reference twice, so a cached or shared pixmap for a repeated
    // reference would reuse a key.
    for (int round = 0; round < 2; ++round) {
        keys.insert(RenderPicture(PictureRef::Of(PictureId::EmptySlot), 1.0).cacheKey());
        ++rendered;
        for (int store = 1; store <= kStoreCount; ++store)
            for (int index = 0; index <= StoreLastIndex(store); ++index) {
                keys.insert(RenderPicture(PictureRef::StoreMember(store, index), 1.0).cacheKey());
                ++rendered;
            }
    }
    // The counts match only if no two renderings share a cache key.
    EXPECT_EQ(keys.size(), static_cast<std::size_t>(rendered));
}

}  // namespace
}  // namespace pakta
