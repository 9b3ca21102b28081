// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/DataFiles.h"

#include <QByteArray>

#include <optional>

namespace pakta {

// The program's files live beside the program itself, in the build and once installed.
class QtDataFiles : public DataFiles {
public:
    // Finds the program's folder once. When it cannot be named exactly, the program goes on
    // without its files and says so on standard error.
    QtDataFiles();

    QString directory() const override { return directory_; }

    // The folder of the program file the system names `executable` (its bytes, absolute), or
    // nothing when that name is not absolute or has no text that names exactly those bytes
    // (a folder name that is not valid in the system's encoding).
    static std::optional<QString> folderOf(const QByteArray& executable);

private:
    QString directory_;
};

}  // namespace pakta
