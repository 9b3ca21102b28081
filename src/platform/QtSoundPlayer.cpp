// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtSoundPlayer.h"

#include "platform/RegularFile.h"
#include "platform/SoundBackend.h"
#include "platform/WavHeader.h"

#include <QCoreApplication>
#include <QPluginLoader>

namespace pakta {

// In a folder of its own below the program: a shared object straight in a lib folder would make
// the Debian package run ldconfig for a plugin that no one links.
QtSoundPlayer::QtSoundPlayer() : QtSoundPlayer(QCoreApplication::applicationDirPath() + QLatin1String("/plugins")) {}

QtSoundPlayer::QtSoundPlayer(QString pluginDirectory) : pluginDirectory_(std::move(pluginDirectory)) {}

// The plugin stays loaded until the program ends: Qt's audio threads may still run in it.
QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::play(const QString& path)
{
    const std::optional<QByteArray> file = readRegularFile(path, kMaxFileBytes);
    if (!file || !parseWav(*file))
        return;
    if (SoundBackend* sound = backend())
        sound->play(*file);
}

SoundBackend* QtSoundPlayer::backend()
{
    if (backend_ != nullptr || loadFailed_)
        return backend_;
    // No folder, no plugin: never one looked for in '/' or on the library path.
    if (pluginDirectory_.isEmpty()) {
        loadFailed_ = true;
        return nullptr;
    }
    loader_ = std::make_unique<QPluginLoader>(pluginDirectory_ + QLatin1Char('/') + QLatin1String(kPluginName));
    backend_ = qobject_cast<SoundBackend*>(loader_->instance());
    // A missing or broken plugin leaves the game silent, and is tried only once.
    loadFailed_ = backend_ == nullptr;
    return backend_;
}

}  // namespace pakta
