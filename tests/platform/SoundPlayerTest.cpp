// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtSoundPlayer.h"

#include "support/FakeSystemServices.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

namespace {

using pakta::QtSoundPlayer;
using pakta::testing::FixedDataFiles;

const QString kApplause = QStringLiteral(PAKTA_DATA_DIR "/SOUND/APPLAUS.WAV");

bool audioLibraryIsMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    const QByteArray mapped = maps.readAll();
    return mapped.contains("libcanberra") || mapped.contains("libpulse") || mapped.contains("libQt6Multimedia");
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

// The applause with its sample rate (and byte rate) rewritten: 40 Hz made an audio library
// divide by zero as the win dialog opened.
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

// A program folder of its own: the helper linked in, and SOUND/ to put a file in.
struct ProgramFolder {
    ProgramFolder()
    {
        QDir(dir.path()).mkdir(QStringLiteral("SOUND"));
        QFile::link(QStringLiteral(PAKTA_HELPER), dir.filePath(QLatin1String(QtSoundPlayer::kHelperName)));
    }
    QString sound() const { return dir.filePath(QStringLiteral("SOUND/APPLAUS.WAV")); }
    QTemporaryDir dir;
    FixedDataFiles files{dir.path()};
};

// The helper is started only for a sound worth playing, and the game itself never maps an audio
// library: whatever the sound server does happens in another process.
TEST(QtSoundPlayer, StartsItsHelperOnlyForASoundItCanPlay)
{
    struct Unplayable {
        const char* name;
        std::function<void(ProgramFolder&)> make;
    };
    const Unplayable cases[] = {
        {"missing", [](ProgramFolder&) {}},
        {"directory", [](ProgramFolder& f) { ASSERT_TRUE(QDir().mkdir(f.sound())); }},
        {"named pipe", [](ProgramFolder& f) { ASSERT_EQ(::mkfifo(QFile::encodeName(f.sound()).constData(), 0600), 0); }},
        {"text", [](ProgramFolder& f) { write(f.sound(), "not a sound"); }},
        {"rate 40 Hz", [](ProgramFolder& f) { write(f.sound(), applauseAt(40)); }},
        {"over the size cap",
         [](ProgramFolder& f) {
             write(f.sound(), applause());
             QFile file(f.sound());
             ASSERT_TRUE(file.resize(QtSoundPlayer::kMaxFileBytes + 1));  // a sparse tail
         }},
        // The folder is unknown: the path would be taken from '/'.
        {"no program folder", [](ProgramFolder& f) { write(f.sound(), applause()); f.files.dir.clear(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramFolder folder;
        c.make(folder);
        QtSoundPlayer player(folder.files);
        player.play(folder.sound());
        EXPECT_EQ(player.helper(), nullptr);
    }

    // A sound outside the program's folder is not the game's to play.
    ProgramFolder folder;
    QtSoundPlayer player(folder.files);
    player.play(kApplause);
    EXPECT_EQ(player.helper(), nullptr);

    write(folder.sound(), applause());
    player.play(folder.sound());
    ASSERT_NE(player.helper(), nullptr);
    EXPECT_EQ(player.helper()->program(), folder.dir.filePath(QStringLiteral("pakta-sound")));
    EXPECT_FALSE(audioLibraryIsMapped());
}

TEST(QtSoundPlayer, StaysSilentWithoutItsHelper)
{
    ProgramFolder folder;
    QFile::remove(folder.dir.filePath(QLatin1String(QtSoundPlayer::kHelperName)));
    write(folder.sound(), applause());
    QtSoundPlayer player(folder.files);
    player.play(folder.sound());
    player.play(folder.sound());
    // A helper that cannot start is forgotten at once; the bound only catches a hang.
    for (int waited = 0; player.helper() != nullptr && waited < 5000; waited += 20)
        QTest::qWait(20);
    EXPECT_EQ(player.helper(), nullptr);
}

}  // namespace
