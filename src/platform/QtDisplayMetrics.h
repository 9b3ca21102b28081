// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/DisplayMetrics.h"

namespace pakta {

// The primary screen's setting as Qt reports it.
class QtDisplayMetrics : public DisplayMetrics {
public:
    double desktopDotsPerInch() const override;
};

}  // namespace pakta
