// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Bad files to put in place of the files the program reads, shared by the tests that open a
// window on each of them.
#include "GifFile.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <iterator>
#include <random>

namespace pakta::badfiles {

inline QByteArray GifOf(const QImage& image)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.gif"));
    if (!tools::WriteGif(image, path))
        return {};
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QByteArray TallGif()
{
    QImage image(1, 40000, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    return GifOf(image);
}

inline QByteArray TruncatedGif()
{
    QImage image(40, 40, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 6, y * 6, (x ^ y) * 6));
    const QByteArray whole = GifOf(image);
    return whole.left(whole.size() / 2);
}

// A real one-pixel GIF whose screen and image both claim 0 x 0.
inline QByteArray ZeroByZeroGif()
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
inline QByteArray TruncatedWav()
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

inline QByteArray Garbage()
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

inline void Write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// A whole, well-formed WAV of 64 silent frames whose header claims `rate` samples a second.
inline QByteArray WavAtRate(quint32 rate)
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

inline const Badness kBadnesses[] = {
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
    // Sparse: made in no time, and removed with the folder after the test.
    {"text_100_mb",
     [](const QString& path) {
         Write(path, "first line\r\n");
         QFile f(path);
         ASSERT_TRUE(f.resize(100 * 1024 * 1024));
     }},
};

inline QString WithoutLineEnds(QString text)
{
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    text.remove(QChar::ParagraphSeparator);
    return text;
}

}  // namespace pakta::badfiles
