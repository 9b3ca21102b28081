// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PressedAction.h"

#include <QApplication>
#include <QWidget>

#include <utility>

namespace pakta {

namespace {

bool takesInput(const QWidget& window)
{
    const QWidget* modal = QApplication::activeModalWidget();
    // The window takes input in two cases: no modal widget is active and the window is not modal,
    // or the window is itself the active modal widget.
    return modal == (window.isModal() ? &window : nullptr);
}

}  // namespace

void runPressedAction(QWidget& window, std::function<void()> action)
{
    if (!takesInput(window))
        return;
    // The action is queued, so it runs after the caller returns. It is checked again at run time
    // because a modal window may have opened in between.
    QMetaObject::invokeMethod(
        &window,
        [&window, action = std::move(action)] {
            if (takesInput(window))
                action();
        },
        Qt::QueuedConnection);
}

}  // namespace pakta
