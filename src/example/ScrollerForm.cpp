#include "example/ScrollerForm.h"

#include "forms/Controls.h"
#include "forms/Definitions.h"
#include "game/Int16Math.h"
#include "platform/RegularFile.h"
#include "platform/Services.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

namespace pakta {

namespace {

// Far above any picture worth showing at 16 megapixels; a cap, so that the file is never read
// whole if it is something else entirely.
constexpr qint64 kMaxPictureFileBytes = 64 * 1024 * 1024;

}  // namespace

ScrollerForm::ScrollerForm()
    : Form(ScrollerForm_Definition()),
      outer_(PictureBoxControl(QStringLiteral("picOuter"))),
      inner_(PictureBoxControl(QStringLiteral("picInner"))),
      bar_(ScrollBarControl(QStringLiteral("vbarScroller")))
{
    connect(bar_, &VScrollBar::Change, this, &ScrollerForm::vbarScroller_Change);
    connect(bar_, &VScrollBar::Scroll, this, &ScrollerForm::vbarScroller_Scroll);
}

QString ScrollerForm::ExamplePicturePath()
{
    return services().files->ProgramDirectory() + QStringLiteral("/SOUND") + QStringLiteral("/") +
           QStringLiteral("example.gif");
}

QPixmap ScrollerForm::LoadExamplePicture(const QString& path)
{
    // The header's size is checked before anything is decoded, so a file that claims a
    // huge picture costs nothing; the reader's own limit backs that up for formats that
    // cannot tell their size in advance.
    // Read through the non-blocking regular-file reader: a named pipe at the path must not hang.
    std::optional<QByteArray> bytes = readRegularFile(path, kMaxPictureFileBytes);
    if (!bytes)
        return {};
    QBuffer buffer(&*bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(static_cast<int>(kMaxPicturePixels * 4 / (1024 * 1024)));
    const QSize size = reader.size();
    if (size.isValid() && static_cast<qint64>(size.width()) * size.height() > kMaxPicturePixels)
        return {};
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    return QPixmap::fromImage(image);
}

void ScrollerForm::Form_Load()
{
    CentreOnScreen();
    SetScaleModePixels();
    if (IsMinimized())
        return;

    const QPixmap picture = LoadExamplePicture(ExamplePicturePath());
    if (picture.isNull()) {
        // A missing or unreadable picture leaves an empty frame: nothing to scroll.
        inner_->SetPicture({});
        inner_->resize(0, 0);
    } else {
        inner_->SetPicture(picture);
    }

    const int needed = outer_->BorderThickness() + inner_->height();
    int width = ScaleWidth();
    const int height = ScaleHeight();
    const bool scroll = needed > height;
    if (scroll)
        width -= bar_->width();
    outer_->setGeometry(0, 0, width, height);
    if (scroll) {
        bar_->setGeometry(width, 0, bar_->width(), ScaleHeight());
        bar_->setVisible(true);
    } else {
        bar_->setVisible(false);
    }
    InitScrollRange();
}

void ScrollerForm::InitScrollRange()
{
    const int frame = outer_->ScaleHeight();
    bar_->SetMin(0);
    // Negative for a picture taller than the frame: the thumb going down lowers the value.
    // A picture too tall for the 16-bit range scrolls as far as the range reaches.
    const int max = std::max(frame - inner_->height(), static_cast<int>(std::numeric_limits<std::int16_t>::min()));
    bar_->SetMax(static_cast<std::int16_t>(max));
    bar_->SetLargeChange(RoundToInt16(frame));
    bar_->SetSmallChange(RoundToInt16(frame / 5.0));
}

void ScrollerForm::vbarScroller_Change()
{
    inner_->move(0, bar_->Value());
}

void ScrollerForm::vbarScroller_Scroll()
{
    inner_->move(0, bar_->Value());
}

}  // namespace pakta
