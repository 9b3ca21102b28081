// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtSoundPlayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

namespace {

using pakta::QtSoundPlayer;

const QString kApplause = QStringLiteral(PAKTA_DATA_DIR "/SOUND/APPLAUS.WAV");

bool multimediaIsMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Multimedia");
}

QByteArray applause()
{
    QFile file(kApplause);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(content), content.size());
}

// The applause with its sample rate (and byte rate) rewritten: 40 Hz made Qt Multimedia divide
// by zero as the win dialog opened.
QByteArray applauseAt(std::uint32_t rate)
{
    QByteArray wav = applause();
    const std::uint32_t byteRate = rate * 4;
    for (int i = 0; i < 4; ++i) {
        wav[24 + i] = static_cast<char>((rate >> (8 * i)) & 0xFF);
        wav[28 + i] = static_cast<char>((byteRate >> (8 * i)) & 0xFF);
    }
    return wav;
}

struct Unplayable {
    const char* name;
    std::function<void(const QString& path)> make;
};

// Qt Multimedia is big and talks to the audio server as it loads: a game that is never won must
// never load it, and no file that is not a sound may make it load either.
TEST(QtSoundPlayer, LoadsTheAudioLibraryOnlyForASoundItPlays)
{
    if (multimediaIsMapped())
        GTEST_SKIP() << "an earlier test in this process has loaded Qt Multimedia already";
    QtSoundPlayer player(QStringLiteral(PAKTA_PLUGIN_DIR));
    EXPECT_FALSE(multimediaIsMapped());

    const Unplayable files[] = {
        {"missing", [](const QString&) {}},
        {"directory", [](const QString& p) { ASSERT_TRUE(QDir().mkdir(p)); }},
        {"named pipe", [](const QString& p) { ASSERT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0600), 0); }},
        {"text", [](const QString& p) { write(p, "not a sound"); }},
        {"rate 40 Hz", [](const QString& p) { write(p, applauseAt(40)); }},
        {"rate 0", [](const QString& p) { write(p, applauseAt(0)); }},
        {"over the size cap",
         [](const QString& p) {
             write(p, applause());
             QFile file(p);
             ASSERT_TRUE(file.resize(QtSoundPlayer::kMaxFileBytes + 1));  // a sparse tail
         }},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("APPLAUS.WAV"));
        f.make(path);
        player.play(path);
        EXPECT_FALSE(player.isBackendLoaded());
        EXPECT_FALSE(multimediaIsMapped());
    }

    player.play(kApplause);
    EXPECT_TRUE(player.isBackendLoaded());
    EXPECT_TRUE(multimediaIsMapped());
    player.play(kApplause);  // a second applause replaces the first
}

TEST(QtSoundPlayer, StaysSilentWithoutItsPlugin)
{
    QTemporaryDir emptyDir;
    QtSoundPlayer player(emptyDir.path());
    player.play(kApplause);
    player.play(kApplause);
    EXPECT_FALSE(player.isBackendLoaded());
}

// Runs a PulseAudio command line; its output, or nothing when it failed.
std::optional<QString> pactl(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("pactl"), arguments);
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// A PulseAudio server with a null sink as its default: the daemon is started if none runs, and
// everything started or changed is undone at the end.
class NullSink {
public:
    NullSink()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty()) {
            skipReason = "pulseaudio and pactl are not installed (Debian: pulseaudio, pulseaudio-utils)";
            return;
        }
        if (!pactl({QStringLiteral("info")})) {
            startedDaemon_ = QProcess::execute(QStringLiteral("pulseaudio"),
                                               {QStringLiteral("-D"), QStringLiteral("--exit-idle-time=-1")}) == 0;
            QElapsedTimer waited;
            waited.start();
            while (startedDaemon_ && !pactl({QStringLiteral("info")}) && waited.elapsed() < 10000)
                QTest::qWait(100);
        }
        previousSink_ = pactl({QStringLiteral("get-default-sink")}).value_or(QString());
        const auto module = pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                                   QStringLiteral("sink_name=pakta_test_sink")});
        if (!module) {
            skipReason = "no PulseAudio server could be reached or started";
            return;
        }
        module_ = *module;
        pactl({QStringLiteral("set-default-sink"), QStringLiteral("pakta_test_sink")});
    }
    ~NullSink()
    {
        if (!previousSink_.isEmpty())
            pactl({QStringLiteral("set-default-sink"), previousSink_});
        if (!module_.isEmpty())
            pactl({QStringLiteral("unload-module"), module_});
        if (startedDaemon_)
            QProcess::execute(QStringLiteral("pulseaudio"), {QStringLiteral("--kill")});
    }
    NullSink(const NullSink&) = delete;
    NullSink& operator=(const NullSink&) = delete;

    // True while this process has a stream open on the server.
    static bool thisProcessPlays()
    {
        const QString pid = QString::number(QCoreApplication::applicationPid());
        const auto inputs = pactl({QStringLiteral("list"), QStringLiteral("sink-inputs")});
        return inputs && inputs->contains(QStringLiteral("application.process.id = \"%1\"").arg(pid));
    }

    const char* skipReason = nullptr;

private:
    bool startedDaemon_ = false;
    QString previousSink_;
    QString module_;
};

// With an audio server running, Qt Multimedia really plays: this is where a header that lies
// about its rate crashed the program, so the refused file goes first.
TEST(QtSoundPlayer, PlaysTheShippedApplauseThroughAnAudioServer)
{
    if (multimediaIsMapped())
        GTEST_SKIP() << "Qt Multimedia was loaded by an earlier test in this process, before any audio "
                        "server ran, and keeps seeing no device: run this test alone (ctest does)";
    NullSink sink;
    if (sink.skipReason != nullptr)
        GTEST_SKIP() << sink.skipReason;

    QtSoundPlayer player(QStringLiteral(PAKTA_PLUGIN_DIR));
    QTemporaryDir dir;
    const QString slow = dir.filePath(QStringLiteral("slow.wav"));
    write(slow, applauseAt(40));
    player.play(slow);
    QTest::qWait(300);
    EXPECT_FALSE(NullSink::thisProcessPlays());

    player.play(kApplause);
    QElapsedTimer waited;
    waited.start();
    bool played = false;
    while (!played && waited.elapsed() < 10000) {
        QTest::qWait(100);
        played = NullSink::thisProcessPlays();
    }
    EXPECT_TRUE(played) << "no stream of this process reached the null sink";
}

}  // namespace
