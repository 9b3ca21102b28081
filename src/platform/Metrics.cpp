#include "platform/Services.h"

#include <QApplication>
#include <QMenuBar>

namespace pakta {

PixelRect Metrics::AdjustWindowRect(PixelRect client, FrameStyle style, bool hasMenu) const
{
    const QMargins frame = FrameMargins(style);
    client.left -= frame.left();
    client.top -= frame.top() + (hasMenu ? MenuBarHeight() : 0);
    client.right += frame.right();
    client.bottom += frame.bottom();
    return client;
}

QMargins Metrics::FrameMargins(FrameStyle style) const
{
    // A thin one-pixel frame with a classic caption bar; the window manager draws its own,
    // but every size the program computes goes out through these and back in through them.
    switch (style) {
    case FrameStyle::Caption:
        return {1, 19, 1, 1};
    case FrameStyle::ToolCaption:
        return {1, 16, 1, 1};
    case FrameStyle::None:
        break;
    }
    return {};
}

int Metrics::MenuBarHeight() const
{
    static const int height = [] {
        if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
            return 19;
        QMenuBar bar;
        bar.addMenu(QStringLiteral("&File"));
        return bar.sizeHint().height();
    }();
    return height;
}

}  // namespace pakta
