// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/BoardGeometry.h"
#include "rules/Domino.h"
#include "rules/RandomSource.h"

#include <array>
#include <cstdint>

namespace pakta {

// A deal: element n - 1 is the domino dealt onto slot n.
using Deal = std::array<Domino, kSlotCount>;

// The order every shuffle starts from.
Deal initialDeal();

// The slot that step `step` (1..27) of the shuffle exchanges with slot `step`, for the draw `draw`
// (24 bits): round-half-even of draw / 2^24 * (28 - step) + step, computed exactly.
// Inline and without branches: sampling calls it 27 times a deal, and whether a draw rounds up
// is a coin toss that a branch would mispredict half the time.
constexpr int exchangeSlot(int step, std::uint32_t draw)
{
    // draw / 2^24 * (28 - step), in units of 2^-24: exact in 32 bits (below 2^29).
    const std::uint32_t scaled = draw * static_cast<std::uint32_t>(kSlotCount - step);
    const auto whole = static_cast<std::uint32_t>(step) + (scaled >> RandomSource::kDrawBits);
    // Rounded, ties to even (the two ends of step..28 come half as often as the rest): the
    // fraction carries into the whole part when above one half, or at one half when the whole
    // part is odd; adding to `scaled` carries the same way.
    constexpr std::uint32_t half = RandomSource::kDrawLimit / 2;
    const std::uint32_t rounded = (scaled + half - 1 + (whole & 1)) >> RandomSource::kDrawBits;
    return static_cast<int>(static_cast<std::uint32_t>(step) + rounded);
}

// The shuffle's 27 exchanges on `deal`, one draw each; no reseed.
Deal shuffled(Deal deal, RandomSource& random);

// A new game's deal: reseeds `random`, then shuffles the initial order.
Deal dealNewGame(RandomSource& random);

// True when `deal` holds each domino of the set exactly once.
bool isCompleteDeal(const Deal& deal);

}  // namespace pakta
