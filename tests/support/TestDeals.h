// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Deal.h"
#include "rules/RandomSource.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace pakta::testing {

// The 27 draws that make the game's own shuffle produce exactly `deal`.
inline std::vector<std::uint32_t> drawsForDeal(const Deal& deal)
{
    Deal order = initialDeal();
    std::vector<std::uint32_t> draws;
    for (int step = 1; step < kSlotCount; ++step) {
        const auto from = std::find(order.begin() + (step - 1), order.end(), deal[static_cast<std::size_t>(step - 1)]);
        if (from == order.end())
            throw std::invalid_argument("not a deal of the set");
        const int slot = static_cast<int>(from - order.begin()) + 1;
        const std::uint32_t span = static_cast<std::uint32_t>(kSlotCount - step);
        // Just above `slot` itself; the largest draw for the last slot, which rounds up to it.
        draws.push_back(slot == kSlotCount ? RandomSource::kDrawLimit - 1
                                           : ((static_cast<std::uint32_t>(slot - step) << RandomSource::kDrawBits) + span - 1) / span);
        std::swap(order[static_cast<std::size_t>(step - 1)], order[static_cast<std::size_t>(slot - 1)]);
    }
    return draws;
}

// A deal with the given dominoes on the given slots and the rest of the set, in its initial
// order, on the remaining slots.
inline Deal dealWith(const std::map<int, Domino>& placed)
{
    std::vector<Domino> rest;
    for (const Domino& d : initialDeal()) {
        if (std::none_of(placed.begin(), placed.end(), [&](const auto& p) { return p.second == d; }))
            rest.push_back(d);
    }
    Deal deal{};
    auto next = rest.begin();
    for (int n = 1; n <= kSlotCount; ++n) {
        const auto it = placed.find(n);
        deal[static_cast<std::size_t>(n - 1)] = it != placed.end() ? it->second : *next++;
    }
    return deal;
}

// A deal cleared by 14 pairs taken straight from the board and one parked tile: columns 1 and
// 2, and 3 and 4, pair row by row; column 5 pairs with the side column, and slot 10's tile is
// parked in an empty top cell to free slot 5.
inline Deal straightWinDeal()
{
    return dealWith({{21, {0, 0}}, {22, {6, 6}}, {16, {0, 1}}, {17, {5, 6}}, {11, {0, 2}}, {12, {4, 6}},
                     {6, {1, 1}},  {7, {5, 5}},  {1, {0, 3}},  {2, {3, 6}},  {23, {1, 2}}, {24, {4, 5}},
                     {18, {0, 4}}, {19, {2, 6}}, {13, {1, 3}}, {14, {3, 5}}, {8, {2, 2}},  {9, {4, 4}},
                     {3, {0, 5}},  {4, {1, 6}},  {25, {1, 4}}, {26, {2, 5}}, {20, {2, 3}}, {27, {3, 4}},
                     {15, {0, 6}}, {28, {1, 5}}, {10, {2, 4}}, {5, {3, 3}}});
}

// The clicks that win straightWinDeal(), two a step.
inline std::vector<std::pair<int, int>> straightWinClicks()
{
    return {{21, 22}, {16, 17}, {11, 12}, {6, 7},   {1, 2},   {23, 24}, {18, 19}, {13, 14},
            {8, 9},   {3, 4},   {25, 26}, {20, 27}, {15, 28}, {10, 1},  {1, 5}};
}

// Every free tile after the first pair is worth at most 5, save the 6-6 beside the 0-0 at the
// start: once those two are taken, no pair is left and no cell is empty.
inline Deal stuckAfterOnePairDeal()
{
    return dealWith({{21, {0, 0}}, {22, {6, 6}}, {23, {0, 1}}, {24, {0, 2}}, {25, {1, 1}}, {26, {0, 3}},
                     {27, {1, 2}}, {28, {0, 4}}, {16, {1, 3}}, {17, {2, 2}}});
}

}  // namespace pakta::testing
