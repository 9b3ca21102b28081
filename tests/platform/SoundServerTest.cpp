// SPDX-License-Identifier: GPL-3.0-or-later
// The applause against a real PulseAudio daemon on a socket of its own, and against the ways a
// sound server fails: stopped, never answering, killed while it plays, absent. Whatever the
// server does, playing returns at once, the event loop keeps running, and ending the player (as
// the game does at exit) ends its helper at once. Time bounds here only detect hangs.
#include "platform/QtSoundPlayer.h"
#include "platform/WavHeader.h"

#include "pictures/PictureBook.h"
#include "support/FakeSystemServices.h"
#include "support/TestDeals.h"
#include "ui/BoardWindow.h"
#include "ui/WinDialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <memory>
#include <optional>

#include <sys/types.h>

namespace {

using pakta::QtSoundPlayer;
using pakta::testing::FixedDataFiles;

constexpr int kHangMs = 3000;

bool waitUntil(const std::function<bool()>& done, int ms)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > ms)
            return false;
        QTest::qWait(50);
    }
    return true;
}

// Gone, or a zombie that only waits for its new parent to reap it.
bool processIsGone(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    const qsizetype state = line.lastIndexOf(')') + 2;
    return state < line.size() && line[state] == 'Z';
}

// The program's folder: the helper and the shipped applause, or another sound in its place.
struct ProgramFolder {
    explicit ProgramFolder(const QByteArray& sound = {})
    {
        QDir(dir.path()).mkdir(QStringLiteral("SOUND"));
        QFile::link(QStringLiteral(PAKTA_HELPER), dir.filePath(QLatin1String(QtSoundPlayer::kHelperName)));
        if (sound.isEmpty()) {
            QFile::copy(QStringLiteral(PAKTA_DATA_DIR "/SOUND/APPLAUS.WAV"), this->sound());
        } else {
            QFile file(this->sound());
            if (file.open(QIODevice::WriteOnly))
                file.write(sound);
        }
    }
    QString sound() const { return dir.filePath(QStringLiteral("SOUND/APPLAUS.WAV")); }
    QTemporaryDir dir;
    FixedDataFiles files{dir.path()};
};

// A folder name without the application's name: a space would end a server's address there.
QString plainTemporaryName()
{
    return QDir::tempPath() + QStringLiteral("/pakta-sound-server-XXXXXX");
}

// Where the helpers started from this process find their sound server.
class ServerAddress {
public:
    explicit ServerAddress(const QString& socket)
        : previous_(qgetenv("PULSE_SERVER")), hadPrevious_(qEnvironmentVariableIsSet("PULSE_SERVER"))
    {
        qputenv("PULSE_SERVER", ("unix:" + socket).toLocal8Bit());
    }
    ~ServerAddress()
    {
        if (hadPrevious_)
            qputenv("PULSE_SERVER", previous_);
        else
            qunsetenv("PULSE_SERVER");
    }
    ServerAddress(const ServerAddress&) = delete;
    ServerAddress& operator=(const ServerAddress&) = delete;

private:
    QByteArray previous_;
    bool hadPrevious_;
};

// A PulseAudio daemon with a null sink, on a socket of its own, ended with the test.
class PrivateServer {
public:
    PrivateServer()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty()) {
            skipReason = "pulseaudio and pactl are not installed (Debian: pulseaudio, pulseaudio-utils)";
            return;
        }
        socket = dir.filePath(QStringLiteral("native"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), dir.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.path());
        daemon_.setProcessEnvironment(env);
        daemon_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        daemon_.setStandardOutputFile(QProcess::nullDevice());
        daemon_.start(QStringLiteral("pulseaudio"),
                      {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                       QStringLiteral("--use-pid-file=no"), QStringLiteral("--log-level=error"),
                       QStringLiteral("-L"), QStringLiteral("module-null-sink"), QStringLiteral("-L"),
                       QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket});
        const auto ready = [this] {
            return daemon_.state() != QProcess::Running || pactl({QStringLiteral("info")}).has_value();
        };
        if (!daemon_.waitForStarted(5000) || !waitUntil(ready, 10000) || daemon_.state() != QProcess::Running)
            skipReason = "the PulseAudio daemon did not start";
    }
    ~PrivateServer()
    {
        resume();
        daemon_.kill();
        daemon_.waitForFinished(5000);
    }
    PrivateServer(const PrivateServer&) = delete;
    PrivateServer& operator=(const PrivateServer&) = delete;

    std::optional<QString> pactl(const QStringList& arguments) const
    {
        QProcess process;
        process.start(QStringLiteral("pactl"), QStringList{QStringLiteral("-s"), QStringLiteral("unix:") + socket} + arguments);
        if (!process.waitForFinished(5000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
            process.kill();
            process.waitForFinished(1000);
            return std::nullopt;
        }
        return QString::fromUtf8(process.readAllStandardOutput());
    }
    QString sinkInputs() const { return pactl({QStringLiteral("list"), QStringLiteral("sink-inputs")}).value_or(QString()); }

    void stop() { ::kill(static_cast<pid_t>(daemon_.processId()), SIGSTOP); }
    void resume()
    {
        if (daemon_.state() == QProcess::Running)
            ::kill(static_cast<pid_t>(daemon_.processId()), SIGCONT);
    }
    void killNow()
    {
        daemon_.kill();
        daemon_.waitForFinished(5000);
    }

    const char* skipReason = nullptr;
    QTemporaryDir dir{plainTemporaryName()};
    QString socket;

private:
    QProcess daemon_;
};

