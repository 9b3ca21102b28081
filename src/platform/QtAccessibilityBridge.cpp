// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtAccessibilityBridge.h"

#include <QAccessible>

namespace pakta {

void QtAccessibilityBridge::notify(QAccessibleEvent& event)
{
    // Qt passes the event on to the platform's assistive technology interface, when one is active.
    QAccessible::updateAccessibility(&event);
}

}  // namespace pakta
