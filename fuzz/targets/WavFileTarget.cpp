// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scratch.h"
#include "Targets.h"

#include "platform/WavHeader.h"

namespace pakta::fuzz {

// Inputs that the header check refuses end here. An accepted header must place whole frames inside
// the file, and its conversion must pass the same check with the same shape.
void WavFile(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<WavHeader> header = parseWav(bytes);
    if (!header)
        return;
    // The data cannot start inside the 12-byte RIFF header.
    Require(header->dataOffset >= 12 && header->dataSize > 0 && header->dataOffset + header->dataSize <= bytes.size(),
            "the samples lie inside the file");
    // Example: stereo 16-bit gives blockAlign 2 * 2 = 4, so a dataSize of 10, which is two and a
    // half frames, fails.
    Require(header->blockAlign == header->channels * (header->bitsPerSample / 8) &&
                header->dataSize % header->blockAlign == 0,
            "the samples are whole frames");
    Require(header->channels >= 1 && header->channels <= 8 && header->sampleRate >= 1000 &&
                header->sampleRate <= 384000,
            "channels and rate are in range");

    // What the sound helper is given must itself pass the check, as plain 8- or 16-bit PCM.
    const QByteArray played = toPlayableWav(bytes, *header);
    const std::optional<WavHeader> playedHeader = parseWav(played);
    // Checked first, so the dereferences that follow run only on a parsed header.
    Require(playedHeader.has_value(), "the converted sound passes the check");
    Require(playedHeader->encoding == WavHeader::Encoding::Pcm &&
                (playedHeader->bitsPerSample == 8 || playedHeader->bitsPerSample == 16),
            "the converted sound is 8- or 16-bit PCM");
    // Length is compared in frames, not bytes, because a change of bit depth alters the byte count
    // but not the frame count.
    Require(playedHeader->channels == header->channels && playedHeader->sampleRate == header->sampleRate &&
                playedHeader->dataSize / playedHeader->blockAlign == header->dataSize / header->blockAlign,
            "the converted sound keeps channels, rate and length");
}

}  // namespace pakta::fuzz
