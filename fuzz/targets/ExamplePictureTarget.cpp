#include "Scratch.h"
#include "Targets.h"

#include "example/ScrollerForm.h"
#include "forms/Controls.h"
#include "support/FakeServices.h"

namespace pakta::fuzz {

void ExamplePicture(const std::uint8_t* data, std::size_t size)
{
    const QString path = WriteScratchFile(QStringLiteral("SOUND/example.gif"), data, size);
    const QPixmap picture = ScrollerForm::LoadExamplePicture(path);
    if (!picture.isNull()) {
        Require(static_cast<qint64>(picture.width()) * picture.height() <= ScrollerForm::kMaxPicturePixels,
                "no picture over the pixel cap is decoded");
    }

    // The viewer opening on the same file: the picture at full size, or an empty frame.
    testing::FakeServices fake;
    fake.files.dir = ScratchDir().path();
    const auto viewer = LoadForm<ScrollerForm>();
    const PictureBox* inner = viewer->PictureBoxControl(QStringLiteral("picInner"));
    const PictureBox* outer = viewer->PictureBoxControl(QStringLiteral("picOuter"));
    const VScrollBar* bar = viewer->ScrollBarControl(QStringLiteral("vbarScroller"));
    Require(inner->size() == (picture.isNull() ? QSize(0, 0) : picture.size()),
            "the picture is shown at its own size, an unreadable one as an empty frame");
    const bool scrolls = outer->BorderThickness() + inner->height() > viewer->ScaleHeight();
    Require(bar->isVisibleTo(viewer.get()) == scrolls, "a scroll bar exactly when the picture is taller than the frame");
    Require(bar->Min() == 0 && bar->Value() == 0 && inner->pos() == QPoint(0, 0), "the picture starts at its top");
    Require(scrolls ? bar->Max() < 0 : bar->Max() >= 0, "the range runs down to a negative maximum when it scrolls");
    viewer->Unload();
}

}  // namespace pakta::fuzz
