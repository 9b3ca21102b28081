// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/UrlOpener.h"

namespace pakta {

// Opens web addresses through QDesktopServices.
class QtUrlOpener : public UrlOpener {
public:
    bool openUrl(const QUrl& url) override;
};

}  // namespace pakta