// Accepts every connection and never says a word.
class SilentServer {
public:
    SilentServer()
    {
        socket = dir.filePath(QStringLiteral("native"));
        server_.listen(socket);
        // A helper that got no connection would fail at once and prove nothing.
        if (!server_.isListening())
            ADD_FAILURE() << "cannot listen on " << socket.toStdString();
        QObject::connect(&server_, &QLocalServer::newConnection, [this] {
            while (QLocalSocket* c = server_.nextPendingConnection())
                c->setParent(&server_);
        });
    }
    QTemporaryDir dir{plainTemporaryName()};
    QString socket;

private:
    QLocalServer server_;
};

// Plays, checks that nothing waited, and ends the player as the game's exit does.
void expectNeverHeld(std::unique_ptr<QtSoundPlayer> player, const QString& sound)
{
    QElapsedTimer timer;
    timer.start();
    player->play(sound);
    EXPECT_LT(timer.elapsed(), kHangMs) << "play() waited on the sound server";
    ASSERT_NE(player->helper(), nullptr);
    const qint64 helper = player->helper()->processId();

    // The event loop turns while the helper waits.
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
    tick.start(10);
    QTest::qWait(600);
    EXPECT_GT(ticks, 5);

    timer.restart();
    player.reset();
    EXPECT_LT(timer.elapsed(), kHangMs) << "ending the player waited on its helper";
    EXPECT_TRUE(waitUntil([helper] { return processIsGone(helper); }, kHangMs)) << "the helper outlived the player";
}

class SoundServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        QCoreApplication::setApplicationName(QStringLiteral("Pakta Domino Solitaire"));
        QGuiApplication::setDesktopFileName(QStringLiteral("org.example.pakta"));
    }
    void TearDown() override
    {
        QCoreApplication::setApplicationName(QString());
        QGuiApplication::setDesktopFileName(QString());
    }
    ProgramFolder folder;
};

// The shipped 16-bit applause as a 24-bit file, each sample given a low byte of zero.
QByteArray applauseIn24Bits()
{
    QFile file(QStringLiteral(PAKTA_DATA_DIR "/SOUND/APPLAUS.WAV"));
    const QByteArray wav = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const auto header = pakta::parseWav(wav);
    if (!header || header->bitsPerSample != 16 || header->dataOffset != 44)
        return {};
    QByteArray out = wav.left(44);
    for (qsizetype i = 44; i + 1 < 44 + header->dataSize; i += 2)
        out.append('\0').append(wav[i]).append(wav[i + 1]);
    const auto put32 = [&out](int at, std::uint32_t v) {
        for (int k = 0; k < 4; ++k)
            out[at + k] = static_cast<char>((v >> (8 * k)) & 0xFF);
    };
    const auto blockAlign = static_cast<std::uint32_t>(header->channels * 3);
    put32(4, static_cast<std::uint32_t>(out.size() - 8));
    put32(28, header->sampleRate * blockAlign);
    out[32] = static_cast<char>(blockAlign);
    out[34] = 24;
    put32(40, static_cast<std::uint32_t>(out.size() - 44));
    return out;
}

