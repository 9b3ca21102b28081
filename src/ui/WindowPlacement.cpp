// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowPlacement.h"

#include <QEvent>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace pakta {

namespace {

const char kFrameCentringName[] = "frame-centring";

// Watches a window until the window manager's frame around it is known, then centres the
// window with that frame and goes. The frame may come without the window moving (the frame is
// built around it where it stands), so every paint looks too. A window manager that draws no
// frame leaves it waiting harmlessly: the window is then already centred.
class FrameCentring : public QObject {
public:
    explicit FrameCentring(QWidget& window)
        : QObject(&window), window_(window)
    {
        setObjectName(QLatin1String(kFrameCentringName));
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (watched == &window_ && (type == QEvent::Show || type == QEvent::Move || type == QEvent::Paint)) {
            const QWindow* handle = window_.windowHandle();
            const QMargins frame = handle && window_.isVisible() ? handle->frameMargins() : QMargins();
            if (!frame.isNull()) {
                window_.removeEventFilter(this);
                // Not from inside a paint: once the event has been handled.
                QMetaObject::invokeMethod(
                    this,
                    [this, frame] {
                        centreWithFrame(window_, frame);
                        deleteLater();
                    },
                    Qt::QueuedConnection);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window_;
};

}  // namespace

void centreWithFrame(QWidget& window, QMargins frame)
{
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize outer = window.size().grownBy(frame);
    const QPoint client(area.x() + (area.width() - outer.width()) / 2 + frame.left(),
                        area.y() + (area.height() - outer.height()) / 2 + frame.top());
    window.setGeometry(QRect(client, window.size()));
}

void centreOnScreen(QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    const QMargins frame = handle && window.isVisible() ? handle->frameMargins() : QMargins();
    centreWithFrame(window, frame);
    if (frame.isNull() && !window.findChild<QObject*>(QLatin1String(kFrameCentringName), Qt::FindDirectChildrenOnly))
        new FrameCentring(window);
}

QIcon noIcon()
{
    QPixmap clear(16, 16);
    clear.fill(Qt::transparent);
    return QIcon(clear);
}

}  // namespace pakta
