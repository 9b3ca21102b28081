#include "pictures/Pictures.h"

#include "pictures/Art.h"

#include <QImage>
#include <QMutex>
#include <QPainter>

#include <map>
#include <tuple>

namespace pakta {

namespace {

QImage Draw(PictureRef ref, QSize size, qreal devicePixelRatio)
{
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    art::Draw(painter, ref, size);
    painter.end();
    return image;
}

// Lettering and the ship take milliseconds to draw, and windows are loaded afresh at every
// opening, so each picture is drawn once per ratio and kept.
QImage CachedDrawing(PictureRef ref, QSize size, qreal devicePixelRatio)
{
    using Key = std::tuple<PictureId, std::int16_t, std::int16_t, qreal>;
    static QMutex mutex;
    static std::map<Key, QImage> drawings;
    const QMutexLocker lock(&mutex);
    // Every filler shows the 0-0 face: one drawing serves them all.
    if (ref.id == PictureId::TileFace && art::IsZeroZeroFace(ref.store, ref.index))
        ref = PictureRef::StoreMember(1, 0);
    const Key key{ref.id, ref.store, ref.index, devicePixelRatio};
    auto it = drawings.find(key);
    if (it == drawings.end())
        it = drawings.emplace(key, Draw(ref, size, devicePixelRatio)).first;
    return it->second;
}

}  // namespace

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
    // A new pixmap at every call: controls compare pictures by identity (an empty cell holds the
    // very picture of img_blank), so no two renderings may share one.
    return QPixmap::fromImage(CachedDrawing(ref, size, devicePixelRatio));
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
