// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace pakta {

class Game;

enum class FocusMove { Left, Right, Up, Down };

// Where the keyboard's focus mark goes among the slots that take clicks, by the board's
// geometry: the side column stands to the right of column 5. Returns `from` when no slot that
// takes clicks lies that way; for a `from` that is no slot, what settleFocus(game, 0) gives.
int moveFocus(const Game& game, int from, FocusMove move);

// The slot the mark should rest on: `current` while it still takes clicks, else the nearest one
// that does (0 when none does).
int settleFocus(const Game& game, int current);

}  // namespace pakta
