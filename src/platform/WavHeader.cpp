// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WavHeader.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace pakta {

namespace {

// Format tags read from the fmt chunk; an extensible header's real tag is taken from its
// sub-format in parseFormat.
constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
// Bounds checked in parseFormat, so a rate of 0 never gets through.
constexpr std::uint32_t kMinSampleRate = 1000;
constexpr std::uint32_t kMaxSampleRate = 384000;
constexpr int kMaxChannels = 8;

// The fixed tail of the KSDATAFORMAT_SUBTYPE GUIDs; the first two bytes are the format tag.
constexpr unsigned char kSubFormatTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                              0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// The cast to unsigned char keeps a byte such as 0xFF from sign-extending before the bytes are
// combined.
std::uint16_t le16(const char* p)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

// Each byte is widened to 32 bits before its shift, so the top byte's shift by 24 cannot overflow
// an int.
std::uint32_t le32(const char* p)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
           (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

// Reads the "fmt " chunk's body into `header`; false when it is not a sound we play.
bool parseFormat(const char* body, std::uint32_t size, WavHeader& header)
{
    // Every read below reaches at most byte 15, which this minimum keeps inside the chunk.
    if (size < 16)
        return false;
    std::uint16_t tag = le16(body);
    const int channels = le16(body + 2);
    const std::uint32_t rate = le32(body + 4);
    const std::uint32_t byteRate = le32(body + 8);
    const int blockAlign = le16(body + 12);
    const int bits = le16(body + 14);

    if (tag == kFormatExtensible) {
        // cbSize (22), valid bits, channel mask, then the sub-format GUID.
        if (size < 40 || le16(body + 16) < 22)
            return false;
        const int validBits = le16(body + 18);
        // Valid bits may be fewer than the container's, such as 24 in 32, but never more; they are
        // not stored, so samples are later converted by their container width.
        if (validBits > bits)
            return false;
        if (std::memcmp(body + 26, kSubFormatTail, sizeof kSubFormatTail) != 0)
            return false;
        // The real tag is the GUID's first two bytes at offset 24, after 16 basic bytes, cbSize,
        // valid bits and the 4-byte channel mask; 40 bytes cover the 16-byte GUID.
        tag = le16(body + 24);
    }

    if (tag == kFormatPcm) {
        if (bits != 8 && bits != 16 && bits != 24 && bits != 32)
            return false;
        header.encoding = WavHeader::Encoding::Pcm;
    } else if (tag == kFormatFloat) {
        if (bits != 32)
            return false;
        header.encoding = WavHeader::Encoding::Float;
    } else {
        return false;
    }
    if (channels < 1 || channels > kMaxChannels)
        return false;
    if (rate < kMinSampleRate || rate > kMaxSampleRate)
        return false;
    // Only whole-byte sizes reach here, so 2 channels of 24 bits need a blockAlign of exactly 6.
    if (blockAlign != channels * (bits / 8))
        return false;
    // Cannot overflow: blockAlign is at most 8 × 4 = 32, so the product is at most 384000 × 32.
    // Stereo 16-bit at 44100 needs 176400.
    if (byteRate != rate * static_cast<std::uint32_t>(blockAlign))
        return false;

    header.channels = channels;
    header.sampleRate = rate;
    header.bitsPerSample = bits;
    header.blockAlign = blockAlign;
    return true;
}

// Low byte first, the order of every RIFF field.
void put16(QByteArray& out, std::uint16_t v)
{
    out.append(static_cast<char>(v & 0xFF)).append(static_cast<char>(v >> 8));
}

void put32(QByteArray& out, std::uint32_t v)
{
    put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

// One sample, of `bytes` bytes at `p`, as a signed 16-bit value.
std::int16_t toSixteenBits(const char* p, int bytes, WavHeader::Encoding encoding)
{
    // NaN becomes silence and anything beyond ±1 is clipped, so 1.5 gives 32767 and -1 gives
    // -32767.
    if (encoding == WavHeader::Encoding::Float) {
        float value = 0;
        const std::uint32_t bits = le32(p);
        std::memcpy(&value, &bits, sizeof value);
        if (std::isnan(value))
            return 0;
        return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0F, 1.0F) * 32767.0F));
    }
    // Little-endian: the most significant two bytes are the last two.
    return static_cast<std::int16_t>(le16(p + bytes - 2));
}

}  // namespace

