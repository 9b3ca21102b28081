// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scratch.h"
#include "Targets.h"

#include "solver/DealText.h"

#include <algorithm>
#include <string_view>

namespace pakta::fuzz {

// Checks both outcomes of the parser. A refused input must come with a short, printable, one-line
// reason. An accepted one must hold each domino of the set exactly once and must read back
// unchanged after being formatted.
void DealText(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = solver::parseDeal(text);
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        // The reason goes to the terminal as one short line, whatever was typed.
        Require(!error->empty(), "a refused deal says why");
        Require(error->size() <= 120, "the reason is short: " + *error);
        Require(std::all_of(error->begin(), error->end(), [](char c) { return c >= ' ' && c <= '~'; }),
                "the reason is printable and on one line");
        return;
    }
    const Deal& deal = std::get<Deal>(parsed);
    Deal sorted = deal;
    // Sorting a copy makes the check independent of typing order; a missing or repeated domino
    // makes the lengths or the elements differ.
    std::sort(sorted.begin(), sorted.end());
    const auto set = dominoSet();
    Require(std::equal(sorted.begin(), sorted.end(), set.begin(), set.end()),
            "an accepted deal is the whole set, each domino once");
    const auto again = solver::parseDeal(solver::formatDeal(deal));
    Require(std::holds_alternative<Deal>(again) && std::get<Deal>(again) == deal,
            "a deal written back reads as the same deal");
}

}  // namespace pakta::fuzz
