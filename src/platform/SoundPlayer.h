// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pakta {

// Plays short sound files in the background.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Starts playing the WAV file at `path` and returns at once; stays silent when the file is
    // missing or is not a sound it can safely play.
    virtual void play(const QString& path) = 0;
};

}  // namespace pakta
