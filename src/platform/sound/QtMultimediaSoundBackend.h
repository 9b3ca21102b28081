// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SoundBackend.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QSoundEffect;
class QTemporaryFile;

namespace pakta {

// Plays sounds with Qt Multimedia's QSoundEffect. Lives in a plugin of its own so that the
// program maps Qt Multimedia only once a sound plays.
class QtMultimediaSoundBackend : public QObject, public SoundBackend {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PAKTA_SOUND_BACKEND_IID)
    Q_INTERFACES(pakta::SoundBackend)

public:
    QtMultimediaSoundBackend();
    ~QtMultimediaSoundBackend() override;

    void play(const QByteArray& wav) override;

private:
    // Owned by the application object: Qt deletes plugin instances only after the application
    // is gone, and a sound effect destroyed that late crashes in Qt Multimedia's teardown.
    QPointer<QSoundEffect> effect_;
    // QSoundEffect reads only from a URL; it gets a private copy of the bytes that were checked,
    // so a file swapped after the check is never what plays.
    std::unique_ptr<QTemporaryFile> playing_;
};

}  // namespace pakta
