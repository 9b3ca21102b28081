#pragma once

#include <cmath>

namespace pakta {

constexpr int kTwipsPerInch = 1440;

// Whole pixels for a twip value at a density, as the window system rounds it.
inline int TwipsToPixels(double twips, int pixelsPerInch)
{
    return static_cast<int>(std::lround(twips * pixelsPerInch / kTwipsPerInch));
}

// Twips for a pixel count: 1440 / dpi * pixels in double precision, kept as single precision.
inline float PixelsToTwips(double pixels, int pixelsPerInch)
{
    return static_cast<float>(static_cast<double>(kTwipsPerInch) / pixelsPerInch * pixels);
}

}  // namespace pakta
