// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace pakta {

// The program reads only regular files (after following links): anything else (a named pipe,
// a device, a directory) could block or never end when opened. Each read below opens once and
// checks what it opened, so nothing swapped in after a check can block it.

// The whole content of the regular file at `path`, or nothing when it is missing, not a regular
// file, larger than `maxBytes` or unreadable.
std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes);

// The first bytes of a regular file that may be longer than the program shows of it.
struct RegularFileStart {
    QByteArray bytes;  // at most the `maxBytes` asked for
    // The whole file's size; nothing when the file holds more than `maxBytes` and more than the
    // system says it holds (a /proc file says 0, a growing file less than it has), so that only
    // "longer than `maxBytes`" is known.
    std::optional<qint64> size;
};

// The first `maxBytes` of the regular file at `path` and its whole size, or nothing when it is
// missing, not a regular file or unreadable. Caps hold by what is read, never by the size the
// system reports.
std::optional<RegularFileStart> readRegularFileStart(const QString& path, qint64 maxBytes);

}  // namespace pakta
