// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/PlayLeft.h"

#include "rules/BoardGeometry.h"
#include "rules/Game.h"

#include <array>

namespace pakta {

bool anyPlayLeft(const Game& game)
{
    if (!game.isDealt())
        return false;
    // One pass finds a pair: each free tile looks up the total it needs among those seen before
    // it; a 5, for example, checks index 7. Totals run 0..12, so every index stays in range.
    std::array<bool, kPairTotal + 1> freeTotal{};  // a free tile with this pip total lies on the board
    bool emptyCell = false;
    bool freeGridTileBelowTheTopRow = false;
    for (int n = 1; n <= kSlotCount; ++n) {
        const Slot& slot = game.slot(n);
        emptyCell = emptyCell || slot.isEmptyCell();
        if (!slot.holdsTile() || !slot.free)
            continue;
        const int total = slot.domino.pipTotal();
        if (freeTotal[static_cast<std::size_t>(kPairTotal - total)])
            return true;
        freeTotal[static_cast<std::size_t>(total)] = true;
        freeGridTileBelowTheTopRow = freeGridTileBelowTheTopRow || slotAbove(n) != 0;
    }
    // With no pair, only a park counts: an empty cell somewhere and a free tile that has a slot
    // above it.
    return emptyCell && freeGridTileBelowTheTopRow;
}

}  // namespace pakta
