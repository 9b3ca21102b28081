// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WavHeader.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace {

using pakta::WavHeader;
using pakta::parseWav;

// The fields of a WAV file as written, each free to lie.
struct WavFields {
    std::uint16_t tag = 1;
    std::uint16_t channels = 2;
    std::uint32_t rate = 22050;
    std::uint32_t byteRate = 22050 * 4;
    std::uint16_t blockAlign = 4;
    std::uint16_t bits = 16;
    bool extensible = false;
    std::uint16_t subFormat = 1;  // inside an extensible header
    std::uint32_t dataBytes = 64;  // samples actually written
    std::int64_t dataSizeDelta = 0;  // what the data chunk claims beyond them
    std::int64_t riffSizeDelta = 0;  // what the RIFF chunk claims beyond the file
    bool chunkBeforeFormat = false;  // a LIST chunk of odd length before "fmt "
    bool dataBeforeFormat = false;
};

void le16(QByteArray& out, std::uint16_t v)
{
    out.append(static_cast<char>(v & 0xFF)).append(static_cast<char>(v >> 8));
}

void le32(QByteArray& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

QByteArray build(const WavFields& f)
{
    QByteArray format;
    le16(format, f.extensible ? 0xFFFE : f.tag);
    le16(format, f.channels);
    le32(format, f.rate);
    le32(format, f.byteRate);
    le16(format, f.blockAlign);
    le16(format, f.bits);
    if (f.extensible) {
        le16(format, 22);
        le16(format, f.bits);
        le32(format, 0x3);  // front left and right
        le16(format, f.subFormat);
        format.append(QByteArray::fromHex("000000001000800000aa00389b71"));
    }
    QByteArray fmt("fmt ");
    le32(fmt, static_cast<std::uint32_t>(format.size()));
    fmt += format;

    QByteArray data("data");
    le32(data, static_cast<std::uint32_t>(f.dataBytes + f.dataSizeDelta));
    data += QByteArray(static_cast<qsizetype>(f.dataBytes), '\x10');

    QByteArray body("WAVE");
    if (f.chunkBeforeFormat) {
        body += "LIST";
        le32(body, 3);
        body += QByteArray("abc\0", 4);  // odd length, padded
    }
    body += f.dataBeforeFormat ? data + fmt : fmt + data;

    QByteArray file("RIFF");
    le32(file, static_cast<std::uint32_t>(body.size() + f.riffSizeDelta));
    return file + body;
}

TEST(WavHeader, AcceptsSoundFormatsAndReportsWhereTheSamplesAre)
{
    struct Accepted {
        const char* name;
        std::function<void(WavFields&)> change;
        WavHeader::Encoding encoding;
    };
    const Accepted cases[] = {
        {"16-bit stereo PCM", [](WavFields&) {}, WavHeader::Encoding::Pcm},
        {"8-bit mono at the lowest rate",
         [](WavFields& f) { f.channels = 1; f.bits = 8; f.blockAlign = 1; f.rate = 1000; f.byteRate = 1000; },
         WavHeader::Encoding::Pcm},
        {"24-bit stereo at the highest rate",
         [](WavFields& f) { f.bits = 24; f.blockAlign = 6; f.rate = 384000; f.byteRate = 384000 * 6; f.dataBytes = 60; },
         WavHeader::Encoding::Pcm},
        {"32-bit float",
         [](WavFields& f) { f.tag = 3; f.bits = 32; f.blockAlign = 8; f.byteRate = 22050 * 8; },
         WavHeader::Encoding::Float},
        {"extensible PCM", [](WavFields& f) { f.extensible = true; }, WavHeader::Encoding::Pcm},
        {"extensible float",
         [](WavFields& f) { f.extensible = true; f.subFormat = 3; f.bits = 32; f.blockAlign = 8; f.byteRate = 22050 * 8; },
         WavHeader::Encoding::Float},
        {"eight channels",
         [](WavFields& f) { f.channels = 8; f.blockAlign = 16; f.byteRate = 22050 * 16; },
         WavHeader::Encoding::Pcm},
        {"odd chunk before the format", [](WavFields& f) { f.chunkBeforeFormat = true; }, WavHeader::Encoding::Pcm},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WavFields fields;
        c.change(fields);
        const QByteArray file = build(fields);
        const auto header = parseWav(file);
        ASSERT_TRUE(header.has_value());
        EXPECT_EQ(header->encoding, c.encoding);
        EXPECT_EQ(header->channels, fields.channels);
        EXPECT_EQ(header->sampleRate, fields.rate);
        EXPECT_EQ(header->bitsPerSample, fields.bits);
        EXPECT_EQ(header->dataSize, fields.dataBytes);
        EXPECT_EQ(header->dataOffset + header->dataSize, file.size());
    }
}

TEST(WavHeader, RefusesEveryHeaderThatLies)
{
    struct Refused {
        const char* name;
        std::function<void(WavFields&)> change;
    };
    const Refused cases[] = {
        // A rate below 50 Hz made Qt Multimedia divide by zero as the applause started.
        {"rate 40 Hz", [](WavFields& f) { f.rate = 40; f.byteRate = 160; }},
        {"rate 0", [](WavFields& f) { f.rate = 0; f.byteRate = 0; }},
        {"rate 999 Hz", [](WavFields& f) { f.rate = 999; f.byteRate = 999 * 4; }},
        {"rate 384,001 Hz", [](WavFields& f) { f.rate = 384001; f.byteRate = 384001 * 4; }},
        {"rate 4 GHz", [](WavFields& f) { f.rate = 0xFFFFFFFF; f.byteRate = 0xFFFFFFFC; }},
        {"no channels", [](WavFields& f) { f.channels = 0; f.blockAlign = 0; f.byteRate = 0; }},
        {"nine channels", [](WavFields& f) { f.channels = 9; f.blockAlign = 18; f.byteRate = 22050 * 18; f.dataBytes = 72; }},
        {"4 bits", [](WavFields& f) { f.bits = 4; f.blockAlign = 1; f.byteRate = 22050; }},
        {"12 bits", [](WavFields& f) { f.bits = 12; }},
        {"64 bits", [](WavFields& f) { f.bits = 64; f.blockAlign = 16; f.byteRate = 22050 * 16; }},
        {"16-bit float", [](WavFields& f) { f.tag = 3; }},
        {"ADPCM", [](WavFields& f) { f.tag = 2; }},
        {"mu-law", [](WavFields& f) { f.tag = 7; }},
        {"extensible ADPCM", [](WavFields& f) { f.extensible = true; f.subFormat = 2; }},
        {"block align 0", [](WavFields& f) { f.blockAlign = 0; f.byteRate = 0; }},
        {"block align too large", [](WavFields& f) { f.blockAlign = 8; f.byteRate = 22050 * 8; }},
        {"byte rate disagrees", [](WavFields& f) { f.byteRate = 1; }},
        {"data beyond the file", [](WavFields& f) { f.dataSizeDelta = 1; }},
        {"data size near 4 GB", [](WavFields& f) { f.dataSizeDelta = 0xFFFFFF00; }},
        {"data of no frame", [](WavFields& f) { f.dataBytes = 0; }},
        {"data not whole frames", [](WavFields& f) { f.dataBytes = 63; f.riffSizeDelta = 0; }},
        {"RIFF size beyond the file", [](WavFields& f) { f.riffSizeDelta = 1; }},
        {"RIFF size cuts the data", [](WavFields& f) { f.riffSizeDelta = -2; }},
        {"data before the format", [](WavFields& f) { f.dataBeforeFormat = true; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WavFields fields;
        c.change(fields);
        EXPECT_FALSE(parseWav(build(fields)).has_value());
    }
}

TEST(WavHeader, RefusesWhatIsNoWavFile)
{
    const QByteArray valid = build({});
    const QByteArray cases[] = {
        {},
        QByteArray("RIFF"),
        valid.left(12),                   // no chunk at all
        valid.left(24),                   // format cut short
        QByteArray(valid).replace(0, 4, "RIFX"),
        QByteArray(valid).replace(8, 4, "AVI "),
        QByteArray(valid).replace(16, 4, QByteArray("\x0e\0\0\0", 4)),  // format chunk of 14 bytes
        QByteArray(valid).replace(12, 4, "junk"),                       // no format chunk
    };
    for (const auto& file : cases)
        EXPECT_FALSE(parseWav(file).has_value()) << file.toHex().toStdString();
}

TEST(WavHeader, AcceptsTheShippedApplause)
{
    QFile file(QStringLiteral(PAKTA_DATA_DIR "/SOUND/APPLAUS.WAV"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto header = parseWav(file.readAll());
    ASSERT_TRUE(header.has_value());
    EXPECT_EQ(header->sampleRate, 22050u);
    EXPECT_EQ(header->channels, 2);
}

}  // namespace
