// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Deal.h"
#include "rules/RandomSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace pakta {
namespace {

// The shuffle as single-precision arithmetic does it: r = float(draw) * 2^-24, then
// x = double(r) * double(float(28 - step)) + double(float(step)), rounded half to even.
double singlePrecisionPoint(int step, std::uint32_t draw)
{
    const float r = static_cast<float>(draw) * 0x1p-24f;
    return static_cast<double>(r) * static_cast<double>(static_cast<float>(kSlotCount - step)) +
           static_cast<double>(static_cast<float>(step));
}

// Round half to even by hand (x is positive): quick enough to run over every draw.
int roundHalfEven(double x)
{
    const int whole = static_cast<int>(x);
    const double fraction = x - whole;
    return fraction > 0.5 || (fraction == 0.5 && whole % 2 != 0) ? whole + 1 : whole;
}

TEST(ExchangeSlot, EqualsTheSinglePrecisionShuffleForEveryDrawAtEveryStep)
{
    for (int step = 1; step < kSlotCount; ++step) {
        std::uint64_t mismatches = 0;
        std::uint32_t firstMismatch = 0;
        for (std::uint32_t draw = 0; draw < RandomSource::kDrawLimit; ++draw) {
            if (exchangeSlot(step, draw) != roundHalfEven(singlePrecisionPoint(step, draw)) && mismatches++ == 0)
                firstMismatch = draw;
        }
        EXPECT_EQ(mismatches, 0u) << "step " << step << ", first at draw " << firstMismatch << ": exchangeSlot "
                                  << exchangeSlot(step, firstMismatch) << ", float "
                                  << singlePrecisionPoint(step, firstMismatch);
    }
}

TEST(ExchangeSlot, ReferenceRoundingAgreesWithTheLibrarysTiesToEven)
{
    // The hand-made rounding above against remainder(), which rounds ties to even, on every
    // tie and its neighbours and on a stride through all draws.
    for (int step = 1; step < kSlotCount; ++step) {
        const std::uint32_t span = static_cast<std::uint32_t>(kSlotCount - step);
        for (std::uint32_t draw = 0; draw < RandomSource::kDrawLimit; draw += 9973) {
            const double x = singlePrecisionPoint(step, draw);
            ASSERT_EQ(roundHalfEven(x), static_cast<int>(x - std::remainder(x, 1.0))) << step << " " << draw;
        }
        for (std::uint32_t k = 0; k < span; ++k) {
            // draw * span = (2k + 1) * 2^23 has an exact solution only when span divides it.
            const std::uint64_t tie = (2 * std::uint64_t{k} + 1) << 23;
            if (tie % span != 0)
                continue;
            for (std::uint64_t draw : {tie / span - 1, tie / span, tie / span + 1}) {
                const double x = singlePrecisionPoint(step, static_cast<std::uint32_t>(draw));
                ASSERT_EQ(roundHalfEven(x), static_cast<int>(x - std::remainder(x, 1.0))) << step << " " << draw;
            }
        }
    }
}

TEST(ExchangeSlot, EachStepReachesItsWholeRangeWithTheEndsHalfAsLikely)
{
    for (int step : {1, 14, 27}) {
        std::uint64_t counts[kSlotCount + 2] = {};
        for (std::uint32_t draw = 0; draw < RandomSource::kDrawLimit; ++draw)
            ++counts[exchangeSlot(step, draw)];
        const double bucket = static_cast<double>(RandomSource::kDrawLimit) / (kSlotCount - step);
        for (int slot = step; slot <= kSlotCount; ++slot) {
            const double expected = slot == step || slot == kSlotCount ? bucket / 2 : bucket;
            EXPECT_NEAR(static_cast<double>(counts[slot]), expected, 1.0) << "step " << step << " slot " << slot;
        }
        EXPECT_EQ(counts[step - 1], 0u);
        EXPECT_EQ(counts[kSlotCount + 1], 0u);
    }
}

}  // namespace
}  // namespace pakta
