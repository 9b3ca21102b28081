// Bad files in place of each of the four files the program reads: each is read soundly,
// without a message, and its window still opens and closes. A hang fails through the
// test's CTest timeout.
#include "GifFile.h"

#include "example/ScrollerForm.h"
#include "forms/Controls.h"
#include "game/frm_win.h"
#include "help/frm_help.h"
#include "platform/QtServices.h"
#include "support/FakeServices.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <random>

namespace pakta {
namespace {

using testing::FakeServices;

enum class Shipped { Rules, About, Picture, Applause };

const char* RelativePath(Shipped file)
{
    switch (file) {
    case Shipped::Rules: return "rules.txt";
    case Shipped::About: return "hwd.txt";
    case Shipped::Picture: return "SOUND/example.gif";
    case Shipped::Applause: return "SOUND/APPLAUS.WAV";
    }
    return "";
}

QByteArray GifOf(const QImage& image)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.gif"));
    if (!tools::WriteGif(image, path))
        return {};
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray TallGif()
{
    QImage image(1, 40000, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    return GifOf(image);
}

QByteArray TruncatedGif()
{
    QImage image(40, 40, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 6, y * 6, (x ^ y) * 6));
    const QByteArray whole = GifOf(image);
    return whole.left(whole.size() / 2);
}

// A real one-pixel GIF whose screen and image both claim 0 x 0.
QByteArray ZeroByZeroGif()
{
    QImage image(1, 1, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray gif = GifOf(image);
    const auto flags = static_cast<unsigned char>(gif[10]);
    qsizetype at = 13 + ((flags & 0x80) ? 3 * (2 << (flags & 7)) : 0);
    while (at < gif.size() && gif[at] == '!') {  // extension blocks before the image
        at += 2;
        while (at < gif.size() && gif[at] != 0)
            at += static_cast<unsigned char>(gif[at]) + 1;
        ++at;
    }
    if (at + 9 > gif.size() || gif[at] != ',')
        return {};
    for (qsizetype i : {qsizetype(6), qsizetype(7), qsizetype(8), qsizetype(9), at + 5, at + 6, at + 7, at + 8})
        gif[i] = '\0';
    return gif;
}

// A RIFF/WAVE header that promises a second of 44.1 kHz stereo and then stops after a few samples.
QByteArray TruncatedWav()
{
    QByteArray wav;
    auto le32 = [&wav](quint32 v) { for (int i = 0; i < 4; ++i) wav.append(static_cast<char>((v >> (8 * i)) & 0xFF)); };
    auto le16 = [&wav](quint16 v) { for (int i = 0; i < 2; ++i) wav.append(static_cast<char>((v >> (8 * i)) & 0xFF)); };
    const quint32 dataBytes = 44100 * 4;
    wav.append("RIFF");
    le32(36 + dataBytes);
    wav.append("WAVEfmt ");
    le32(16);
    le16(1);
    le16(2);
    le32(44100);
    le32(44100 * 4);
    le16(4);
    le16(16);
    wav.append("data");
    le32(dataBytes);
    wav.append(QByteArray(64, '\x10'));
    return wav;
}

QByteArray Garbage()
{
    std::mt19937 random(20240611);
    QByteArray bytes(8192, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random() & 0xFF);
    return bytes;
}

struct Badness {
    const char* name;
    // Puts the bad file at `path`; skips the row where it cannot be made.
    std::function<void(const QString& path)> make;
    // Whether the viewer may show a picture from it.
    bool picture = false;
};

void Write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// A whole, well-formed WAV of 64 silent frames whose header claims `rate` samples a second.
QByteArray WavAtRate(quint32 rate)
{
    QByteArray wav;
    auto le32 = [&wav](quint32 v) { for (int i = 0; i < 4; ++i) wav.append(static_cast<char>((v >> (8 * i)) & 0xFF)); };
    auto le16 = [&wav](quint16 v) { for (int i = 0; i < 2; ++i) wav.append(static_cast<char>((v >> (8 * i)) & 0xFF)); };
    wav.append("RIFF");
    le32(36 + 256);
    wav.append("WAVEfmt ");
    le32(16);
    le16(1);         // PCM
    le16(2);         // stereo
    le32(rate);
    le32(rate * 4);  // bytes a second
    le16(4);         // bytes a frame
    le16(16);        // bits a sample
    wav.append("data");
    le32(256);
    wav.append(QByteArray(256, '\0'));
    return wav;
}

const Badness kBadnesses[] = {
    {"missing", [](const QString&) {}},
    {"empty", [](const QString& path) { Write(path, {}); }},
    {"directory", [](const QString& path) { ASSERT_TRUE(QDir().mkpath(path)); }},
    {"unreadable",
     [](const QString& path) {
         if (::geteuid() == 0)
             GTEST_SKIP() << "permissions do not stop root";
         Write(path, "GIF89a RIFF text");
         ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
     }},
    {"garbage", [](const QString& path) { Write(path, Garbage()); }},
    {"truncated_gif", [](const QString& path) { Write(path, TruncatedGif()); }, true},
    {"gif_0x0", [](const QString& path) { Write(path, ZeroByZeroGif()); }},
    {"gif_40000_tall", [](const QString& path) { Write(path, TallGif()); }, true},
    {"truncated_wav", [](const QString& path) { Write(path, TruncatedWav()); }},
    // A rate below 50 Hz made Qt Multimedia divide by zero once an audio server was running.
    {"wav_rate_40_hz", [](const QString& path) { Write(path, WavAtRate(40)); }},
    {"wav_rate_0", [](const QString& path) { Write(path, WavAtRate(0)); }},
    // No writer will ever come: opening it as a plain file would wait for ever.
    {"named_pipe", [](const QString& path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); }},
    // Sparse: made in no time, and removed with the folder after the test.
    {"text_100_mb",
     [](const QString& path) {
         Write(path, "first line\r\n");
         QFile f(path);
         ASSERT_TRUE(f.resize(100 * 1024 * 1024));
     }},
};

QString WithoutLineEnds(QString text)
{
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    text.remove(QChar::ParagraphSeparator);
    return text;
}

class BadFile : public ::testing::TestWithParam<std::tuple<Shipped, int>> {
protected:
    BadFile()
    {
        fake.files.dir = dir.path();
        QDir(dir.path()).mkdir(QStringLiteral("SOUND"));
    }

