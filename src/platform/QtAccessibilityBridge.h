// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/AccessibilityBridge.h"

namespace pakta {

// Qt's own bridge to assistive technology.
class QtAccessibilityBridge : public AccessibilityBridge {
public:
    void notify(QAccessibleEvent& event) override;
};

}  // namespace pakta
