// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QMargins>

class QWidget;

namespace pakta {

// Moves a window so that its whole frame, caption included, lies in the middle of its screen.
// The frame is known only once the window manager has framed the window: until then the
// window is centred by its client area, and it is centred again, once, when the frame appears.
void centreOnScreen(QWidget& window);

// Puts the window's client area where a frame of the given margins around it is centred.
void centreWithFrame(QWidget& window, QMargins frame);

// The icon of a window that shows none: fully transparent, so that the window manager has no
// reason to fall back on the program's icon or a generic one.
QIcon noIcon();

}  // namespace pakta
