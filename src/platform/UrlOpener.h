// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>

namespace pakta {

// Hands web addresses to the desktop's browser.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False when the desktop could not be asked to open it.
    virtual bool openUrl(const QUrl& url) = 0;
};

}  // namespace pakta
