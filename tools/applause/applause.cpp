// SPDX-License-Identifier: GPL-3.0-or-later
// Synthesizes the applause that plays when the board is cleared: a small crowd of clappers,
// each clap a short burst of band-passed noise, in a little room.
//
// Remake the shipped file (bit for bit: the seed is fixed and no library randomness is used):
//     cmake --build build --target pakta_applause
//     build/tools/applause/pakta_applause data/SOUND/APPLAUS.WAV

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kSampleRate = 22050;  // claps carry little above 8 kHz; keeps the file small
constexpr double kSeconds = 3.6;
constexpr int kClappers = 44;
constexpr std::uint32_t kSeed = 20240612;
constexpr double kLevel = 0.125;   // RMS before shaping: about -18 dBFS
constexpr double kCeiling = 0.9;   // no sample goes beyond about -0.9 dBFS

// std::mt19937's output is fixed by the standard; the distributions are not, so we draw
// our own values from it to keep the file reproducible everywhere.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}
    double Unit() { return static_cast<double>(engine_()) / 4294967296.0; }  // [0, 1)
    double Between(double lo, double hi) { return lo + (hi - lo) * Unit(); }
    double Noise() { return 2.0 * Unit() - 1.0; }

private:
    std::mt19937 engine_;
};

// A band-pass biquad (constant 0 dB peak gain), after the well-known audio EQ cookbook.
class BandPass {
public:
    BandPass(double centre, double q)
    {
        const double w = 2.0 * std::numbers::pi * centre / kSampleRate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        b0_ = alpha / a0;
        b2_ = -alpha / a0;
        a1_ = -2.0 * std::cos(w) / a0;
        a2_ = (1.0 - alpha) / a0;
    }
    double operator()(double x)
    {
        const double y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    double b0_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

struct Clapper {
    double gainLeft = 0;
    double gainRight = 0;
    double loudness = 0;
    double centre = 0;    // Hz: where the cupped hands resonate
    double q = 0;
    double decay = 0;     // seconds, time constant of the ring-out
    double period = 0;    // seconds between claps at full enthusiasm
    double start = 0;
    double stop = 0;
};

Clapper MakeClapper(Dice& dice)
{
    Clapper c;
    const double pan = dice.Between(-0.85, 0.85);
    const double angle = (pan + 1.0) * std::numbers::pi / 4.0;
    c.gainLeft = std::cos(angle);
    c.gainRight = std::sin(angle);
    // Most of the crowd is further away and quieter; a few sit close.
    c.loudness = 0.25 + 0.75 * std::pow(dice.Unit(), 2.0);
    c.centre = dice.Between(650.0, 2600.0);
    c.q = dice.Between(0.9, 2.4);
    c.decay = dice.Between(0.004, 0.011);
    c.period = dice.Between(0.16, 0.29);
    // The applause swells as people join within the first third of a second...
    c.start = 0.01 + 0.33 * std::pow(dice.Unit(), 1.6);
    // ...and fades as they drop out over the last second and a half.
    c.stop = dice.Between(1.9, kSeconds - 0.15);
    return c;
}

// Adds one clap starting at sample `at` to the two channels.
void AddClap(std::vector<double>& left, std::vector<double>& right, std::size_t at, const Clapper& who,
             double strength, Dice& dice)
{
    BandPass body(who.centre * dice.Between(0.94, 1.06), who.q);
    const double attack = dice.Between(0.0004, 0.0012) * kSampleRate;
    const double decay = who.decay * dice.Between(0.85, 1.15) * kSampleRate;
    const auto length = static_cast<std::size_t>(attack + 7.0 * decay);
    for (std::size_t i = 0; i < length && at + i < left.size(); ++i) {
        const double t = static_cast<double>(i);
        const double envelope = t < attack ? t / attack : std::exp(-(t - attack) / decay);
        const double noise = dice.Noise();
        // The filtered body of the clap plus a touch of the raw crack at its very start.
        const double crack = t < attack + 0.0015 * kSampleRate ? 0.35 * noise : 0.0;
        const double s = strength * envelope * (3.0 * body(noise) + crack);
        left[at + i] += s * who.gainLeft;
        right[at + i] += s * who.gainRight;
    }
}

// A small Schroeder room: parallel combs into series all-passes, one per channel with
// slightly different lengths so that the tail is wide.
class Room {
public:
    explicit Room(double spread)
    {
        for (double ms : {29.7, 37.1, 41.1, 43.7})
            combs_.push_back(Line(ms * spread));
        for (double ms : {5.0, 1.7})
            allPasses_.push_back(Line(ms * spread));
    }
    double operator()(double x)
    {
        double sum = 0.0;
        for (auto& c : combs_) {
            const double y = c.Read();
            // A damped feedback: high frequencies die out sooner, as on soft walls.
            c.damp = 0.6 * y + 0.4 * c.damp;
            c.Write(x + 0.72 * c.damp);
            sum += y;
        }
        double y = sum * 0.25;
        for (auto& a : allPasses_) {
            const double delayed = a.Read();
            const double v = y + 0.5 * delayed;
            a.Write(v);
            y = delayed - 0.5 * v;
        }
        return y;
    }

private:
    struct Line {
        explicit Line(double ms) : buffer(static_cast<std::size_t>(ms * kSampleRate / 1000.0), 0.0) {}
        double Read() const { return buffer[pos]; }
        void Write(double v)
        {
            buffer[pos] = v;
            pos = (pos + 1) % buffer.size();
        }
        std::vector<double> buffer;
        std::size_t pos = 0;
        double damp = 0.0;
    };
    std::vector<Line> combs_;
    std::vector<Line> allPasses_;
};

void PutLe(std::ofstream& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool WriteWav(const std::string& path, const std::vector<std::int16_t>& interleaved)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    const auto dataBytes = static_cast<std::uint32_t>(interleaved.size() * 2);
    constexpr int channels = 2;
    out.write("RIFF", 4);
    PutLe(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutLe(out, 16, 4);  // size of the format chunk
    PutLe(out, 1, 2);   // PCM
    PutLe(out, channels, 2);
    PutLe(out, kSampleRate, 4);
    PutLe(out, kSampleRate * channels * 2, 4);  // bytes per second
    PutLe(out, channels * 2, 2);                // bytes per frame
    PutLe(out, 16, 2);                          // bits per sample
    out.write("data", 4);
    PutLe(out, dataBytes, 4);
    for (std::int16_t s : interleaved)
        PutLe(out, static_cast<std::uint16_t>(s), 2);
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.WAV\n", argv[0]);
        return 2;
    }
    const auto frames = static_cast<std::size_t>(kSeconds * kSampleRate);
    std::vector<double> left(frames, 0.0);
    std::vector<double> right(frames, 0.0);

    Dice dice(kSeed);
    for (int n = 0; n < kClappers; ++n) {
        const Clapper who = MakeClapper(dice);
        double t = who.start;
        while (t < who.stop) {
            // Enthusiasm: full while clapping, easing off over the last 0.7 s before stopping.
            const double keen = std::clamp((who.stop - t) / 0.7, 0.0, 1.0);
            const double strength = who.loudness * (0.35 + 0.65 * keen) * dice.Between(0.8, 1.2);
            AddClap(left, right, static_cast<std::size_t>(t * kSampleRate), who, strength, dice);
            // Tiring hands clap a little slower; each interval wobbles by a few percent.
            t += who.period * (1.0 + 0.35 * (1.0 - keen)) * dice.Between(0.92, 1.08);
        }
    }

    Room roomLeft(1.0);
    Room roomRight(1.07);
    double energy = 0.0;
    for (std::size_t i = 0; i < frames; ++i) {
        left[i] += 0.3 * roomLeft(left[i]);
        right[i] += 0.3 * roomRight(right[i]);
        energy += left[i] * left[i] + right[i] * right[i];
    }

    // Level by loudness rather than by the single loudest clap, and round off the few claps
    // that stick out with a soft saturation instead of clipping them.
    const double rms = std::sqrt(energy / (2.0 * static_cast<double>(frames)));
    const double gain = rms > 0.0 ? kLevel / rms : 0.0;
    const auto fadeFrames = static_cast<std::size_t>(0.15 * kSampleRate);
    std::vector<std::int16_t> interleaved;
    interleaved.reserve(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        // Fade the last 0.15 s so that the room's tail does not end in a click.
        const std::size_t remaining = frames - i;
        const double fade = remaining < fadeFrames ? static_cast<double>(remaining) / fadeFrames : 1.0;
        for (double v : {left[i], right[i]}) {
            const double shaped = kCeiling * std::tanh(v * gain) * fade;
            interleaved.push_back(static_cast<std::int16_t>(std::lround(shaped * 32767.0)));
        }
    }

    if (!WriteWav(argv[1], interleaved)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
