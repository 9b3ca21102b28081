// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pakta {

// Where the files the program reads at run time (help texts, example picture, applause) live.
class DataFiles {
public:
    virtual ~DataFiles() = default;
    // The folder that holds them, without a trailing '/': "rules.txt", "SOUND/example.gif"...
    // are found below it.
    virtual QString directory() const = 0;
    QString path(const QString& relative) const { return directory() + QLatin1Char('/') + relative; }
};

}  // namespace pakta
