// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Deal.h"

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

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace pakta::solver
