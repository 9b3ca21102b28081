// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Plays deals on the rules' own game, for checking the solver against the game itself.

#include "rules/Game.h"
#include "solver/Solver.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

namespace pakta::testing {

// One game on the rules, with what its clicks did counted.
struct BoardGame {
    explicit BoardGame(const Deal& deal) { game.newGame(deal); }

    // Click A, then B, as the window would: only on slots that take clicks.
    bool play(const solver::Action& action)
    {
        if (!game.slot(action.first).free || !game.slot(action.second).free)
            return false;
        const bool wonBefore = game.won();
        game.click(action.first);
        const Outcome second = game.click(action.second);
        refused += second.kind == Outcome::Kind::PairRefused ? 1 : 0;
        wins += !wonBefore && game.won() ? 1 : 0;
        return true;
    }
    bool playAll(const std::vector<solver::Action>& actions)
    {
        return std::all_of(actions.begin(), actions.end(), [this](const solver::Action& a) { return play(a); });
    }
    // Everything the game keeps about the slots, as text.
    std::string snapshot() const
    {
        std::string s;
        for (int n = 1; n <= kSlotCount; ++n) {
            const Slot& slot = game.slot(n);
            s += std::to_string(static_cast<int>(slot.content)) + std::to_string(slot.domino.low) +
                 std::to_string(slot.domino.high) + std::to_string(slot.free) + std::to_string(slot.selected) + "|";
        }
        return s;
    }

    Game game;
    int refused = 0;
    int wins = 0;
};

// A slow search that knows nothing of the solver's shortcuts: it tries every pair of free
// tiles that total 12 and, when allowed, every move of any free tile into any empty cell,
// replaying the whole line on a fresh game for every try, and only remembers boards it has seen.
class BruteForce {
public:
    BruteForce(const Deal& deal, bool allowMoves) : deal_(deal), allowMoves_(allowMoves) {}

    bool winnable()
    {
        std::vector<solver::Action> line;
        return explore(line);
    }

private:
    std::unique_ptr<BoardGame> replay(const std::vector<solver::Action>& line) const
    {
        auto game = std::make_unique<BoardGame>(deal_);
        if (!game->playAll(line))
            throw std::logic_error("a line of the search could not be replayed");
        return game;
    }

    bool explore(std::vector<solver::Action>& line)
    {
        const auto here = replay(line);
        const Game& game = here->game;
        for (int a = 1; a <= kSlotCount; ++a) {
            if (!game.slot(a).free || !game.slot(a).holdsTile())
                continue;
            for (int b = 1; b <= kSlotCount; ++b) {
                const Slot& other = game.slot(b);
                if (b == a || !other.free)
                    continue;
                solver::Action action;
                if (other.isEmptyCell()) {
                    if (!allowMoves_)
                        continue;
                    action = {solver::Action::Kind::Move, a, b};
                } else {
                    // Which of the two is clicked first makes no difference to a pair taken.
                    if (b < a || !other.holdsTile() ||
                        game.slot(a).domino.pipTotal() + other.domino.pipTotal() != 12)
                        continue;
                    action = {solver::Action::Kind::Pair, a, b};
                }
                line.push_back(action);
                const auto next = replay(line);
                if (next->wins > 0)
                    return true;
                if (seen_.insert(next->snapshot()).second && explore(line))
                    return true;
                line.pop_back();
            }
        }
        return false;
    }

    Deal deal_;
    bool allowMoves_;
    std::unordered_set<std::string> seen_;
};

}  // namespace pakta::testing
