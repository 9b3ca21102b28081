// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Announcer.h"

#include "platform/AccessibilityBridge.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace pakta {

namespace {

// Long enough for Orca to work through the changes of a whole deal on a busy machine, short
// enough to be heard as the answer to the key.
constexpr int kSoonMs = 400;

QAccessibleInterface* announcerFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("pakta::Announcer") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

}  // namespace

Announcer::Announcer(AccessibilityBridge& accessibility, QWidget* parent)
    : QWidget(parent), accessibility_(accessibility)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(announcerFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    // Never shown, so that opening its window does not read out an empty notification; the
    // messages are told as shown all the same.
    hide();
    soon_.setSingleShot(true);
    soon_.setInterval(kSoonMs);
    connect(&soon_, &QTimer::timeout, this, &Announcer::tellShown);
}

void Announcer::record(const QString& text)
{
    setAccessibleName(text);
}

void Announcer::announce(const QString& text)
{
    record(text);
    tellShown();
}

void Announcer::announceSoon(const QString& text)
{
    record(text);
    soon_.start();
}

void Announcer::tellShown()
{
    soon_.stop();
    // Qt's bridge turns this into "showing" on the notification, which is what gets it read.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    accessibility_.notify(shown);
}

}  // namespace pakta
