// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SoundPlayer.h"

#include <QString>

#include <memory>

class QPluginLoader;

namespace pakta {

class SoundBackend;

// Plays WAV files through the sound plugin, which is loaded the first time a sound is worth
// playing: a game that is never won never loads the audio library. Silent whenever the file is
// not a small regular file holding a sound parseWav() accepts, or the plugin cannot be loaded.
class QtSoundPlayer : public SoundPlayer {
public:
    // Applause files are a few seconds long; anything far larger is not ours.
    static constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;
    // The plugin's base name; QPluginLoader adds the platform's prefix and suffix.
    static constexpr const char* kPluginName = "pakta_sound_qtmultimedia";

    // Looks for the plugin in plugins/ below the program's directory.
    QtSoundPlayer();
    explicit QtSoundPlayer(QString pluginDirectory);
    ~QtSoundPlayer() override;
    QtSoundPlayer(const QtSoundPlayer&) = delete;
    QtSoundPlayer& operator=(const QtSoundPlayer&) = delete;

    void play(const QString& path) override;

    // True once the plugin has been loaded.
    bool isBackendLoaded() const { return backend_ != nullptr; }

private:
    SoundBackend* backend();

    QString pluginDirectory_;
    std::unique_ptr<QPluginLoader> loader_;
    SoundBackend* backend_ = nullptr;
    bool loadFailed_ = false;
};

}  // namespace pakta
