// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace pakta {

// What the program needs to know of the screen.
class DisplayMetrics {
public:
    virtual ~DisplayMetrics() = default;
    // Pixels per inch that the desktop is set to: 96 at 100 %, 120 at 125 %, 144 at 150 %.
    // Under Qt this is the logical dpi times the device pixel ratio.
    virtual double desktopDotsPerInch() const = 0;
};

// The desktop is set to "large fonts" (116 to 125 pixels per inch), which the board refuses.
// A figure that is not a usable number (zero, negative, infinite, not a number) is not large
// fonts: no setting may keep the game from starting.
bool isLargeFontsSetting(double dotsPerInch);

}  // namespace pakta
