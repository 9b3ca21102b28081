#pragma once

#include "game/TileCodes.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace pakta::solver {

// A deal as the 28 tile codes of slots 1..28 (element 0 is slot 1).
using DealCodes = std::array<std::int16_t, kTileCount>;

// One thing the player does: two clicks on the board.
struct Action {
    enum class Kind : std::uint8_t {
        Pair,  // click `first`, then `second`: the two tiles are taken
        Move,  // click `first` (a free tile), then `second` (an empty top cell)
    };
    Kind kind = Kind::Pair;
    int first = 0;
    int second = 0;
    friend bool operator==(const Action&, const Action&) = default;
};

struct Solution {
    bool winnable = false;
    std::vector<Action> actions;  // a winning line of play when winnable, else empty
    std::uint64_t positions = 0;  // positions examined, for tuning and benchmarks
};

// Decides exactly whether a deal can be cleared. Keeps its table of lost positions between
// calls, so one solver per thread solves many deals without allocating.
class Solver {
public:
    Solver();
    ~Solver();
    Solver(const Solver&) = delete;
    Solver& operator=(const Solver&) = delete;

    // Throws std::invalid_argument unless `deal` holds each tile code of the set once.
    Solution Solve(const DealCodes& deal);
    // The same answer without the line of play.
    bool IsWinnable(const DealCodes& deal);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// True when `deal` holds each of the 28 tile codes exactly once.
bool IsCompleteDeal(const DealCodes& deal);

}  // namespace pakta::solver
