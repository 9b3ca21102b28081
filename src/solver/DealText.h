// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Deal.h"
#include "solver/Solver.h"

#include <string>
#include <string_view>
#include <variant>

namespace pakta::solver {

// Reads 28 dominoes written "L-H" (smaller half first, as the faces show them) in slot order,
// separated by spaces, tabs, newlines or commas. Gives the deal, or a one-line reason.
std::variant<Deal, std::string> parseDeal(std::string_view text);

// The same notation back: "0-0 0-1 ...".
std::string formatDeal(const Deal& deal);

// "pair A B" or "move A B".
std::string formatAction(const Action& action);

}  // namespace pakta::solver
