#pragma once

#include "game/OneBased.h"
#include "game/TileCodes.h"

#include <cstdint>
#include <optional>

namespace pakta {

class RandomSource;

// One record per tile slot.
struct TileSlot {
    std::int16_t PipTotal = 0;    // pip total of the tile in the slot; -1 once a top cell was vacated by a move
    std::int16_t FaceStore = 0;   // picture store (1..6) the slot's face came from
    std::int16_t SlotRef = 0;     // -1 at every new game; nothing reads it
    std::int16_t RemoveMark = 0;  // 1 while the slot's tile is taken in the pair under way, -1 otherwise
    friend bool operator==(const TileSlot&, const TileSlot&) = default;
};

using DominoCodeArray = OneBased<std::int16_t, kTileCount>;
using TileSlotArray = OneBased<TileSlot, kTileCount>;

// The game's program-wide state. Everything starts at zero; DominoCodes does not exist until
// the first deal.
struct GameModule {
    std::optional<DominoCodeArray> DominoCodes;
    TileSlotArray TileSlots;
    std::int16_t TileSelected = 0;     // 1 while a first tile is selected (framed), else 0
    std::int16_t FirstPipTotal = 0;    // PipTotal of the selected tile
    std::int16_t SecondPipTotal = 0;   // PipTotal of the tile offered as its partner
    std::int16_t PairMakesTwelve = 0;  // result of TallyTiles: -1 the two total 12, 0 they do not
    std::int16_t AboutMode = 0;        // 0: the help window opens on the rules, 1: on the about text
};

// The one instance the program plays with.
GameModule& Game();

// Rebuilds the deal in its initial order and shuffles it, after reseeding `random` from the clock.
void ShuffleDominoes(GameModule& game, RandomSource& random);

// The shuffle's 27 exchanges alone, on an array already holding a deal; no reseed.
void ShuffleInPlace(DominoCodeArray& codes, RandomSource& random);

}  // namespace pakta
