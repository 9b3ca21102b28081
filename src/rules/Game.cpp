// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Game.h"

#include <stdexcept>

namespace pakta {

namespace {

constexpr int kRowLength = 5;
constexpr int kTopRowLast = 5;
constexpr int kGridLast = 25;
constexpr int kSideColumnFirst = 26;

bool inTopRow(int n)
{
    return n >= 1 && n <= kTopRowLast;
}

}  // namespace

Game::Game() = default;

Slot& Game::at(int n)
{
    return slots_.at(static_cast<std::size_t>(n - 1));
}

const Slot& Game::slot(int n) const
{
    if (n < 1 || n > kSlotCount)
        throw std::out_of_range("slot number out of 1..28");
    return slots_[static_cast<std::size_t>(n - 1)];
}

void Game::newGame(const Deal& deal)
{
    for (int n = 1; n <= kSlotCount; ++n) {
        Slot& s = at(n);
        s.content = Slot::Content::Tile;
        s.domino = deal[static_cast<std::size_t>(n - 1)];
        // Only the lowest row and the side column are free; the tile below covers the rest.
        s.free = n > kGridLast - kRowLength;
        s.selected = false;
    }
    selection_.reset();
    dealt_ = true;
}

void Game::vacate(int n)
{
    Slot& s = at(n);
    s.selected = false;
    if (inTopRow(n)) {
        // The column is cleared: its top cell stays, empty, ready to take a parked tile.
        s.content = Slot::Content::EmptyCell;
    } else {
        s.content = Slot::Content::Nothing;
        s.free = false;
    }
    if (n > kTopRowLast && n <= kGridLast)
        at(n - kRowLength).free = true;
}

Outcome Game::click(int n)
{
    if (n < 1 || n > kSlotCount || !at(n).free)
        return {};
    Slot& clicked = at(n);

    if (selection_ == n) {
        clicked.selected = false;
        selection_.reset();
        return {Outcome::Kind::Deselected, n, 0};
    }

    if (!selection_) {
        if (clicked.isEmptyCell())
            return {};
        // Before the first deal a bare slot is selected too, with a total of zero.
        clicked.selected = true;
        selection_ = n;
        selectedPipTotal_ = clicked.holdsTile() ? clicked.domino.pipTotal() : 0;
        return {Outcome::Kind::Selected, n, 0};
    }

    const int from = *selection_;
    selection_.reset();

    if (clicked.isEmptyCell()) {
        const Domino moving = at(from).domino;
        vacate(from);
        clicked.content = Slot::Content::Tile;
        clicked.domino = moving;
        return {Outcome::Kind::Moved, from, n};
    }

    const int clickedTotal = clicked.holdsTile() ? clicked.domino.pipTotal() : 0;
    if (selectedPipTotal_ + clickedTotal != 12) {
        at(from).selected = false;
        return {Outcome::Kind::PairRefused, from, n};
    }
    vacate(from);
    vacate(n);
    return {Outcome::Kind::PairTaken, from, n};
}

bool Game::won() const
{
    for (int n = kSideColumnFirst; n <= kSlotCount; ++n) {
        if (slot(n).content != Slot::Content::Nothing)
            return false;
    }
    for (int n = 1; n <= kTopRowLast; ++n) {
        if (!slot(n).isEmptyCell())
            return false;
    }
    return true;
}

}  // namespace pakta
