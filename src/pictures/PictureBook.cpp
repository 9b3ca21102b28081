// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/PictureBook.h"

#include "pictures/Art.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace pakta {

namespace {

constexpr QSize kTileFaceSize(96, 55);
constexpr QSize kZeroZeroFaceSize(95, 55);
constexpr QPoint kHandPointerHotSpot(12, 9);

// Paints a picture of the given logical size for a device pixel ratio; the painter's logical
// coordinates span the logical size, so the drawing scales with the ratio. The scale is set on
// the painter rather than left to the image's ratio, which QPainter ignores below 1: a crown
// icon smaller than the natural picture would show only its top-left corner.
template <typename Paint>
QPixmap drawn(QSize size, qreal devicePixelRatio, Paint&& paint)
{
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(devicePixelRatio, devicePixelRatio);
    std::forward<Paint>(paint)(painter, size);
    painter.end();
    image.setDevicePixelRatio(devicePixelRatio);
    return QPixmap::fromImage(std::move(image));
}

void paintPicture(QPainter& painter, Picture which, QSize size)
{
    switch (which) {
    case Picture::Board: art::drawBoardBackground(painter, size); return;
    case Picture::EmptyCell: art::drawEmptySlot(painter, size); return;
    case Picture::WellDone: art::drawWellDone(painter, size); return;
    case Picture::CrownIcon: art::drawCrownIcon(painter, size); return;
    case Picture::HandPointer: art::drawHandPointer(painter, size); return;
    case Picture::MakerLogo: art::drawMakerLogo(painter, size); return;
    case Picture::Funnel: art::drawFunnelPicture(painter, size); return;
    }
}

// The crown is drawn in vectors: every size an icon user asks for is painted afresh, as the
// natural picture scaled to that size, so it stays crisp where a scaled bitmap would blur.
// It looks the same in every mode and state: it serves as the window icon only.
class CrownIconEngine final : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        const QSize natural = PictureBook::naturalSize(Picture::CrownIcon);
        const qreal side = std::min(rect.width(), rect.height());
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2);
        painter->scale(side / natural.width(), side / natural.height());
        art::drawCrownIcon(*painter, natural);
        painter->restore();
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        // However large a size is asked for, the icon is no larger than the natural picture
        // at the largest ratio; Qt scales it up from there.
        const QSize natural = PictureBook::naturalSize(Picture::CrownIcon);
        const int side = std::min({size.width(), size.height(),
                                   static_cast<int>(natural.width() * PictureBook::kMaxDevicePixelRatio)});
        if (side <= 0)
            return {};
        // Drawn exactly as the natural picture is for a device pixel ratio, so the icon at the
        // natural size is that very picture.
        QPixmap pixmap = drawn(natural, static_cast<qreal>(side) / natural.width(), art::drawCrownIcon);
        pixmap.setDevicePixelRatio(1.0);
        return pixmap;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        // The sizes desktops usually look for; any other is painted just as well.
        QList<QSize> sizes;
        for (int side : {16, 22, 24, 32, 48, 64, 128, 256})
            sizes.append(QSize(side, side));
        return sizes;
    }

    QString key() const override { return QStringLiteral("PaktaCrown"); }
    QIconEngine* clone() const override { return new CrownIconEngine; }
    bool isNull() override { return false; }
};

}  // namespace

bool PictureBook::canDrawAt(qreal ratio)
{
    return std::isfinite(ratio) && ratio > 0 && ratio <= kMaxDevicePixelRatio;
}

qreal PictureBook::drawableRatio(qreal ratio)
{
    if (!std::isfinite(ratio) || ratio <= 0)
        return 1.0;
    return std::min(ratio, kMaxDevicePixelRatio);
}

PictureBook::PictureBook(qreal devicePixelRatio) : devicePixelRatio_(drawableRatio(devicePixelRatio)) {}

void PictureBook::setDevicePixelRatio(qreal devicePixelRatio)
{
    const qreal drawable = drawableRatio(devicePixelRatio);
    if (drawable == devicePixelRatio_)
        return;
    devicePixelRatio_ = drawable;
    pictures_.fill(std::nullopt);
    faces_.fill(std::nullopt);
}

const QPixmap& PictureBook::picture(Picture which)
{
    std::optional<QPixmap>& slot = pictures_.at(static_cast<std::size_t>(which));
    if (!slot) {
        slot = drawn(naturalSize(which), devicePixelRatio_,
                     [which](QPainter& painter, QSize size) { paintPicture(painter, which, size); });
    }
    return *slot;
}

const QPixmap& PictureBook::tileFace(Domino domino)
{
    Q_ASSERT(domino.isValid());
    std::optional<QPixmap>& slot = faces_.at(static_cast<std::size_t>(domino.setIndex()));
    if (!slot) {
        slot = drawn(tileFaceSize(domino), devicePixelRatio_,
                     [domino](QPainter& painter, QSize size) { art::drawTileFace(painter, domino, size); });
    }
    return *slot;
}

QSize PictureBook::naturalSize(Picture which)
{
    switch (which) {
    case Picture::Board: return {604, 444};
    case Picture::EmptyCell: return kTileFaceSize;
    case Picture::WellDone: return {404, 124};
    case Picture::CrownIcon: return {32, 32};
    case Picture::HandPointer: return {32, 32};
    case Picture::MakerLogo: return {136, 98};
    case Picture::Funnel: return {104, 134};
    }
    return {};
}

QSize PictureBook::tileFaceSize(Domino domino)
{
    // The 0-0 face is one pixel narrower than the others, as it always was.
    return domino == Domino{0, 0} ? kZeroZeroFaceSize : kTileFaceSize;
}

QCursor PictureBook::handPointer()
{
    return QCursor(picture(Picture::HandPointer), kHandPointerHotSpot.x(), kHandPointerHotSpot.y());
}

QIcon PictureBook::crownIcon()
{
    return QIcon(new CrownIconEngine);
}

}  // namespace pakta
