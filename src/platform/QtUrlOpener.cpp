// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtUrlOpener.h"

#include <QDesktopServices>

namespace pakta {

bool QtUrlOpener::openUrl(const QUrl& url)
{
    // Passes Qt's answer through: false when the desktop could not open it.
    return QDesktopServices::openUrl(url);
}

}  // namespace pakta
