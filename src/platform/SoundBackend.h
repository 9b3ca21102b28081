// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>

namespace pakta {

// What a sound plugin offers. The plugin carries the audio library, so that the program loads it
// only when a sound first plays. It gets whole WAV files that parseWav() has already accepted.
class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    // Starts playing `wav` and returns at once; a new sound replaces the one still playing.
    virtual void play(const QByteArray& wav) = 0;
};

}  // namespace pakta

#define PAKTA_SOUND_BACKEND_IID "org.example.pakta.SoundBackend/1.0"
Q_DECLARE_INTERFACE(pakta::SoundBackend, PAKTA_SOUND_BACKEND_IID)
