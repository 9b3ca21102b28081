// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace pakta {

// True when `path` names a regular file (after following links). Anything else (a named pipe,
// a device, a directory) could block or never end when opened, so the program reads only these.
bool isRegularFile(const QString& path);

// The whole content of the regular file at `path`, or nothing when it is missing, not a regular
// file, larger than `maxBytes` or unreadable.
std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes);

// The first bytes of a regular file that may be longer than the program shows of it.
struct RegularFileStart {
    QByteArray bytes;  // at most the `maxBytes` asked for
    qint64 size = 0;   // the whole file's size
};

// The first `maxBytes` of the regular file at `path` and its whole size, or nothing when it is
// missing, not a regular file or unreadable.
std::optional<RegularFileStart> readRegularFileStart(const QString& path, qint64 maxBytes);

}  // namespace pakta
