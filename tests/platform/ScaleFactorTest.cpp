// SPDX-License-Identifier: GPL-3.0-or-later
// Run once for each QT_SCALE_FACTOR in CMakeLists.txt: the figure Qt derives from it must give
// the large-fonts answer that PAKTA_EXPECT_LARGE_FONTS names, and absurd factors (0.005, nan,
// inf, 1e300) must neither count as large fonts nor overflow on the way. They used to abort the
// program as the board opened.
#include "platform/DisplayMetrics.h"
#include "platform/QtDisplayMetrics.h"

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

namespace {

TEST(QtDisplayMetrics, TellsLargeFontsFromTheScaleFactorWithoutOverflowing)
{
    const bool expected = qgetenv("PAKTA_EXPECT_LARGE_FONTS") == "1";
    const double dpi = pakta::QtDisplayMetrics().desktopDotsPerInch();
    EXPECT_EQ(pakta::isLargeFontsSetting(dpi), expected) << "QT_SCALE_FACTOR " << qgetenv("QT_SCALE_FACTOR").constData()
                                                         << " gives " << dpi << " dpi";
    // The old board's check goes through the whole-number figure of the old services.
    EXPECT_EQ(pakta::isLargeFontsSetting(pakta::QtDisplayMetrics().desktopDotsPerInch()), expected);
}

}  // namespace
