// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtMultimediaSoundBackend.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDir>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTemporaryFile>
#include <QUrl>

namespace pakta {

QtMultimediaSoundBackend::QtMultimediaSoundBackend() = default;

QtMultimediaSoundBackend::~QtMultimediaSoundBackend() = default;

void QtMultimediaSoundBackend::play(const QByteArray& wav)
{
    // With no output device QSoundEffect reports that it plays and plays nothing.
    if (QMediaDevices::audioOutputs().isEmpty())
        return;
    auto copy = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/pakta-sound-XXXXXX.wav"));
    if (!copy->open() || copy->write(wav) != wav.size() || !copy->flush())
        return;
    if (effect_ == nullptr)
        effect_ = new QSoundEffect(QCoreApplication::instance());
    // One effect: a new sound replaces the one still playing.
    effect_->stop();
    effect_->setSource(QUrl::fromLocalFile(copy->fileName()));
    effect_->play();
    playing_ = std::move(copy);
}

}  // namespace pakta
