// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Domino.h"

#include <array>
#include <cstdint>

namespace pakta {

class RandomSource;

// The board's slots are numbered 1..28: rows of five from the top (slot n + 5 lies directly
// below slot n), then the side column 26..28.
inline constexpr int kSlotCount = 28;

// A deal: element n - 1 is the domino dealt onto slot n.
using Deal = std::array<Domino, kSlotCount>;

// The order every shuffle starts from.
Deal initialDeal();

// The slot that step `step` (1..27) of the shuffle exchanges with slot `step`, for the draw `draw`
// (24 bits): round-half-even of draw / 2^24 * (28 - step) + step, computed exactly.
int exchangeSlot(int step, std::uint32_t draw);

// The shuffle's 27 exchanges on `deal`, one draw each; no reseed.
Deal shuffled(Deal deal, RandomSource& random);

// A new game's deal: reseeds `random`, then shuffles the initial order.
Deal dealNewGame(RandomSource& random);

// True when `deal` holds each domino of the set exactly once.
bool isCompleteDeal(const Deal& deal);

}  // namespace pakta
