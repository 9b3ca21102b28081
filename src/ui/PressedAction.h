// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

namespace pakta {

// Runs what assistive technology pressed on `window` (a slot, a menu entry, the help link) once
// the caller has returned, so that a dialog the action opens never holds up the caller's call;
// and only while no modal window stands over `window`, both when pressed and when it comes to
// run. A modal dialog's own presses run while it is the modal window.
void runPressedAction(QWidget& window, std::function<void()> action);

}  // namespace pakta
