// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded player plays whole games on the board window; after every click what the window
// shows is compared with a reference model of the rules written here from scratch.
#include "BoardWindowFixture.h"

#include <algorithm>
#include <iostream>
#include <random>

namespace pakta::testing {
namespace {

// The rules as a player would state them, over what each slot holds.
struct ReferenceBoard {
    // One slot as the model sees it. A taken tile clears `tile`; a top cell (slots 1 to 5) then
    // turns `blank` but stays shown, and a grid or side slot turns not `shown`.
    struct Cell {
        std::optional<Domino> tile;  // none once taken, or in an empty cell
        bool shown = true;
        bool enabled = true;
        bool blank = false;
    };
    // Index 0 is unused, so slot numbers 1 to kSlotCount index the array directly.
    std::array<Cell, kSlotCount + 1> cells{};
    int selected = 0;  // slot of the selected tile, 0 for none
    // Pip total of the selected tile, recorded when it is selected and compared against the second
    // click.
    int firstTotal = 0;
    int refusals = 0;
    // newGame resets neither refusals nor wins, so both accumulate over every game, just as the
    // window's running counts do.
    int wins = 0;

    // Slot n gets deal[n - 1]. Every slot starts shown and not blank, but only slots above 20
    // start enabled; the rest wait for vacate to uncover them.
    void newGame(const Deal& deal)
    {
        for (int n = 1; n <= kSlotCount; ++n)
            cells[static_cast<std::size_t>(n)] = Cell{deal[static_cast<std::size_t>(n - 1)], true, n > 20, false};
        selected = 0;
    }

    // No bounds check: n must lie in 0..kSlotCount.
    Cell& at(int n) { return cells[static_cast<std::size_t>(n)]; }
    const Cell& at(int n) const { return cells[static_cast<std::size_t>(n)]; }
    // Blank top cells stay shown and enabled, so they count as free and can receive a parked tile.
    bool isFree(int n) const { return at(n).shown && at(n).enabled; }
    // A slot without a tile adds 0 pips to a total.
    static int pips(const Cell& c) { return c.tile ? c.tile->pipTotal() : 0; }

    // The tile leaves slot n: a top cell turns empty, a grid slot uncovers the one above.
    void vacate(int n)
    {
        // A grid slot 6 to 25 enables the slot five below it, so vacating 21 frees 16 and vacating
        // 6 frees top cell 1. The side slots 26 to 28 only hide.
        Cell& c = at(n);
        c.tile.reset();
        if (n <= 5) {
            c.blank = true;
        } else {
            c.shown = false;
            if (n <= 25)
                at(n - 5).enabled = true;
        }
    }

    void checkWin()
    {
        // A win needs the side slots hidden and every top cell blank. A tile parked in a top cell
        // clears its blank flag, so it blocks the win.
        bool clear = !at(26).shown && !at(27).shown && !at(28).shown;
        for (int n = 1; n <= 5; ++n)
            clear = clear && at(n).blank;
        // Checked after every take or move. The play loop stops as soon as this count rises.
        wins += clear ? 1 : 0;
    }

    void click(int n)
    {
        // Clicking the selected slot again cancels the selection.
        if (selected == n) {
            selected = 0;
        } else if (selected == 0) {
            // An empty cell takes no selection.
            if (!at(n).blank) {
                selected = n;
                firstTotal = pips(at(n));
            }
        } else if (at(n).blank) {
            // The tile is copied before vacate clears the source. Blank is only ever set on slots
            // 1 to 5, so checkWin after a move always finds this target filled, and a move never
            // wins.
            at(n).tile = at(selected).tile;
            at(n).blank = false;
            vacate(selected);
            selected = 0;
            checkWin();
        } else if (firstTotal + pips(at(n)) == 12) {
            vacate(selected);
            vacate(n);
            selected = 0;
            checkWin();
        } else {
            ++refusals;
            selected = 0;
        }
    }
};

class PlayAgainstModel : public BoardWindowFixture {
protected:
    void expectWindowMatchesModel(const ReferenceBoard& model, const std::string& where)
    {
        int framedSlots = 0;
        for (int n = 1; n <= kSlotCount; ++n) {
            const auto& cell = model.at(n);
            SCOPED_TRACE(where + ", slot " + std::to_string(n));
            ASSERT_EQ(shown(n), cell.shown);
            if (!cell.shown)
                continue;
            ASSERT_EQ(enabled(n), cell.enabled);
            // Only the model's selected slot may carry the frame.
            ASSERT_EQ(framed(n), model.selected == n);
            ASSERT_EQ(blank(n), cell.blank);
            if (!cell.blank) {
                // Compared only for filled cells; a blank cell's tile is empty in the model.
                ASSERT_EQ(dominoShown(n), cell.tile);
            }
            const QString name = slot(n)->accessibleName();
            // The accessible name must name the domino as low-high, or say the cell is empty.
            ASSERT_TRUE(cell.blank ? name.contains(QStringLiteral("empty cell"))
                                   : name.contains(QStringLiteral("%1-%2").arg(cell.tile->low).arg(cell.tile->high)))
                << name.toStdString();
            framedSlots += framed(n) ? 1 : 0;
        }
        ASSERT_LE(framedSlots, 1);
        ASSERT_EQ(static_cast<int>(refusals()), model.refusals);
        ASSERT_EQ(winDialogs, model.wins) << "the win dialog comes up then and only then";
    }

