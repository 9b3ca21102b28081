// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtDisplayMetrics.h"

#include <QGuiApplication>
#include <QScreen>

namespace pakta {

double QtDisplayMetrics::desktopDotsPerInch() const
{
    // Qt 6 keeps the logical dpi at its base (96) and scales through the device pixel ratio;
    // the desktop's own setting is the product of the two.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return 96;
    return screen->logicalDotsPerInchX() * screen->devicePixelRatio();
}

}  // namespace pakta
