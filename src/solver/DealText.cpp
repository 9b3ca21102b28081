// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/DealText.h"

#include <array>

namespace pakta::solver {

namespace {

bool isSeparator(char c)
{
    return c == ' ' || c == ',' || c == '\t' || c == '\n' || c == '\r';
}

std::string quoted(std::string_view token)
{
    // Keep error lines short and on one line whatever was typed.
    constexpr std::size_t kLongest = 20;
    std::string shown;
    for (char c : token.substr(0, kLongest))
        shown += (c >= ' ' && c <= '~') ? c : '?';
    if (token.size() > kLongest)
        shown += "...";
    return "'" + shown + "'";
}

}  // namespace

std::variant<Deal, std::string> parseDeal(std::string_view text)
{
    Deal deal{};
    std::array<int, kDominoCount> firstSeenAt{};  // by place in the set; 0 = not yet
    int count = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (isSeparator(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && !isSeparator(text[end]))
            ++end;
        const std::string_view token = text.substr(i, end - i);
        i = end;
        ++count;
        const bool shaped = token.size() == 3 && token[1] == '-' && token[0] >= '0' && token[0] <= '6' &&
                            token[2] >= '0' && token[2] <= '6';
        if (!shaped)
            return "malformed domino " + quoted(token) + ": write two halves 0..6 as L-H, e.g. 2-5";
        const int low = token[0] - '0';
        const int high = token[2] - '0';
        if (low > high)
            return "malformed domino " + quoted(token) + ": write the smaller half first";
        if (count > kSlotCount)
            continue;  // counted for the message below
        const Domino domino{low, high};
        const int index = domino.setIndex();
        if (firstSeenAt[static_cast<std::size_t>(index)] != 0)
            return "domino " + std::string(token) + " appears twice (at " +
                   std::to_string(firstSeenAt[static_cast<std::size_t>(index)]) + " and " + std::to_string(count) + ")";
        firstSeenAt[static_cast<std::size_t>(index)] = count;
        deal[static_cast<std::size_t>(count - 1)] = domino;
    }
    if (count != kSlotCount)
        return "a deal has 28 dominoes, got " + std::to_string(count);
    return deal;
}

std::string formatDeal(const Deal& deal)
{
    std::string text;
    for (const Domino& domino : deal) {
        if (!text.empty())
            text += ' ';
        text += domino.isValid() ? std::to_string(domino.low) + "-" + std::to_string(domino.high) : "?";
    }
    return text;
}

std::string formatAction(const Action& action)
{
    return std::string(action.kind == Action::Kind::Pair ? "pair " : "move ") + std::to_string(action.first) + " " +
           std::to_string(action.second);
}

}  // namespace pakta::solver
