// A seeded player plays whole games through the board window's click handler; after every
// click the window is compared with a reference model of the rules written here from scratch.
#include "BoardFixture.h"

#include <random>

namespace pakta::testing {
namespace {

// The rules as a player would state them, over what each slot holds.
struct ReferenceBoard {
    // One slot as the player sees it: the tile code, whether the slot is visible, whether it takes
    // clicks, and whether it is an empty top cell.
    struct Cell {
        std::int16_t code = -1;  // the tile in the slot; -1 none
        bool shown = true;
        bool enabled = true;
        bool blank = false;
    };
    std::array<Cell, kTileCount + 1> cells{};
    int selected = 0;  // slot of the selected tile, 0 for none
    // The window's pip totals are compared with these after every click; NewGame sets both to -1.
    std::int16_t first = 0, second = 0;
    // Neither count is reset by NewGame, so both run across games as the fixture's Refusals() and
    // winDialogs do.
    int refusals = 0;
    int wins = 0;

    static int Pips(std::int16_t code) { return DecodeTileCode(code)->pipTotal; }

    void NewGame(const DealCodes& deal)
    {
        for (int n = 1; n <= kTileCount; ++n) {
            cells[n] = Cell{deal[static_cast<std::size_t>(n - 1)], true, n > 20, false};
        }
        selected = 0;
        first = second = -1;
    }

    bool Free(int n) const { return cells[n].shown && cells[n].enabled; }

    // The tile leaves slot n: a top cell turns empty, a grid slot uncovers the one above.
    void Vacate(int n)
    {
        Cell& c = cells[n];
        c.code = -1;
        if (n <= 5) {
            c.blank = true;
        } else {
            c.shown = false;
            // Side slots 26-28 cover nothing. A grid slot n uncovers n - 5, so taking slots 6-10
            // frees the top cells.
            if (n <= 25)
                cells[n - 5].enabled = true;
        }
    }

    void CheckWin()
    {
        // A win needs the side column gone and all five top cells empty.
        bool clear = !cells[26].shown && !cells[27].shown && !cells[28].shown;
        for (int n = 1; n <= 5; ++n)
            clear = clear && cells[n].blank;
        wins += clear ? 1 : 0;
    }

    void Click(int n)
    {
        // The cases in order: re-click cancels; a first click selects any slot but an empty cell;
        // a click on an empty cell with a selection moves the tile there; anything else is a pair
        // attempt.
        if (selected == n) {
            selected = 0;
        } else if (selected == 0) {
            if (!cells[n].blank) {
                selected = n;
                // A slot with no tile (code -1), as before any deal, selects with first = 0.
                first = static_cast<std::int16_t>(cells[n].code < 0 ? 0 : Pips(cells[n].code));
            }
        } else if (cells[n].blank) {
            // A move has no pip check. CheckWin below can never count it, because the target cell
            // now holds a tile.
            cells[n].code = cells[selected].code;
            cells[n].blank = false;
            Vacate(selected);
            selected = 0;
            CheckWin();
        } else {
            second = static_cast<std::int16_t>(Pips(cells[n].code));
            if (first + second == 12) {
                Vacate(selected);
                Vacate(n);
                selected = 0;
                CheckWin();
            } else {
                // A refusal drops the selection and resets both totals, while a taken pair keeps
                // them.
                ++refusals;
                selected = 0;
                first = second = -1;
            }
        }
    }
};

class PlayAgainstModel : public BoardFixture {
protected:
    void ExpectWindowMatchesModel(const ReferenceBoard& model, const std::string& where)
    {
        int framed = 0;
        for (int n = 1; n <= kTileCount; ++n) {
            const auto& cell = model.cells[n];
            SCOPED_TRACE(where + ", slot " + std::to_string(n));
            ASSERT_EQ(Shown(n), cell.shown);
            // Nothing else is compared for a hidden slot.
            if (!cell.shown)
                continue;
            ASSERT_EQ(Enabled(n), cell.enabled);
            ASSERT_EQ(Framed(n), model.selected == n);
            ASSERT_EQ(Blank(n), cell.blank);
            if (!cell.blank) {
                ASSERT_EQ(DominoShown(n), DominoOfCode(cell.code));
            }
            // The accessible name must match the model too: "empty cell" for a blank cell,
            // otherwise the domino as low-high.
            const QString name = Slot(n)->accessibleName();
            ASSERT_TRUE(cell.blank ? name.contains(QStringLiteral("empty cell"))
                                   : name.contains(QStringLiteral("%1-%2")
                                                       .arg(DominoOfCode(cell.code)->low)
                                                       .arg(DominoOfCode(cell.code)->high)))
                << name.toStdString();
            framed += Framed(n) ? 1 : 0;
        }
        ASSERT_LE(framed, 1);
        // The frame and TileSelected must agree, and at most one slot may be framed.
        ASSERT_EQ(framed == 1, game.TileSelected == 1);
        ASSERT_EQ(game.TileSelected, model.selected != 0 ? 1 : 0);
        ASSERT_EQ(game.FirstPipTotal, model.first);
        ASSERT_EQ(game.SecondPipTotal, model.second);
        ASSERT_EQ(game.PairMakesTwelve, 0);
        ASSERT_EQ(static_cast<int>(Refusals()), model.refusals);
        ASSERT_EQ(winDialogs, model.wins) << "the win dialog comes up then and only then";
    }

