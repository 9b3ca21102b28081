#include "Scratch.h"
#include "Targets.h"

#include "solver/DealText.h"

#include <algorithm>
#include <string_view>

namespace pakta::fuzz {

void DealText(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = solver::ParseDeal(text);
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        // The reason goes to the terminal as one short line, whatever was typed.
        Require(!error->empty(), "a refused deal says why");
        Require(error->size() <= 120, "the reason is short: " + *error);
        Require(std::all_of(error->begin(), error->end(), [](char c) { return c >= ' ' && c <= '~'; }),
                "the reason is printable and on one line");
        return;
    }
    const solver::DealCodes& deal = std::get<solver::DealCodes>(parsed);
    solver::DealCodes sorted = deal;
    std::sort(sorted.begin(), sorted.end());
    solver::DealCodes set = kInitialDominoOrder;
    std::sort(set.begin(), set.end());
    Require(sorted == set, "an accepted deal is the whole set, each domino once");
    const auto again = solver::ParseDeal(solver::FormatDeal(deal));
    Require(std::holds_alternative<solver::DealCodes>(again) && std::get<solver::DealCodes>(again) == deal,
            "a deal written back reads as the same deal");
}

}  // namespace pakta::fuzz