    Shipped File() const { return std::get<0>(GetParam()); }
    const Badness& Bad() const { return kBadnesses[std::get<1>(GetParam())]; }
    QString Path() const { return dir.filePath(QString::fromLatin1(RelativePath(File()))); }

    // What the help window should show: the file's text up to the cap, or nothing when
    // it cannot be read as a file.
    QString ExpectedHelpText() const
    {
        QFile f(Path());
        if (!QFileInfo(Path()).isFile() || !f.open(QIODevice::ReadOnly))
            return {};
        return frm_help::DecodeHelpBytes(f.read(frm_help::kMaxHelpFileBytes));
    }

    void CheckHelp(std::int16_t aboutMode)
    {
        const QString expected = ExpectedHelpText();
        const bool cut = QFileInfo(Path()).size() > frm_help::kMaxHelpFileBytes;
        GameModule game;
        game.AboutMode = aboutMode;
        const auto help = LoadForm<frm_help>(game);
        help->Show();
        // Raw: reading back as plain text would turn no-break spaces into spaces.
        const QString shown = help->TextBoxControl(QStringLiteral("txt_help"))->document()->toRawText();
        if (cut) {
            EXPECT_TRUE(WithoutLineEnds(shown).startsWith(WithoutLineEnds(expected)));
            EXPECT_TRUE(shown.contains(QStringLiteral("left out")));
        } else {
            EXPECT_EQ(WithoutLineEnds(shown), WithoutLineEnds(expected));
        }
        help->ButtonArray(QStringLiteral("btn_help"))(4)->click();
        EXPECT_TRUE(help->IsUnloaded()) << "OK closes the window";
    }

    void CheckViewer()
    {
        const QPixmap loaded = ScrollerForm::LoadExamplePicture(Path());
        if (!Bad().picture) {
            EXPECT_TRUE(loaded.isNull()) << "nothing here is a picture";
        }
        const auto viewer = LoadForm<ScrollerForm>();
        viewer->Show();
        const PictureBox* inner = viewer->PictureBoxControl(QStringLiteral("picInner"));
        const VScrollBar* bar = viewer->ScrollBarControl(QStringLiteral("vbarScroller"));
        if (loaded.isNull()) {
            EXPECT_EQ(inner->size(), QSize(0, 0)) << "an empty frame";
            EXPECT_FALSE(bar->isVisibleTo(viewer.get())) << "nothing to scroll";
        } else {
            EXPECT_EQ(inner->size(), loaded.size());
            EXPECT_EQ(bar->isVisibleTo(viewer.get()), loaded.height() > 312);
            if (loaded.height() == 40000) {
                EXPECT_EQ(bar->Max(), -32768) << "scrolls as far as the 16-bit range reaches";
            }
        }
        viewer->close();
        EXPECT_TRUE(viewer->IsUnloaded());
    }

    void CheckApplause()
    {
        // The real sound service, as the program uses it; its loading runs on Qt's own threads.
        QtSound sound;
        const ScopedServices realSound(Services{.sound = &sound});
        const auto win = LoadForm<frm_win>();
        win->Show();
        sound.PlayAsync(Path());  // a second applause replaces the first
        const QDeadlineTimer settle(300);
        while (!settle.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        win->ButtonControl(QStringLiteral("btn_OK"))->click();
        EXPECT_TRUE(win->IsUnloaded());
    }

    FakeServices fake;
    QTemporaryDir dir;
};

TEST_P(BadFile, IsReadSoundlyWithoutAMessage)
{
    ASSERT_TRUE(dir.isValid());
    Bad().make(Path());
    if (IsSkipped() || HasFatalFailure())
        return;
    switch (File()) {
    case Shipped::Rules: CheckHelp(0); break;
    case Shipped::About: CheckHelp(1); break;
    case Shipped::Picture: CheckViewer(); break;
    case Shipped::Applause: CheckApplause(); break;
    }
    EXPECT_TRUE(fake.dialogs.shown.empty()) << "bad files are not reported";
}

INSTANTIATE_TEST_SUITE_P(
    InPlaceOfShippedFiles, BadFile,
    ::testing::Combine(::testing::Values(Shipped::Rules, Shipped::About, Shipped::Picture, Shipped::Applause),
                       ::testing::Range(0, static_cast<int>(std::size(kBadnesses)))),
    [](const auto& info) {
        std::string file = RelativePath(std::get<0>(info.param));
        for (char& c : file)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return file + "_" + kBadnesses[std::get<1>(info.param)].name;
    });

}  // namespace
}  // namespace pakta