QByteArray toPlayableWav(const QByteArray& file, const WavHeader& header)
{
    // Only 8- and 16-bit PCM are copied unchanged; deeper PCM and float are rewritten as 16-bit.
    const bool keepSamples = header.encoding == WavHeader::Encoding::Pcm && header.bitsPerSample <= 16;
    const int bits = keepSamples ? header.bitsPerSample : 16;
    const int blockAlign = header.channels * (bits / 8);
    // parseWav keeps dataSize a multiple of blockAlign: 24-bit stereo with 600 data bytes gives
    // 100 frames, written as 100 × 4 = 400 bytes.
    const qsizetype frames = header.dataSize / header.blockAlign;
    const auto dataSize = static_cast<std::uint32_t>(frames * blockAlign);

    QByteArray out("RIFF");
    out.reserve(44 + dataSize);
    // Counts everything after the RIFF chunk's own 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8
    // for the data header, 36 in all, plus the samples.
    put32(out, 36 + dataSize);
    out.append("WAVEfmt ");
    put32(out, 16);
    put16(out, kFormatPcm);
    put16(out, static_cast<std::uint16_t>(header.channels));
    put32(out, header.sampleRate);
    put32(out, header.sampleRate * static_cast<std::uint32_t>(blockAlign));
    put16(out, static_cast<std::uint16_t>(blockAlign));
    put16(out, static_cast<std::uint16_t>(bits));
    out.append("data");
    put32(out, dataSize);

    // The header must come from parseWav on this same file, which keeps dataOffset plus dataSize
    // inside it.
    const char* samples = file.constData() + header.dataOffset;
    if (keepSamples) {
        out.append(samples, header.dataSize);
        return out;
    }
    const int inBytes = header.bitsPerSample / 8;
    const qsizetype count = frames * header.channels;
    for (qsizetype i = 0; i < count; ++i)
        put16(out, static_cast<std::uint16_t>(toSixteenBits(samples + i * inBytes, inBytes, header.encoding)));
    return out;
}

std::optional<WavHeader> parseWav(const QByteArray& file)
{
    const qsizetype fileSize = file.size();
    // Twelve bytes hold the RIFF tag, its size and the WAVE form type.
    if (fileSize < 12 || std::memcmp(file.constData(), "RIFF", 4) != 0 ||
        std::memcmp(file.constData() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    // The RIFF chunk must lie within the file; what follows it (some editors pad) is ignored.
    const qint64 riffEnd = 8 + static_cast<qint64>(le32(file.constData() + 4));
    // Summed in 64 bits so a size near 4 GiB cannot wrap; a declared size under 4 cannot even hold
    // WAVE.
    if (riffEnd > fileSize || riffEnd < 12)
        return std::nullopt;

    WavHeader header;
    bool haveFormat = false;
    qint64 at = 12;
    // Each chunk starts with an 8-byte header, its id and its size; chunks other than fmt and data
    // are skipped.
    while (at + 8 <= riffEnd) {
        const char* chunk = file.constData() + at;
        const std::uint32_t size = le32(chunk + 4);
        const qint64 bodyAt = at + 8;
        // A chunk that claims more than the RIFF chunk holds rejects the whole file, so every body
        // read stays in bounds.
        if (bodyAt + static_cast<qint64>(size) > riffEnd)
            return std::nullopt;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // A second fmt chunk is refused, so the format cannot be described twice.
            if (haveFormat || !parseFormat(chunk + 8, size, header))
                return std::nullopt;
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // The samples must follow their description and hold whole frames.
            if (!haveFormat || size == 0 || size % static_cast<std::uint32_t>(header.blockAlign) != 0)
                return std::nullopt;
            // The first data chunk ends the walk; later chunks are never looked at.
            header.dataOffset = static_cast<qsizetype>(bodyAt);
            header.dataSize = static_cast<qsizetype>(size);
            return header;
        }
        // A 3-byte chunk at 12 moves on to 12 + 8 + 3 + 1 = 24; a pad byte beyond riffEnd simply
        // ends the loop.
        at = bodyAt + size + (size & 1);  // chunks are padded to an even length
    }
    // Reached when the chunks run out, or fewer than 8 bytes remain, before any data chunk.
    return std::nullopt;
}

}  // namespace pakta
