// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DisplayMetrics.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct LargeFontsCase {
    double dotsPerInch;
    bool largeFonts;
};

// The board refuses exactly the settings whose 1440 / dpi rounds (half to even) to 12, and no
// unusable figure may count as such a setting or overflow on the way.
TEST(LargeFontsSetting, RefusesOnlySettingsThatRoundToTwelveTwipsAPixel)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    const LargeFontsCase cases[] = {
        {96, false},      {115, false},  {115.19, false}, {115.2, true}, {116, true},  {120, true},
        {125, true},      {125.21, true}, {125.3, false}, {126, false},  {144, false}, {0, false},
        {-96, false},     {-120, false}, {nan, false},    {inf, false},  {-inf, false}, {1e300, false},
        {1e-300, false},  {0.48, false}, {std::numeric_limits<double>::denorm_min(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pakta::isLargeFontsSetting(c.dotsPerInch), c.largeFonts) << "dpi " << c.dotsPerInch;
}

}  // namespace