// The mixer names the stream as the game's, and it is what the file holds: a 24-bit file is
// converted, not played as 16-bit noise or silence.
TEST_F(SoundServer, TheMixerShowsTheGamesEventSound)
{
    PrivateServer server;
    if (server.skipReason != nullptr)
        GTEST_SKIP() << server.skipReason;
    ServerAddress address(server.socket);

    const QByteArray deep = applauseIn24Bits();
    ASSERT_TRUE(pakta::parseWav(deep).has_value());
    ProgramFolder deepFolder(deep);
    QtSoundPlayer player(deepFolder.files);
    player.play(deepFolder.sound());
    QString inputs;
    ASSERT_TRUE(waitUntil([&] { return (inputs = server.sinkInputs()).contains(QStringLiteral("Sink Input #")); }, 10000))
        << "no stream reached the server";
    for (const char* property : {"application.name = \"Pakta Domino Solitaire\"",
                                 "application.icon_name = \"org.example.pakta\"", "media.role = \"event\""})
        EXPECT_TRUE(inputs.contains(QLatin1String(property))) << property << "\n" << inputs.toStdString();
    EXPECT_TRUE(inputs.contains(QStringLiteral("s16le 2ch 22050Hz"))) << inputs.toStdString();
}

// The server fails while the first applause plays; the next one must not wait on it.
TEST_F(SoundServer, AServerThatFailsWhilePlayingNeverHoldsTheGame)
{
    struct Failure {
        const char* name;
        std::function<void(PrivateServer&)> fail;
    };
    const Failure failures[] = {
        {"stopped", [](PrivateServer& server) { server.stop(); }},
        {"killed", [](PrivateServer& server) { server.killNow(); }},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.name);
        PrivateServer server;
        if (server.skipReason != nullptr)
            GTEST_SKIP() << server.skipReason;
        ServerAddress address(server.socket);

        auto player = std::make_unique<QtSoundPlayer>(folder.files);
        player->play(folder.sound());
        ASSERT_TRUE(waitUntil([&] { return server.sinkInputs().contains(QStringLiteral("Sink Input #")); }, 10000));
        failure.fail(server);
        expectNeverHeld(std::move(player), folder.sound());
    }
}

TEST_F(SoundServer, AServerThatNeverAnswersNeverHoldsTheGame)
{
    SilentServer server;
    ServerAddress address(server.socket);
    expectNeverHeld(std::make_unique<QtSoundPlayer>(folder.files), folder.sound());
}

TEST_F(SoundServer, NoServerNeverHoldsTheGame)
{
    ServerAddress address(folder.dir.filePath(QStringLiteral("no-server")));
    expectNeverHeld(std::make_unique<QtSoundPlayer>(folder.files), folder.sound());
}

// A sound library that does not fit stops the helper as it starts, before it reads the sound:
// the game, still writing the sound to it, stays up and silent.
TEST_F(SoundServer, ASoundLibraryThatDoesNotBindLeavesTheGameSilent)
{
    QTemporaryDir libraries;
    ASSERT_TRUE(QFile::copy(QStringLiteral("/lib/x86_64-linux-gnu/libz.so.1"), libraries.filePath(QStringLiteral("libcanberra.so.0"))))
        << "no stand-in library to copy";
    const QByteArray previous = qgetenv("LD_LIBRARY_PATH");
    qputenv("LD_LIBRARY_PATH", QFile::encodeName(libraries.path()));

    QtSoundPlayer player(folder.files);
    player.play(folder.sound());
    qputenv("LD_LIBRARY_PATH", previous);
    ASSERT_NE(player.helper(), nullptr);
    int exitCode = -1;
    QObject::connect(player.helper(), &QProcess::finished, [&exitCode](int code) { exitCode = code; });
    EXPECT_TRUE(waitUntil([&] { return exitCode >= 0; }, kHangMs));
    EXPECT_EQ(exitCode, 127) << "the helper bound its library after all";
    player.play(folder.sound());  // and the next win still finds a working game
    QTest::qWait(100);
}

