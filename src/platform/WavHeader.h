// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>

namespace pakta {

// What a RIFF/WAVE file says of its samples.
struct WavHeader {
    enum class Encoding { Pcm, Float };

    Encoding encoding = Encoding::Pcm;
    int channels = 0;
    std::uint32_t sampleRate = 0;
    int bitsPerSample = 0;
    int blockAlign = 0;
    qsizetype dataOffset = 0;  // where the samples start in the file
    qsizetype dataSize = 0;

    friend bool operator==(const WavHeader&, const WavHeader&) = default;
};

// The header of `file` when it is a sound that can be played safely: PCM (8, 16, 24 or 32 bits) or
// 32-bit float, plain or in a WAVE_FORMAT_EXTENSIBLE header; 1 to 8 channels; 1,000 to 384,000
// samples a second; every size consistent with the file and with the others, and at least one
// whole frame of samples. Nothing otherwise: audio back ends divide by figures such as the rate,
// so a file that lies in its header must never reach them.
std::optional<WavHeader> parseWav(const QByteArray& file);

// `file`, whose header parseWav() accepted as `header`, as a plain PCM file that every player
// takes: 8-bit and 16-bit PCM keep their samples, deeper PCM keeps its top 16 bits and float is
// clipped to [-1, 1] and scaled to 16 bits. Only the format and data chunks are kept.
QByteArray toPlayableWav(const QByteArray& file, const WavHeader& header);

}  // namespace pakta
