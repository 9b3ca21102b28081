// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace pakta::fuzz {

// A promise of the code under test that an input broke. Thrown, not aborted, so that the
// replay test names the input and the promise; under libFuzzer it ends the run as a crash.
struct BrokenPromise : std::logic_error {
    using std::logic_error::logic_error;
};

// Each target feeds one input, as bytes taken from outside, through the code the program
// uses for it and checks what that code promises. They need a QApplication (see Prepare).

// The bytes of a help text file: the Windows-1252 decoding and the help window showing it.
void HelpText(const std::uint8_t* data, std::size_t size);
// The bytes of the example picture file: the viewer's capped loading and its layout.
void ExamplePicture(const std::uint8_t* data, std::size_t size);
// A deal as typed on the command line of pakta-solve.
void DealText(const std::uint8_t* data, std::size_t size);
// The bytes of the applause file: the WAV header check and the conversion for the helper.
void WavFile(const std::uint8_t* data, std::size_t size);

struct Target {
    const char* name;  // also the folder of its corpus and regressions
    void (*run)(const std::uint8_t*, std::size_t);
};

inline constexpr std::array<Target, 4> kTargets{{
    {"help_text", &HelpText},
    {"example_picture", &ExamplePicture},
    {"deal_text", &DealText},
    {"wav_file", &WavFile},
}};

// Makes the offscreen QApplication the window targets need, once, unless one exists.
void Prepare();

}  // namespace pakta::fuzz
