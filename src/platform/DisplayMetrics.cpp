// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DisplayMetrics.h"

#include <cmath>

namespace pakta {

bool isLargeFontsSetting(double dotsPerInch)
{
    if (!std::isfinite(dotsPerInch) || dotsPerInch <= 0)
        return false;
    // Twips per pixel rounded half to even is 12 exactly on [11.5, 12.5]. Comparing the
    // quotient itself needs no conversion to an integer, so no figure can overflow it.
    const double twipsPerPixel = 1440.0 / dotsPerInch;
    return twipsPerPixel >= 11.5 && twipsPerPixel <= 12.5;
}

}  // namespace pakta
