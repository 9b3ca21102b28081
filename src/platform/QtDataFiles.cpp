// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtDataFiles.h"

#include <QCoreApplication>

namespace pakta {

QString QtDataFiles::directory() const
{
    // Qt resolves the executable's real path, so a symlink to the program finds the files too.
    return QCoreApplication::applicationDirPath();
}

}  // namespace pakta
