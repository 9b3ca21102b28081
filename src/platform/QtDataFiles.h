// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/DataFiles.h"

namespace pakta {

// The program's files live beside the program itself, in the build and once installed.
class QtDataFiles : public DataFiles {
public:
    QString directory() const override;
};

}  // namespace pakta
