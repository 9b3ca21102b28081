// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

class QWidget;

namespace pakta {

// Moves a window, frame and caption included, to the middle of its screen.
void centreOnScreen(QWidget& window);

// The icon of a window that shows none: fully transparent, so that the window manager has no
// reason to fall back on the program's icon or a generic one.
QIcon noIcon();

}  // namespace pakta
