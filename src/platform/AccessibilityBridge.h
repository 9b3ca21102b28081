// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAccessibleEvent;

namespace pakta {

// Tells assistive technology (AT-SPI on Linux) what changed. A service so that tests can read
// what was told even on the offscreen platform, which has no bridge.
class AccessibilityBridge {
public:
    virtual ~AccessibilityBridge() = default;
    virtual void notify(QAccessibleEvent& event) = 0;
};

}  // namespace pakta
