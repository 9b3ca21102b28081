#pragma once

#include "solver/Solver.h"

#include <string>
#include <string_view>
#include <variant>

namespace pakta::solver {

// Reads 28 dominoes written "L-H" (smaller half first, as the faces show them) in slot order,
// separated by spaces, tabs, newlines or commas. Gives the deal, or a one-line reason.
std::variant<DealCodes, std::string> ParseDeal(std::string_view text);

// The same notation back: "0-0 0-1 ...".
std::string FormatDeal(const DealCodes& deal);

// "pair A B" or "move A B".
std::string FormatAction(const Action& action);

}  // namespace pakta::solver
