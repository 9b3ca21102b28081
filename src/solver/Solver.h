// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Deal.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace pakta::solver {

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

// The pip total of the tile dealt onto each slot, element n - 1 for slot n: all that decides
// whether a deal can be cleared.
using PipTotals = std::array<std::uint8_t, kSlotCount>;

// The pip totals of a deal.
PipTotals pipTotals(const Deal& deal);

struct Solution {
    bool winnable = false;
    std::vector<Action> actions;  // a winning line of play when winnable, else empty
    std::uint64_t positions = 0;  // positions examined, for tuning and benchmarks
};

// Decides exactly whether a deal can be cleared. Keeps its table of lost positions between
// calls, so one solver per thread solves many deals without allocating or clearing anything.
class Solver {
public:
    Solver();
    ~Solver();
    Solver(const Solver&) = delete;
    Solver& operator=(const Solver&) = delete;

    // Throws std::invalid_argument unless `deal` holds each domino of the set once.
    Solution solve(const Deal& deal);
    // The same answer without the line of play.
    bool isWinnable(const Deal& deal);
    // The same from the pip totals alone, as sampling deals them. Throws std::invalid_argument
    // unless they are the totals of the whole set.
    bool isWinnable(const PipTotals& totals);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace pakta::solver
