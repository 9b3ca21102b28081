// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SoundPlayer.h"

#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>

namespace pakta {

class DataFiles;

// Plays WAV files through the helper program pakta-sound in the program's folder, started
// for each sound and never waited for: a sound server that is stopped or never answers holds up
// only the helper, and the game links no audio library at all. Silent whenever the file is not a
// small regular file in the program's folder holding a sound parseWav() accepts, or the helper
// cannot be started.
class QtSoundPlayer : public QObject, public SoundPlayer {
    Q_OBJECT

public:
    // Applause files are a few seconds long; anything far larger is not ours.
    static constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;
    static constexpr const char* kHelperName = "pakta-sound";

    // Sounds and the helper are taken from `files`, which must outlive the player.
    explicit QtSoundPlayer(const DataFiles& files);
    // Ends the helper still playing: no sound outlives the game.
    ~QtSoundPlayer() override;
    QtSoundPlayer(const QtSoundPlayer&) = delete;
    QtSoundPlayer& operator=(const QtSoundPlayer&) = delete;

    void play(const QString& path) override;

    // The helper started for the latest sound, while it runs.
    QProcess* helper() const { return helper_; }

private:
    void stopHelper();

    const DataFiles& files_;
    QPointer<QProcess> helper_;
};

}  // namespace pakta
