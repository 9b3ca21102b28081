// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pakta {

// Where the files the program reads at run time (help texts, example picture, applause, sound
// helper) live.
class DataFiles {
public:
    virtual ~DataFiles() = default;
    // The folder that holds them, without a trailing '/': "rules.txt", "SOUND/example.gif"...
    // are found below it. Empty when the program's folder is not known.
    virtual QString directory() const = 0;
    // The file's full path; empty when the folder is not known, so that nothing is ever looked
    // for in '/' or the working folder instead.
    QString path(const QString& relative) const
    {
        const QString dir = directory();
        if (dir.isEmpty())
            return {};
        return dir + QLatin1Char('/') + relative;
    }
};

}  // namespace pakta