// The whole game over a server that stopped after the first applause: each win dialog is up at
// once after the winning click, OK closes it, the board takes the next click, and the game ends
// at once.
TEST_F(SoundServer, TheGameWinsAgainAndEndsOverAStoppedServer)
{
    PrivateServer server;
    if (server.skipReason != nullptr)
        GTEST_SKIP() << server.skipReason;
    ServerAddress address(server.socket);

    pakta::testing::FakeSystemServices fake;
    auto sound = std::make_unique<QtSoundPlayer>(folder.files);
    const pakta::SystemServices services{fake.metrics, fake.random, fake.messages, *sound,
                                         fake.urls, folder.files, fake.accessibility};
    pakta::PictureBook pictures;
    auto board = std::make_unique<pakta::BoardWindow>(pictures, services);
    board->show();

    for (int win = 0; win < 3; ++win) {
        SCOPED_TRACE(win);
        if (win == 1) {
            ASSERT_TRUE(waitUntil([&] { return server.sinkInputs().contains(QStringLiteral("Sink Input #")); }, 10000));
            server.stop();
        }
        fake.random.setDraws(pakta::testing::drawsForDeal(pakta::testing::straightWinDeal()));
        board->newGame();
        const auto clicks = pakta::testing::straightWinClicks();
        for (std::size_t i = 0; i + 1 < clicks.size(); ++i) {
            board->clickSlot(clicks[i].first);
            board->clickSlot(clicks[i].second);
        }
        board->clickSlot(clicks.back().first);

        QElapsedTimer sinceWinningClick;
        qint64 dialogUpAfter = -1;
        QTimer okPresser;
        QObject::connect(&okPresser, &QTimer::timeout, [&] {
            if (auto* dialog = qobject_cast<pakta::WinDialog*>(QApplication::activeModalWidget())) {
                if (dialogUpAfter < 0)
                    dialogUpAfter = sinceWinningClick.elapsed();
                dialog->okButton()->click();
            } else if (QWidget* other = QApplication::activeModalWidget(); other && sinceWinningClick.elapsed() > kHangMs) {
                other->close();  // not ours: end the test rather than hang in it
            }
        });
        okPresser.start(5);
        sinceWinningClick.start();
        board->clickSlot(clicks.back().second);  // returns when OK has closed the dialog
        okPresser.stop();
        EXPECT_GE(dialogUpAfter, 0) << "no win dialog";
        EXPECT_LT(dialogUpAfter, kHangMs) << "the win dialog waited on the sound server";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "OK closed it";
    }

    // Each win replaced the helper before it: none piles up behind the stopped server.
    EXPECT_TRUE(waitUntil([&] { return sound->findChildren<QProcess*>().size() == 1; }, kHangMs))
        << sound->findChildren<QProcess*>().size() << " helpers";

    QElapsedTimer exiting;
    exiting.start();
    board.reset();
    sound.reset();
    EXPECT_LT(exiting.elapsed(), kHangMs) << "the game's end waited on the sound";
}

// The game ended by a signal takes its helper with it and leaves no file behind. The game is
// this test program again, started in the role below.
TEST(QtSoundPlayerEnds, NoSignalLeavesAHelperOrAFileBehind)
{
    if (qEnvironmentVariableIsSet("PAKTA_SOUND_GAME_DIR"))
        GTEST_SKIP() << "this process is the game of another run of this test";
    SilentServer server;  // the helper waits on it for as long as it lives
    for (const int signal : {SIGTERM, SIGHUP, SIGKILL}) {
        SCOPED_TRACE(signal);
        QTemporaryDir temp;
        ProgramFolder folder;
        QProcess game;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PAKTA_SOUND_GAME_DIR"), folder.dir.path());
        env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + server.socket);
        env.insert(QStringLiteral("TMPDIR"), temp.path());
        // Else Qt makes a runtime folder of its own in TMPDIR.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.dir.path());
        game.setProcessEnvironment(env);
        game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        game.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--gtest_filter=QtSoundPlayerEnds.GameRole")});
        qint64 helper = 0;
        const QByteArray marker("helper pid ");
        waitUntil([&] {
            while (game.canReadLine()) {
                const QByteArray line = game.readLine().trimmed();
                if (line.startsWith(marker))
                    helper = line.mid(marker.size()).toLongLong();
            }
            return helper > 0 || game.state() == QProcess::NotRunning;
        }, 10000);
        ASSERT_GT(helper, 0) << "the game started no helper";

        ::kill(static_cast<pid_t>(game.processId()), signal);
        ASSERT_TRUE(game.waitForFinished(kHangMs));
        EXPECT_TRUE(waitUntil([helper] { return processIsGone(helper); }, kHangMs)) << "the helper outlived the game";
        EXPECT_EQ(QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }
}

TEST(QtSoundPlayerEnds, GameRole)
{
    const QString dir = qEnvironmentVariable("PAKTA_SOUND_GAME_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "runs only as the game of NoSignalLeavesAHelperOrAFileBehind";
    FixedDataFiles files(dir);
    QtSoundPlayer player(files);
    player.play(files.path(QStringLiteral("SOUND/APPLAUS.WAV")));
    ASSERT_NE(player.helper(), nullptr);
    std::printf("helper pid %lld\n", static_cast<long long>(player.helper()->processId()));
    std::fflush(stdout);
    QTest::qWait(60000);  // until the signal
}

}  // namespace
