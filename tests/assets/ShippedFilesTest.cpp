// SPDX-License-Identifier: GPL-3.0-or-later
// The sound and the picture that ship beside the program, as committed to the repository:
// the game plays and shows them without checking much, so they are checked here.

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>

namespace {

QString DataFile(const char* name)
{
    return QStringLiteral(PAKTA_SOURCE_DATA_DIR "/") + QString::fromLatin1(name);
}

// ---- the example picture -----------------------------------------------------------------

TEST(ExamplePicture, FitsTheViewerFrameAndScrolls)
{
    QImageReader reader(DataFile("SOUND/example.gif"));
    ASSERT_EQ(reader.format(), "gif") << "not a GIF file";
    const QImage picture = reader.read();
    ASSERT_FALSE(picture.isNull()) << reader.errorString().toStdString();
    // The viewer's frame is 328 pixels wide inside once its scroll bar shows: 327 fits with
    // nothing cut off. It is 312 high inside: a taller picture gets the scroll bar, and the
    // viewer's 16-bit scroll range reaches 33,080 pixels.
    EXPECT_EQ(picture.width(), 327);
    EXPECT_GT(picture.height(), 312);
    EXPECT_LE(picture.height(), 33080);
}

TEST(ExamplePicture, ShowsMoreThanAFlatColour)
{
    const QImage picture = QImage(DataFile("SOUND/example.gif")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(picture.isNull());
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 3) {
        for (int x = 0; x < picture.width(); x += 3)
            colours.insert(picture.pixel(x, y));
    }
    EXPECT_GE(colours.size(), 16);
}

// ---- the applause ------------------------------------------------------------------------

struct Wav {
    int format = 0;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    QByteArray data;
};

std::uint32_t Le(const QByteArray& bytes, qsizetype at, int size)
{
    std::uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = (v << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return v;
}

// Walks the RIFF chunks as a player does; nullopt when the file is not a WAVE file.
std::optional<Wav> ReadWav(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    if (Le(bytes, 4, 4) != static_cast<std::uint32_t>(bytes.size() - 8))
        return std::nullopt;
    Wav wav;
    bool haveFormat = false;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = Le(bytes, at + 4, 4);
        const qsizetype body = at + 8;
        if (body + size > bytes.size())
            return std::nullopt;
        if (id == "fmt " && size >= 16) {
            wav.format = static_cast<int>(Le(bytes, body, 2));
            wav.channels = static_cast<int>(Le(bytes, body + 2, 2));
            wav.sampleRate = static_cast<int>(Le(bytes, body + 4, 4));
            wav.bitsPerSample = static_cast<int>(Le(bytes, body + 14, 2));
            haveFormat = true;
        } else if (id == "data") {
            wav.data = bytes.mid(body, size);
        }
        at = body + size + (size & 1);
    }
    if (!haveFormat || wav.data.isEmpty())
        return std::nullopt;
    return wav;
}

class Applause : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto read = ReadWav(DataFile("SOUND/APPLAUS.WAV"));
        ASSERT_TRUE(read.has_value()) << "APPLAUS.WAV is not a readable WAVE file";
        wav = *read;
        ASSERT_EQ(wav.format, 1) << "not plain PCM";
        ASSERT_EQ(wav.bitsPerSample, 16);
        ASSERT_TRUE(wav.channels == 1 || wav.channels == 2);
        ASSERT_TRUE(wav.sampleRate == 22050 || wav.sampleRate == 44100);
        ASSERT_EQ(wav.data.size() % (2 * wav.channels), 0);
    }
    qsizetype Samples() const { return wav.data.size() / 2; }
    std::int16_t Sample(qsizetype i) const { return static_cast<std::int16_t>(Le(wav.data, 2 * i, 2)); }
    double Seconds() const { return static_cast<double>(Samples() / wav.channels) / wav.sampleRate; }
    // Root mean square over the whole samples from..to, as a fraction of full scale.
    double Rms(double from, double to) const
    {
        const qsizetype a = static_cast<qsizetype>(from * wav.sampleRate) * wav.channels;
        const qsizetype b = std::min(Samples(), static_cast<qsizetype>(to * wav.sampleRate) * wav.channels);
        double sum = 0.0;
        for (qsizetype i = a; i < b; ++i)
            sum += static_cast<double>(Sample(i)) * Sample(i);
        return b > a ? std::sqrt(sum / static_cast<double>(b - a)) / 32768.0 : 0.0;
    }
    Wav wav;
};

TEST_F(Applause, LastsAFewSecondsInASmallFile)
{
    EXPECT_GE(Seconds(), 3.0);
    EXPECT_LE(Seconds(), 4.0);
    QFile file(DataFile("SOUND/APPLAUS.WAV"));
    EXPECT_LT(file.size(), 400 * 1024);
}

TEST_F(Applause, IsLoudWithoutClipping)
{
    int peak = 0;
    for (qsizetype i = 0; i < Samples(); ++i)
        peak = std::max(peak, std::abs(static_cast<int>(Sample(i))));
    EXPECT_LT(peak, 32767) << "clipped";
    EXPECT_GT(peak, 16384) << "peaks below -6 dBFS: too quiet";
    EXPECT_GT(Rms(0.0, Seconds()), 0.05) << "average below -26 dBFS: too quiet";
}

TEST_F(Applause, SwellsAndFadesWithoutAClickAtTheEnd)
{
    const double whole = Seconds();
    const double body = Rms(0.3, whole * 0.6);
    EXPECT_LT(Rms(whole - 0.3, whole), body / 4) << "does not fade out";
    // The very last samples are near silence, so stopping there makes no click.
    EXPECT_LT(Rms(whole - 0.01, whole), 0.01);
    EXPECT_GT(Rms(0.0, 0.3), body / 4) << "starts too timidly";
}

}  // namespace
