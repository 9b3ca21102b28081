// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtSoundPlayer.h"

#include "platform/DataFiles.h"
#include "platform/RegularFile.h"
#include "platform/WavHeader.h"

#include <QGuiApplication>
#include <QProcess>

#include <csignal>

#include <sys/prctl.h>
#include <unistd.h>

namespace pakta {

QtSoundPlayer::QtSoundPlayer(const DataFiles& files) : files_(files) {}

// No sound outlives the game. SIGKILL cannot be caught or delayed, so a helper that waits on
// the sound server ends at once and is reaped as soon as the kernel has freed it.
QtSoundPlayer::~QtSoundPlayer()
{
    for (QProcess* helper : findChildren<QProcess*>()) {
        helper->kill();
        helper->waitForFinished(1000);
    }
}

void QtSoundPlayer::stopHelper()
{
    // It is reaped, and forgotten, when it has finished.
    if (helper_ != nullptr)
        helper_->kill();
    helper_ = nullptr;
}

void QtSoundPlayer::play(const QString& path)
{
    // Sounds come only from the program's own folder: an unknown folder must not become '/'.
    const QString directory = files_.directory();
    if (directory.isEmpty() || !path.startsWith(directory + QLatin1Char('/')))
        return;
    const std::optional<QByteArray> file = readRegularFile(path, kMaxFileBytes);
    if (!file)
        return;
    const std::optional<WavHeader> header = parseWav(*file);
    if (!header)
        return;

    // A new sound replaces the one still playing.
    stopHelper();
    auto* helper = new QProcess(this);
    helper->setProgram(files_.path(QLatin1String(kHelperName)));
    helper->setArguments({QGuiApplication::applicationDisplayName(), QGuiApplication::desktopFileName()});
    helper->setStandardOutputFile(QProcess::nullDevice());
    helper->setStandardErrorFile(QProcess::nullDevice());
    // The helper dies with the game, whatever ends it; the request is made before the helper
    // runs, so a game that dies while starting it leaves nothing either.
    const pid_t game = ::getpid();
    helper->setChildProcessModifier([game] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != game)
            ::_exit(1);
    });
    // A helper that ends, or never starts, is forgotten; the game stays silent. QProcess keeps
    // no file of its own.
    connect(helper, &QProcess::finished, helper, &QObject::deleteLater);
    connect(helper, &QProcess::errorOccurred, helper, [helper](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            helper->deleteLater();
    });
    helper_ = helper;
    helper->start(QIODevice::WriteOnly);
    // Written as the helper reads it, from the event loop: the game never waits for the pipe.
    helper->write(toPlayableWav(*file, *header));
    helper->closeWriteChannel();
}

}  // namespace pakta