    // A player that mostly takes pairs, parks tiles usefully, and now and then clicks at random.
    int chooseClick(const ReferenceBoard& model, std::mt19937& rng)
    {
        // Includes blank top cells, since they are shown and enabled.
        std::vector<int> free;
        for (int n = 1; n <= kSlotCount; ++n) {
            if (model.isFree(n))
                free.push_back(n);
        }
        std::uniform_real_distribution<double> u(0, 1);
        auto pick = [&](const std::vector<int>& from) {
            return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(rng)];
        };
        // One click in twelve or so is random; these produce the refusals and cancellations the
        // test requires.
        if (u(rng) < 0.08)
            return pick(free);
        auto tile = [&](int n) { return !model.at(n).blank; };
        auto total = [&](int n) { return ReferenceBoard::pips(model.at(n)); };
        if (model.selected != 0) {
            std::vector<int> partners, cells;
            for (int n : free) {
                if (n == model.selected)
                    continue;
                if (tile(n) && total(n) + model.firstTotal == 12)
                    partners.push_back(n);
                // Only a tile from outside the top row is offered an empty cell, so top-row tiles
                // are never moved between top cells.
                if (!tile(n) && model.selected > 5)
                    cells.push_back(n);
            }
            if (!partners.empty())
                return pick(partners);
            if (!cells.empty() && u(rng) < 0.7)
                return cells[0];
            return model.selected;  // cancel
        }
        std::vector<int> withPartner;
        for (int a : free) {
            // A slot is added once for each partner it has, so slots with more partners are picked
            // more often.
            for (int b : free) {
                if (a != b && tile(a) && tile(b) && total(a) + total(b) == 12)
                    withPartner.push_back(a);
            }
        }
        // With a one-in-ten chance, even an available pair is passed over for parking. If nothing
        // can be parked either, the game ends as stuck.
        if (!withPartner.empty() && u(rng) < 0.9)
            return pick(withPartner);
        std::vector<int> parkable;
        const bool emptyCell = std::any_of(free.begin(), free.end(), [&](int n) { return !tile(n); });
        for (int n : free) {
            if (tile(n) && n > 5 && emptyCell)
                parkable.push_back(n);
        }
        if (!parkable.empty())
            return pick(parkable);
        return -1;  // stuck
    }
};

TEST_F(PlayAgainstModel, ManySeededGamesMatchClickForClick)
{
    // A fixed seed makes every shuffle and every click reproducible from run to run.
    std::mt19937 rng(20261212);
    ReferenceBoard model;
    int clicks = 0;
    for (int gameNo = 0; gameNo < 1500; ++gameNo) {
        Deal dealt = initialDeal();
        std::shuffle(dealt.begin(), dealt.end(), rng);
        deal(dealt);
        model.newGame(dealt);
        ASSERT_NO_FATAL_FAILURE(expectWindowMatchesModel(model, "new game " + std::to_string(gameNo)));
        const int winsBefore = model.wins;
        // At most 200 clicks per game; a win, seen as a rise in the model's count, ends the game
        // early.
        for (int step = 0; step < 200 && model.wins == winsBefore; ++step) {
            const int n = chooseClick(model, rng);
            if (n < 0)
                break;
            // The window and the model get the same click, and are compared straight after.
            click(n);
            model.click(n);
            ++clicks;
            ASSERT_NO_FATAL_FAILURE(
                expectWindowMatchesModel(model, "game " + std::to_string(gameNo) + " click " + std::to_string(n)));
        }
    }
    // The player must have met every kind of outcome for the comparison to mean anything.
    EXPECT_GT(clicks, 5000);
    EXPECT_GT(model.refusals, 0);
    EXPECT_GT(model.wins, 0);
    std::cout << "clicks " << clicks << ", refusals " << model.refusals << ", wins " << model.wins << "\n";
}

}  // namespace
}  // namespace pakta::testing
