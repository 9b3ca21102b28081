// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <compare>

namespace pakta {

// One domino of the double-six set: its two halves, the smaller first, as its face shows them.
struct Domino {
    int low = 0;
    int high = 0;

    // What the rules look at: two tiles make a pair when their totals add up to kPairTotal.
    constexpr int pipTotal() const { return low + high; }
    // Position 0..27 in the set listed 0-0, 0-1, ... 0-6, 1-1, ... 6-6: a key for tables.
    constexpr int setIndex() const { return low * 7 - low * (low - 1) / 2 + (high - low); }
    constexpr bool isValid() const { return 0 <= low && low <= high && high <= 6; }

    friend constexpr auto operator<=>(const Domino&, const Domino&) = default;
};

inline constexpr int kDominoCount = 28;
// Two tiles whose pip totals add up to this make a pair, and leave the board together.
inline constexpr int kPairTotal = 12;

// The whole set in set order (element k has setIndex() == k).
constexpr std::array<Domino, kDominoCount> dominoSet()
{
    std::array<Domino, kDominoCount> set{};
    int k = 0;
    for (int low = 0; low <= 6; ++low)
        for (int high = low; high <= 6; ++high)
            set[static_cast<std::size_t>(k++)] = Domino{low, high};
    return set;
}

}  // namespace pakta
