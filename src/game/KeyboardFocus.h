#pragma once

#include "game/Board.h"

namespace pakta {

enum class FocusMove { Left, Right, Up, Down };

// Where the keyboard's focus mark goes among the slots that take clicks (shown and enabled),
// by the board's geometry: the side column stands to the right of column 5.
// Returns 0 when no slot takes clicks.
int MoveFocus(const Board& board, int from, FocusMove move);

// The slot the mark should rest on: `current` while it still takes clicks, else the nearest
// one that does (0 when none does).
int SettleFocus(const Board& board, int current);

}  // namespace pakta
