// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The board's shape, the one place that knows it: a grid of five columns of five rows and, to
// its right, a side column of three. Slots are numbered 1..28 as the player counts them: the grid
// in rows of five from the top (slot n + 5 lies directly below slot n), then the side column
// 26..28 from the top. Rows and columns count from 0.
namespace pakta {

inline constexpr int kColumnCount = 5;
inline constexpr int kRowCount = 5;
inline constexpr int kGridSlotCount = kColumnCount * kRowCount;
inline constexpr int kSideSlotCount = 3;
inline constexpr int kSlotCount = kGridSlotCount + kSideSlotCount;
inline constexpr int kFirstSideSlot = kGridSlotCount + 1;

constexpr bool isSlot(int n)
{
    return n >= 1 && n <= kSlotCount;
}

constexpr bool isSideSlot(int n)
{
    return n >= kFirstSideSlot && n <= kSlotCount;
}

constexpr bool isGridSlot(int n)
{
    return n >= 1 && n <= kGridSlotCount;
}

// The grid slot at `row` and `column`.
constexpr int gridSlot(int row, int column)
{
    return row * kColumnCount + column + 1;
}

// A grid slot's row and column.
constexpr int rowOf(int n)
{
    return (n - 1) / kColumnCount;
}

constexpr int columnOf(int n)
{
    return (n - 1) % kColumnCount;
}

// The top row's cells are where a cleared column leaves an empty cell.
constexpr bool isTopRowSlot(int n)
{
    return isGridSlot(n) && rowOf(n) == 0;
}

// The lowest row and the side column are free when a game is dealt; the rest is covered.
constexpr bool isFreeAtDeal(int n)
{
    return isSideSlot(n) || (isGridSlot(n) && rowOf(n) == kRowCount - 1);
}

// The grid slot directly above `n`, which the tile on `n` covers; 0 for the top row and the
// side column, which cover nothing.
constexpr int slotAbove(int n)
{
    return isGridSlot(n) && rowOf(n) > 0 ? n - kColumnCount : 0;
}

}  // namespace pakta