    // A player that mostly takes pairs, parks tiles usefully, and now and then clicks at random.
    int ChooseClick(const ReferenceBoard& model, std::mt19937& rng)
    {
        std::vector<int> free;
        for (int n = 1; n <= kTileCount; ++n) {
            if (model.Free(n))
                free.push_back(n);
        }
        std::uniform_real_distribution<double> u(0, 1);
        // About one click in 12 goes to a random free slot, so cancels, refusals and empty-cell
        // clicks also happen.
        if (u(rng) < 0.08)
            return free[std::uniform_int_distribution<std::size_t>(0, free.size() - 1)(rng)];
        auto tile = [&](int n) { return !model.cells[n].blank; };
        if (model.selected != 0) {
            std::vector<int> partners, cells;
            for (int n : free) {
                if (n == model.selected)
                    continue;
                if (tile(n) && ReferenceBoard::Pips(model.cells[n].code) + model.first == 12)
                    partners.push_back(n);
                // Parks only tiles from slots above 5, so a tile already in a top cell is not
                // shuffled from cell to cell.
                if (!tile(n) && model.selected > 5)
                    cells.push_back(n);
            }
            if (!partners.empty())
                return partners[std::uniform_int_distribution<std::size_t>(0, partners.size() - 1)(rng)];
            // Parks in the first empty cell 70% of the time; otherwise the selection is cancelled.
            if (!cells.empty() && u(rng) < 0.7)
                return cells[0];
            return model.selected;  // cancel
        }
        std::vector<int> withPartner;
        for (int a : free) {
            for (int b : free) {
                // A tile is listed once for each partner, so tiles with more partners are chosen
                // more often.
                if (a != b && tile(a) && tile(b) &&
                    ReferenceBoard::Pips(model.cells[a].code) + ReferenceBoard::Pips(model.cells[b].code) == 12)
                    withPartner.push_back(a);
            }
        }
        if (!withPartner.empty() && u(rng) < 0.9)
            return withPartner[std::uniform_int_distribution<std::size_t>(0, withPartner.size() - 1)(rng)];
        std::vector<int> parkable;
        const bool emptyCell = std::any_of(free.begin(), free.end(), [&](int n) { return !tile(n); });
        for (int n : free) {
            if (tile(n) && n > 5 && emptyCell)
                parkable.push_back(n);
        }
        if (!parkable.empty())
            return parkable[std::uniform_int_distribution<std::size_t>(0, parkable.size() - 1)(rng)];
        // -1 means no pair and no useful park, which ends this game early.
        return -1;  // stuck
    }
};

TEST_F(PlayAgainstModel, ManySeededGamesMatchClickForClick)
{
    // A fixed seed makes every deal and every click repeatable from run to run.
    std::mt19937 rng(20261212);
    ReferenceBoard model;
    int clicks = 0;
    for (int gameNo = 0; gameNo < 1500; ++gameNo) {
        DealCodes deal = kInitialDominoOrder;
        std::shuffle(deal.begin(), deal.end(), rng);
        Deal(deal);
        model.NewGame(deal);
        ASSERT_NO_FATAL_FAILURE(ExpectWindowMatchesModel(model, "new game " + std::to_string(gameNo)));
        const int winsBefore = model.wins;
        // Each game stops at its first win, when the player is stuck, or after 200 clicks.
        for (int step = 0; step < 200 && model.wins == winsBefore; ++step) {
            const int n = ChooseClick(model, rng);
            if (n < 0)
                break;
            Click(n);
            model.Click(n);
            ++clicks;
            ASSERT_NO_FATAL_FAILURE(
                ExpectWindowMatchesModel(model, "game " + std::to_string(gameNo) + " click " + std::to_string(n)));
        }
    }
    // These floors show that the random player really reached refusals and wins, and not only
    // selections.
    EXPECT_GT(clicks, 5000);
    EXPECT_GT(model.refusals, 0);
    EXPECT_GT(model.wins, 0);
    std::cout << "clicks " << clicks << ", refusals " << model.refusals << ", wins " << model.wins << "\n";
}

}  // namespace
}  // namespace pakta::testing
