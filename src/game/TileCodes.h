#pragma once

#include "rules/Domino.h"

#include <array>
#include <cstdint>
#include <optional>

namespace pakta {

constexpr int kTileCount = 28;
constexpr int kStoreCount = 6;

// What a tile code decodes to: the picture store (1..6, img_array1..img_array6), the face's
// index in it, and the domino's pip total (always equal to the index).
struct TileFace {
    std::int16_t store = 0;
    std::int16_t faceIndex = 0;
    std::int16_t pipTotal = 0;
    friend bool operator==(const TileFace&, const TileFace&) = default;
};


// The 28 tile codes in the order every deal starts from.
inline constexpr std::array<std::int16_t, kTileCount> kInitialDominoOrder = {
    0,   1,   2,   3,   4,   5,   6,    10,   11,   12,   40,   60,   80,   100,
    120, 140, 400, 500, 600, 700, 800, 6000, 7000, 8000, 9000, 1600, 1800, 2500};

// Decodes a tile code by its exact value; anything not in the set decodes to nothing.
std::optional<TileFace> DecodeTileCode(std::int16_t code);

// The domino a tile code names, or nothing for a value outside the set.
std::optional<Domino> DominoOfCode(std::int16_t code);

// The tile code of a domino (halves in either order), or nothing when a half is not 0..6.
std::optional<std::int16_t> CodeOfDomino(Domino domino);

// The domino a store member shows, or nothing for a filler member (a copy of the 0-0 face)
// or an index outside the store.
std::optional<Domino> DominoOfStoreMember(int store, int index);

// The highest index of each store 1..6 (every index from 0 up to it exists).
int StoreLastIndex(int store);

}  // namespace pakta
