// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scratch.h"
#include "Targets.h"

#include "support/FakeSystemServices.h"
#include "ui/ExampleViewer.h"

#include <QFrame>
#include <QLabel>
#include <QScrollBar>

namespace pakta::fuzz {

void ExamplePicture(const std::uint8_t* data, std::size_t size)
{
    // The file goes where the viewer reads its picture, so the loader and the viewer both see the
    // same bytes.
    const QString path = WriteScratchFile(QStringLiteral("SOUND/example.gif"), data, size);
    const QImage picture = ExampleViewer::loadPicture(path);
    if (!picture.isNull()) {
        // The product is taken in 64 bits, so width times height cannot overflow int before the
        // comparison.
        Require(static_cast<qint64>(picture.width()) * picture.height() <= ExampleViewer::maxPicturePixels,
                "no picture over the pixel cap is decoded");
    }

    // The viewer opening on the same file: the picture at full size, or an empty frame.
    testing::FakeSystemServices fake;
    // Pointing the fake file service at the scratch folder makes the viewer open the file just
    // written.
    fake.files.dir = ScratchDir().path();
    ExampleViewer viewer(fake.services, nullptr);
    const QLabel* shown = viewer.picture();
    const QScrollBar* bar = viewer.scrollBar();
    Require(shown->size() == (picture.isNull() ? QSize(0, 0) : picture.size()),
            "the picture is shown at its own size, an unreadable one as an empty frame");
    const int frameHeight = viewer.frame()->contentsRect().height();
    const bool scrolls = shown->height() > frameHeight;
    Require(bar->isVisibleTo(&viewer) == scrolls, "a scroll bar exactly when the picture is taller than the frame");
    Require(bar->value() == 0 && shown->pos() == QPoint(0, 0), "the picture starts at its top");
    // Example: a 1000-pixel-high picture in a 300-pixel frame gives a maximum of 700; however tall
    // the picture, the maximum never goes past 32768.
    Require(bar->maximum() == (scrolls ? std::min(shown->height() - frameHeight, 32768) : 0),
            "the bar reaches the picture's end, or the end of the classic range");
    Require(fake.messages.shown.empty(), "reading the picture shows no message");
}

}  // namespace pakta::fuzz
