// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Game.h"

#include <stdexcept>

namespace pakta {

Game::Game() = default;

// Checked by std::array::at, so a number outside 1..28 throws std::out_of_range. For n = 0, n - 1
// becomes a huge index and throws too.
Slot& Game::at(int n)
{
    return slots_.at(static_cast<std::size_t>(n - 1));
}

const Slot& Game::slot(int n) const
{
    if (!isSlot(n))
        throw std::out_of_range("slot number out of 1..28");
    return slots_[static_cast<std::size_t>(n - 1)];
}

// Overwrites all 28 slots, so a game in progress is dropped. Clearing the selection means
// selectedPipTotal_ is not read again until a new first click sets it.
void Game::newGame(const Deal& deal)
{
    for (int n = 1; n <= kSlotCount; ++n) {
        Slot& s = at(n);
        s.content = Slot::Content::Tile;
        s.domino = deal[static_cast<std::size_t>(n - 1)];
        s.free = isFreeAtDeal(n);
        s.selected = false;
    }
    selection_.reset();
    dealt_ = true;
}

std::optional<Domino> Game::dominoOn(int n) const
{
    const Slot& s = slot(n);
    return s.holdsTile() ? std::optional(s.domino) : std::nullopt;
}

// A top-row cell stays free as an empty cell, so it can take a parked tile; any other slot becomes
// an unclickable Nothing. Example: vacating 22 in the bottom row frees 17 and returns 17.
int Game::vacate(int n)
{
    Slot& s = at(n);
    s.selected = false;
    if (isTopRowSlot(n)) {
        // The column is cleared: its top cell stays, empty, ready to take a parked tile.
        s.content = Slot::Content::EmptyCell;
    } else {
        s.content = Slot::Content::Nothing;
        s.free = false;
    }
    const int above = slotAbove(n);
    // A slot above that already takes clicks is not reported again.
    if (above == 0 || at(above).free)
        return 0;
    at(above).free = true;
    return above;
}

Outcome Game::click(int n)
{
    if (!isSlot(n) || !at(n).free)
        return {};
    Slot& clicked = at(n);

    Outcome outcome;
    outcome.first = n;
    outcome.firstDomino = dominoOn(n);

    if (selection_ == n) {
        clicked.selected = false;
        selection_.reset();
        outcome.kind = Outcome::Kind::Deselected;
        return outcome;
    }

    if (!selection_) {
        if (clicked.isEmptyCell())
            return {};
        // Before the first deal a bare slot is selected too, with a total of zero.
        clicked.selected = true;
        selection_ = n;
        selectedPipTotal_ = clicked.holdsTile() ? clicked.domino.pipTotal() : 0;
        outcome.kind = Outcome::Kind::Selected;
        return outcome;
    }

    // From here on the click is the second of two, and whatever follows, nothing stays selected.
    const int from = *selection_;
    selection_.reset();
    outcome.first = from;
    outcome.second = n;
    outcome.firstDomino = dominoOn(from);
    outcome.secondDomino = dominoOn(n);

    if (clicked.isEmptyCell()) {
        outcome.kind = Outcome::Kind::Moved;
        outcome.uncovered[0] = vacate(from);
        clicked.content = Slot::Content::Tile;
        clicked.domino = *outcome.firstDomino;
        return outcome;
    }

    // The first tile's total was cached when it was selected. Example: 2-3 (5) then 3-4 (7) make
    // 12 and are taken; 2-3 then 3-3 (6) make 11 and are refused.
    const int clickedTotal = clicked.holdsTile() ? clicked.domino.pipTotal() : 0;
    if (selectedPipTotal_ + clickedTotal != kPairTotal) {
        at(from).selected = false;
        outcome.kind = Outcome::Kind::PairRefused;
        return outcome;
    }
    outcome.kind = Outcome::Kind::PairTaken;
    outcome.uncovered = {vacate(from), vacate(n)};
    return outcome;
}

bool Game::won() const
{
    // A top cell turns empty only after each tile below it has left in turn, and moves fill only
    // empty cells, so the five top cells stand for the whole grid.
    for (int n = kFirstSideSlot; n <= kSlotCount; ++n) {
        if (slot(n).content != Slot::Content::Nothing)
            return false;
    }
    for (int column = 0; column < kColumnCount; ++column) {
        if (!slot(gridSlot(0, column)).isEmptyCell())
            return false;
    }
    return true;
}

}  // namespace pakta
