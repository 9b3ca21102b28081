// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MenuAltGuard.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>

namespace pakta {

namespace {

bool isAltKey(const QEvent* event)
{
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Alt || key == Qt::Key_AltGr || key == Qt::Key_Meta;
}

}  // namespace

MenuAltGuard::MenuAltGuard(QObject* parent)
    : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

MenuAltGuard::~MenuAltGuard()
{
    if (auto* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool MenuAltGuard::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Sent straight from the window system before any key press, never held back: the
        // moment the player pressed the key.
        if (event->spontaneous() && isAltKey(event))
            lastAltPress_ = ++tick_;
        break;
    case QEvent::Show:
        if (qobject_cast<QMenu*>(watched) != nullptr)
            lastMenuShown_ = ++tick_;
        break;
    case QEvent::KeyPress:
        // A press the window system delivered itself is never late.
        if (!event->spontaneous() && isAltKey(event) && qobject_cast<QMenu*>(watched) != nullptr &&
            lastMenuShown_ > lastAltPress_)
            return true;
        break;
    default:
        break;
    }
    return false;
}

}  // namespace pakta
