#pragma once

// Plays deals on the real rules class, for checking the solver against the game itself.

#include "game/Board.h"
#include "solver/Solver.h"
#include "support/Deals.h"
#include "support/FakeServices.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

namespace pakta::testing {

class RecordingHost : public BoardHost {
public:
    void ShowPairRefused() override { ++refused; }
    void ShowWinDialog() override { ++wins; }
    int refused = 0;
    int wins = 0;
};

// One game on the rules class, dealt through the game's own new-game sequence.
struct BoardGame {
    explicit BoardGame(const solver::DealCodes& deal)
    {
        ScriptedRandom random(DrawsForDeal(deal));
        board.InitNewGame(random);
    }
    // Click A, then B, as the window system would: only on slots that are shown and enabled.
    bool Play(const solver::Action& action)
    {
        if (!board.IsFree(action.first) || !board.IsFree(action.second))
            return false;
        board.img_brdarray_Click(static_cast<std::int16_t>(action.first));
        board.img_brdarray_Click(static_cast<std::int16_t>(action.second));
        return true;
    }
    bool PlayAll(const std::vector<solver::Action>& actions)
    {
        return std::all_of(actions.begin(), actions.end(), [this](const solver::Action& a) { return Play(a); });
    }
    // Everything the rules keep about the slots, as text.
    std::string Snapshot() const
    {
        std::string s;
        for (int n = 1; n <= kTileCount; ++n) {
            const SlotControl& slot = board.Slot(n);
            s += std::to_string(slot.visible) + std::to_string(slot.enabled) + std::to_string(slot.framed) +
                 std::to_string(static_cast<int>(slot.picture.kind)) + std::to_string(slot.picture.store) + "." +
                 std::to_string(slot.picture.index) + "." + std::to_string(game.TileSlots(n).PipTotal) + "|";
        }
        return s;
    }

    GameModule game;
    RecordingHost host;
    Board board{game, host};
};

// A slow search that knows nothing of the solver's shortcuts: it tries every pair of free
// tiles that the rules take and, when allowed, every move of any free tile into any empty cell,
// replaying the whole line on a fresh board for every try, and only remembers boards it has seen.
class BruteForce {
public:
    BruteForce(const solver::DealCodes& deal, bool allowMoves) : deal_(deal), allowMoves_(allowMoves) {}

    bool Winnable()
    {
        std::vector<solver::Action> line;
        return Explore(line);
    }

private:
    std::unique_ptr<BoardGame> Replay(const std::vector<solver::Action>& line) const
    {
        auto game = std::make_unique<BoardGame>(deal_);
        if (!game->PlayAll(line))
            throw std::logic_error("a line of the search could not be replayed");
        return game;
    }

    bool Explore(std::vector<solver::Action>& line)
    {
        const auto here = Replay(line);
        const Board& board = here->board;
        for (int a = 1; a <= kTileCount; ++a) {
            if (!board.IsFree(a) || board.Slot(a).picture.IsBlank())
                continue;
            for (int b = 1; b <= kTileCount; ++b) {
                if (b == a || !board.IsFree(b))
                    continue;
                solver::Action action;
                if (board.Slot(b).picture.IsBlank()) {
                    if (!allowMoves_)
                        continue;
                    action = {solver::Action::Kind::Move, a, b};
                } else {
                    // Which of the two is clicked first makes no difference to a pair taken.
                    if (b < a || here->game.TileSlots(a).PipTotal + here->game.TileSlots(b).PipTotal != 12)
                        continue;
                    action = {solver::Action::Kind::Pair, a, b};
                }
                line.push_back(action);
                const auto next = Replay(line);
                if (next->host.wins > 0)
                    return true;
                if (seen_.insert(next->Snapshot()).second && Explore(line))
                    return true;
                line.pop_back();
            }
        }
        return false;
    }

    solver::DealCodes deal_;
    bool allowMoves_;
    std::unordered_set<std::string> seen_;
};

}  // namespace pakta::testing
