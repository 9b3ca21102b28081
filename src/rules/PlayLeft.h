// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace pakta {

class Game;

// Whether the player can still do anything that changes the board for the better: take a pair
// of free tiles that total 12, or park a free grid tile in an empty cell, which uncovers the
// tile above it. Moving a side-column tile, or a tile from one top cell to another, frees
// nothing new and does not count. False on a won board and before the first deal.
bool anyPlayLeft(const Game& game);

}  // namespace pakta
