// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowPlacement.h"

#include <QBasicTimer>
#include <QEvent>
#include <QTimerEvent>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace pakta {

namespace {

const char kFrameCentringName[] = "frame-centring";

// Watches a window until the window manager's frame around it is known, then centres the
// window with that frame and goes. The frame may come without the window moving (the frame is
// built around it where it stands) and after the window's first paint (fluxbox), so besides
// moves and paints it looks a few times in the first seconds after the window is shown. A
// window manager that draws no frame leaves the window as it is: it is then already centred.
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
            if (type == QEvent::Show && !timer_.isActive())
                timer_.start(kLookEveryMs, this);
            lookForFrame();
        }
        return QObject::eventFilter(watched, event);
    }

    void timerEvent(QTimerEvent* event) override
    {
        if (event->timerId() != timer_.timerId())
            return;
        if (++looks_ >= kLooks)
            timer_.stop();
        lookForFrame();
    }

private:
    static constexpr int kLookEveryMs = 50;
    static constexpr int kLooks = 60;

    void lookForFrame()
    {
        const QWindow* handle = window_.windowHandle();
        const QMargins frame = handle && window_.isVisible() ? handle->frameMargins() : QMargins();
        if (frame.isNull() || done_)
            return;
        done_ = true;
        timer_.stop();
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

    QWidget& window_;
    QBasicTimer timer_;
    int looks_ = 0;
    bool done_ = false;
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
