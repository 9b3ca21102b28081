#include "pictures/Pictures.h"

#include "pictures/Art.h"

#include <QPainter>

namespace pakta {

QSize PictureSize(PictureRef ref)
{
    switch (ref.id) {
    case PictureId::None: return {};
    case PictureId::BoardBackground: return {604, 444};
    case PictureId::CrownIcon: return {32, 32};
    case PictureId::EmptySlot: return {96, 55};
    case PictureId::TileFace: return art::IsZeroZeroFace(ref.store, ref.index) ? QSize(95, 55) : QSize(96, 55);
    case PictureId::WellDone: return {404, 124};
    case PictureId::HandPointer: return {32, 32};
    case PictureId::MakerLogo: return {136, 98};
    case PictureId::Funnel: return {104, 134};
    }
    return {};
}

QPixmap RenderPicture(PictureRef ref, qreal devicePixelRatio)
{
    const QSize size = PictureSize(ref);
    if (size.isEmpty())
        return {};
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    art::Draw(painter, ref, size);
    painter.end();
    return pixmap;
}

QCursor HandPointerCursor(qreal devicePixelRatio)
{
    return QCursor(RenderPicture(PictureRef::Of(PictureId::HandPointer), devicePixelRatio), 12, 9);
}

QIcon CrownIcon()
{
    QIcon icon;
    for (qreal dpr : {1.0, 2.0, 4.0, 8.0})
        icon.addPixmap(RenderPicture(PictureRef::Of(PictureId::CrownIcon), dpr));
    return icon;
}

}  // namespace pakta
