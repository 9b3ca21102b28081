// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/BoardGeometry.h"
#include "rules/Deal.h"
#include "rules/Domino.h"

#include <array>
#include <cstdint>
#include <optional>

namespace pakta {

// What one slot of the board holds.
struct Slot {
    enum class Content : std::uint8_t {
        Nothing,    // no tile: taken, or nothing dealt yet
        Tile,       // `domino` lies here
        EmptyCell,  // a top-row cell whose column has been cleared: a tile may be parked here
    };
    Content content = Content::Nothing;
    Domino domino{};     // meaningful for Content::Tile only
    bool free = true;    // takes clicks: shown and not covered by the tile below it
    bool selected = false;

    bool holdsTile() const { return content == Content::Tile; }
    bool isEmptyCell() const { return content == Content::EmptyCell; }
    friend bool operator==(const Slot&, const Slot&) = default;
};

// What one click did, for the window to show: which slots it touched, the dominoes that lay
// there, and the slots it uncovered, so that the window need not work any of it out again.
struct Outcome {
    enum class Kind : std::uint8_t {
        Nothing,      // the click changed nothing
        Selected,     // `first` is now selected
        Deselected,   // `first`, the selected tile, was clicked again
        Moved,        // the selected tile went from `first` into the empty cell `second`
        PairTaken,    // `first` (the selected tile) and `second` totalled 12 and left the board
        PairRefused,  // `first` and `second` do not total 12; nothing is selected any more
    };
    Kind kind = Kind::Nothing;
    int first = 0;
    int second = 0;
    // The dominoes on `first` and `second` as the click found them: the tile selected, dropped or
    // moved, the two of a pair. Empty for an empty cell, and for a bare slot before the first deal.
    std::optional<Domino> firstDomino;
    std::optional<Domino> secondDomino;
    // The slots that took no clicks before and do now, because a tile that covered them left;
    // 0 where there is none.
    std::array<int, 2> uncovered{};
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

// The game on the board: 28 slots, at most one selected tile. Knows nothing of windows.
//
// Before the first deal every slot holds nothing yet takes clicks, as the empty board always
// has: a click selects the bare slot and a second one offers a pair of two zero totals, which
// is refused. Nothing can be taken until a game is dealt.
class Game {
public:
    Game();

    // Deals `deal` onto slots 1..28: rows 1 to 4 covered, the bottom row and side column free,
    // nothing selected.
    void newGame(const Deal& deal);

    // A click on slot 1..28. A slot that does not take clicks (covered, taken, out of range)
    // changes nothing.
    Outcome click(int slot);

    // The side column is taken and all five top cells are empty: every tile is gone.
    bool won() const;
    // False until the first newGame().
    bool isDealt() const { return dealt_; }

    const Slot& slot(int n) const;
    std::optional<int> selection() const { return selection_; }

private:
    Slot& at(int n);
    std::optional<Domino> dominoOn(int n) const;
    // The tile leaves slot n; returns the slot this uncovers, 0 for none.
    int vacate(int n);

    std::array<Slot, kSlotCount> slots_{};
    std::optional<int> selection_;
    int selectedPipTotal_ = 0;
    bool dealt_ = false;
};

}  // namespace pakta
