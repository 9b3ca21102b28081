#pragma once

#include "game/TileCodes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <vector>

namespace pakta::testing {

using DealCodes = std::array<std::int16_t, kTileCount>;

// The 27 draws that make the game's own shuffle produce exactly `deal` (slot order 1..28).
inline std::vector<float> DrawsForDeal(const DealCodes& deal)
{
    std::array<std::int16_t, kTileCount> codes = kInitialDominoOrder;
    std::vector<float> draws;
    for (int i = 1; i <= kTileCount - 1; ++i) {
        const auto from = std::find(codes.begin() + (i - 1), codes.end(), deal[static_cast<std::size_t>(i - 1)]);
        if (from == codes.end())
            throw std::invalid_argument("not a deal of the set");
        const int j = static_cast<int>(from - codes.begin()) + 1;
        // x = r * (28 - i) + i must round to j; aim at j itself, or just above 27.5 for 28.
        const double target = j == kTileCount ? kTileCount - 0.4 : j;
        draws.push_back(static_cast<float>((target - i) / (kTileCount - i)));
        std::swap(codes[static_cast<std::size_t>(i - 1)], codes[static_cast<std::size_t>(j - 1)]);
    }
    return draws;
}

// A deal with the given codes at the given slots and every other code in the remaining slots,
// in the set's initial order.
inline DealCodes DealWith(const std::map<int, std::int16_t>& placed)
{
    DealCodes deal{};
    std::vector<std::int16_t> rest(kInitialDominoOrder.begin(), kInitialDominoOrder.end());
    for (const auto& [slot, code] : placed)
        rest.erase(std::remove(rest.begin(), rest.end(), code), rest.end());
    auto next = rest.begin();
    for (int n = 1; n <= kTileCount; ++n) {
        const auto it = placed.find(n);
        deal[static_cast<std::size_t>(n - 1)] = it != placed.end() ? it->second : *next++;
    }
    return deal;
}

// A deal cleared by 14 pairs taken straight from the board and one parked tile:
// columns 1 and 2, and 3 and 4, pair row by row; column 5 pairs with the side column,
// and slot 10's tile is parked in an empty top cell to free slot 5.
inline DealCodes StraightWinDeal()
{
    return DealWith({{21, 0},    {22, 12},   {16, 1},    {17, 11},  {11, 2},    {12, 10},   {6, 40},
                     {7, 2500},  {1, 3},     {2, 9000},  {23, 60},  {24, 1800}, {18, 4},    {19, 800},
                     {13, 80},   {14, 8000}, {8, 400},   {9, 1600}, {3, 5},     {4, 140},   {25, 100},
                     {26, 700},  {20, 500},  {27, 7000}, {15, 6},   {28, 120},  {10, 600},  {5, 6000}});
}

// The clicks that win StraightWinDeal, two a step.
inline std::vector<std::pair<int, int>> StraightWinClicks()
{
    return {{21, 22}, {16, 17}, {11, 12}, {6, 7},   {1, 2},   {23, 24}, {18, 19}, {13, 14},
            {8, 9},   {3, 4},   {25, 26}, {20, 27}, {15, 28}, {10, 1},  {1, 5}};
}

}  // namespace pakta::testing
