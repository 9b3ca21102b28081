// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WavHeader.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>

namespace {

using pakta::WavHeader;
using pakta::parseWav;

// The fields of a WAV file as written, each free to lie.
struct WavFields {
    // Default fields describe 16-bit stereo PCM at 22050 Hz whose numbers agree: blockAlign 4 = 2
    // channels × 2 bytes and byteRate 88200 = 22050 × 4. A case changes only what it tests, so
    // every other rule still holds.
    std::uint16_t tag = 1;
    std::uint16_t channels = 2;
    std::uint32_t rate = 22050;
    std::uint32_t byteRate = 22050 * 4;
    std::uint16_t blockAlign = 4;
    std::uint16_t bits = 16;
    bool extensible = false;
    std::uint16_t subFormat = 1;  // inside an extensible header
    // 64 bytes is 16 whole frames at the default blockAlign of 4.
    std::uint32_t dataBytes = 64;  // samples actually written
    // Added to dataBytes and written as 32 bits, so a huge delta still gives a real field: 64 +
    // 0xFFFFFF00 writes 0xFFFFFF40 while only 64 bytes follow.
    std::int64_t dataSizeDelta = 0;  // what the data chunk claims beyond them
    std::int64_t riffSizeDelta = 0;  // what the RIFF chunk claims beyond the file
    bool chunkBeforeFormat = false;  // a LIST chunk of odd length before "fmt "
    bool dataBeforeFormat = false;
    std::uint16_t cbSize = 22;  // of an extensible header
    std::uint16_t validBits = 0;  // of an extensible header; 0: all of `bits`
    int formatBytes = -1;  // when set, the format chunk really is this short and ends the file
    bool secondFormat = false;  // the format chunk twice
};

// Little-endian, low byte first: 0xFFFE is written as FE FF.
void le16(QByteArray& out, std::uint16_t v)
{
    out.append(static_cast<char>(v & 0xFF)).append(static_cast<char>(v >> 8));
}

void le32(QByteArray& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Reads the little-endian 16-bit value at `at`. The conversion test reads offset 20, where a file
// with "fmt " as its first chunk holds the format tag: 12 bytes of RIFF header plus 8 of chunk
// header.
int le16At(const QByteArray& in, int at)
{
    return static_cast<unsigned char>(in[at]) | (static_cast<unsigned char>(in[at + 1]) << 8);
}

// Builds the format payload, wraps it in a "fmt " chunk, appends the data chunk, then sizes the
// RIFF chunk from the body. With the defaults the file is 12 + 24 + 72 = 108 bytes, and its RIFF
// size reads 100.
QByteArray build(const WavFields& f)
{
    QByteArray format;
    // An extensible header writes 0xFFFE here and carries the real encoding in subFormat further
    // on.
    le16(format, f.extensible ? 0xFFFE : f.tag);
    le16(format, f.channels);
    le32(format, f.rate);
    le32(format, f.byteRate);
    le16(format, f.blockAlign);
    le16(format, f.bits);
    if (f.extensible) {
        le16(format, f.cbSize);
        // With validBits left at 0, the container depth is written, so only a deliberate value can
        // exceed `bits`.
        le16(format, f.validBits != 0 ? f.validBits : f.bits);
        le32(format, 0x3);  // front left and right
        le16(format, f.subFormat);
        format.append(QByteArray::fromHex("000000001000800000aa00389b71"));
    }
    // The chunk size below is taken after the cut, so the short chunk states its length honestly.
    // The parser must refuse it for being too short, not for a lying size.
    if (f.formatBytes >= 0)
        format.truncate(f.formatBytes);
    QByteArray fmt("fmt ");
    le32(fmt, static_cast<std::uint32_t>(format.size()));
    fmt += format;
    // Appends a copy of the whole chunk, header included, so both copies are well formed.
    if (f.secondFormat)
        fmt += fmt;

    QByteArray data("data");
    // dataSizeDelta is signed, so the declared size can exceed the bytes written or fall short of
    // them.
    le32(data, static_cast<std::uint32_t>(f.dataBytes + f.dataSizeDelta));
    data += QByteArray(static_cast<qsizetype>(f.dataBytes), '\x10');

    QByteArray body("WAVE");
    // Declares 3 bytes but writes 4. The parser must skip the pad byte that follows an odd-length
    // chunk, or it reads "fmt " one byte off.
    if (f.chunkBeforeFormat) {
        body += "LIST";
        le32(body, 3);
        body += QByteArray("abc\0", 4);  // odd length, padded
    }
    // A truncated format chunk ends the file with no data chunk at all.
    if (f.formatBytes >= 0)
        body += fmt;
    else
        body += f.dataBeforeFormat ? data + fmt : fmt + data;

    QByteArray file("RIFF");
    // The RIFF size counts everything after its own field, that is the body. A delta of -2 makes
    // the RIFF chunk end two bytes before the samples do.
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
    // The 24-bit case writes 60 data bytes because 64 is not a whole number of its 6-byte frames
    // (60 = 10 frames). Rates of 1000 and 384000 mark the accepted bounds that the refused cases
    // of 999 and 384001 bracket.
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
        // The data chunk is last in every accepted file, so the offset plus size the parser
        // reports must land exactly on the file's end.
        EXPECT_EQ(header->dataOffset + header->dataSize, file.size());
    }
}

// Each case breaks one rule and keeps the rest consistent. "12 bits" keeps blockAlign 4, so only
// the depth is wrong. "Block align too large" states 8 with a matching byte rate, so only its
// disagreement with 2 channels × 16 bits is left.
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
        // Short chunks that end the file: nothing lies beyond them to be read as the rest.
        {"format of 14 bytes ending the file", [](WavFields& f) { f.formatBytes = 14; }},
        {"format of 15 bytes ending the file", [](WavFields& f) { f.formatBytes = 15; }},
        {"extensible format of 24 bytes ending the file", [](WavFields& f) { f.extensible = true; f.formatBytes = 24; }},
        {"extensible format of 39 bytes ending the file", [](WavFields& f) { f.extensible = true; f.formatBytes = 39; }},
        {"extensible valid bits above the container", [](WavFields& f) { f.extensible = true; f.validBits = 17; }},
        {"extensible cbSize 21", [](WavFields& f) { f.extensible = true; f.cbSize = 21; }},
        {"extensible cbSize 0", [](WavFields& f) { f.extensible = true; f.cbSize = 0; }},
        {"second format chunk", [](WavFields& f) { f.secondFormat = true; }},
        {"second extensible format chunk", [](WavFields& f) { f.extensible = true; f.secondFormat = true; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WavFields fields;
        c.change(fields);
        // A header counts as refused only when parseWav returns no value.
        EXPECT_FALSE(parseWav(build(fields)).has_value());
    }
}

TEST(WavHeader, RefusesWhatIsNoWavFile)
{
    // The default fields: a valid 108-byte file whose offsets the cases below overwrite.
    const QByteArray valid = build({});
    // Offsets in that file: 0 is the RIFF id, 8 the form type, 12 the first chunk's id and 16 its
    // size. left(24) keeps only the tag and channel count of the format.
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

// Every accepted encoding becomes plain PCM that plays as the file sounds: 8 and 16 bits as they
// are, deeper PCM by its top 16 bits, float scaled and clipped.
TEST(WavHeader, ConvertsWhatItAcceptsToPlainPcm)
{
    struct Conversion {
        const char* name;
        std::uint16_t tag;
        bool extensible;
        std::uint16_t bits;
        // One frame per sample, since every case is mono.
        QByteArray samples;  // one mono frame after another, as written
        int playedBits;
        QByteArray played;
    };
    // Copies each float's bit pattern unchanged and writes it little-endian, as a float WAV stores
    // it.
    const auto floats = [](std::initializer_list<float> values) {
        QByteArray out;
        for (float v : values) {
            std::uint32_t bits = 0;
            std::memcpy(&bits, &v, sizeof bits);
            le32(out, bits);
        }
        return out;
    };
    // Float results show the scale: 0.5 becomes 0x4000 (16384), -1.0 and -3.0 become 0x8001
    // (-32767), 2.0 becomes 0x7FFF and NaN becomes 0. The 24-bit sample 12 34 56 keeps its top
    // bytes, 34 56.
    const Conversion cases[] = {
        {"8-bit kept", 1, false, 8, QByteArray::fromHex("0080ff"), 8, QByteArray::fromHex("0080ff")},
        {"16-bit kept", 1, false, 16, QByteArray::fromHex("01800000ff7f"), 16, QByteArray::fromHex("01800000ff7f")},
        {"extensible 16-bit made plain", 1, true, 16, QByteArray::fromHex("3412"), 16, QByteArray::fromHex("3412")},
        {"24-bit by its top bytes", 1, false, 24, QByteArray::fromHex("ff0080" "123456" "ffff7f"), 16,
         QByteArray::fromHex("0080" "3456" "ff7f")},
        {"32-bit by its top bytes", 1, true, 32, QByteArray::fromHex("aabbccdd" "00000080"), 16,
         QByteArray::fromHex("ccdd" "0080")},
        {"float scaled and clipped", 3, false, 32, floats({0.0F, 0.5F, -1.0F, 2.0F, -3.0F, std::nanf("")}), 16,
         QByteArray::fromHex("0000" "0040" "0180" "ff7f" "0180" "0000")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WavFields fields;
        fields.tag = c.tag;
        fields.extensible = c.extensible;
        // For extensible cases the same tag value serves as the subformat, so extensible and plain
        // files encode alike.
        fields.subFormat = c.tag;
        fields.channels = 1;
        fields.bits = c.bits;
        // Mono, so one frame is one sample of bits / 8 bytes, and the byte rate follows from it.
        fields.blockAlign = static_cast<std::uint16_t>(c.bits / 8);
        fields.byteRate = fields.rate * fields.blockAlign;
        fields.dataBytes = static_cast<std::uint32_t>(c.samples.size());
        QByteArray file = build(fields);
        // Overwrites the filler bytes at the file's end with the case's samples. The count matches
        // dataBytes, so no size field changes.
        file.replace(file.size() - c.samples.size(), c.samples.size(), c.samples);
        const auto header = parseWav(file);
        ASSERT_TRUE(header.has_value());

        // The converted file goes back through parseWav, so it must itself pass every rule the
        // refusal tests check.
        const QByteArray played = pakta::toPlayableWav(file, *header);
        EXPECT_EQ(le16At(played, 20), 1) << "plain PCM";
        const auto playedHeader = parseWav(played);
        ASSERT_TRUE(playedHeader.has_value());
        EXPECT_EQ(playedHeader->encoding, WavHeader::Encoding::Pcm);
        EXPECT_EQ(playedHeader->bitsPerSample, c.playedBits);
        EXPECT_EQ(playedHeader->channels, 1);
        EXPECT_EQ(playedHeader->sampleRate, fields.rate);
        EXPECT_EQ(played.mid(playedHeader->dataOffset, playedHeader->dataSize).toHex(), c.played.toHex());
    }
}

// The data file both sound tests copy must pass the same parser, as 2 channels at 22050 Hz.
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
