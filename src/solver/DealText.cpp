#include "solver/DealText.h"

#include <array>

namespace pakta::solver {

namespace {

bool IsSeparator(char c)
{
    return c == ' ' || c == ',' || c == '\t' || c == '\n' || c == '\r';
}

std::string Quoted(std::string_view token)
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

std::variant<DealCodes, std::string> ParseDeal(std::string_view text)
{
    DealCodes deal{};
    std::array<int, kTileCount> firstSeenAt{};  // by position in the initial order; 0 = not yet
    int count = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (IsSeparator(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && !IsSeparator(text[end]))
            ++end;
        const std::string_view token = text.substr(i, end - i);
        i = end;
        ++count;
        const bool shaped = token.size() == 3 && token[1] == '-' && token[0] >= '0' && token[0] <= '6' &&
                            token[2] >= '0' && token[2] <= '6';
        if (!shaped)
            return "malformed domino " + Quoted(token) + ": write two halves 0..6 as L-H, e.g. 2-5";
        const int low = token[0] - '0';
        const int high = token[2] - '0';
        if (low > high)
            return "malformed domino " + Quoted(token) + ": write the smaller half first";
        if (count > kTileCount)
            continue;  // counted for the message below
        const std::int16_t code = *CodeOfDomino({low, high});
        int index = 0;
        while (kInitialDominoOrder[static_cast<std::size_t>(index)] != code)
            ++index;
        if (firstSeenAt[static_cast<std::size_t>(index)] != 0)
            return "domino " + std::string(token) + " appears twice (at " +
                   std::to_string(firstSeenAt[static_cast<std::size_t>(index)]) + " and " + std::to_string(count) + ")";
        firstSeenAt[static_cast<std::size_t>(index)] = count;
        deal[static_cast<std::size_t>(count - 1)] = code;
    }
    if (count != kTileCount)
        return "a deal has 28 dominoes, got " + std::to_string(count);
    return deal;
}

std::string FormatDeal(const DealCodes& deal)
{
    std::string text;
    for (std::int16_t code : deal) {
        const auto domino = DominoOfCode(code);
        if (!text.empty())
            text += ' ';
        text += domino ? std::to_string(domino->low) + "-" + std::to_string(domino->high) : "?";
    }
    return text;
}

std::string FormatAction(const Action& action)
{
    return std::string(action.kind == Action::Kind::Pair ? "pair " : "move ") + std::to_string(action.first) + " " +
           std::to_string(action.second);
}

}  // namespace pakta::solver
