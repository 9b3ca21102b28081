// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/DealText.h"

#include <array>

namespace pakta::solver {

namespace {

bool isSeparator(char c)
{
    return c == ' ' || c == ',' || c == '\t' || c == '\n' || c == '\r';
}

// The length of the well-formed UTF-8 sequence of a printable character that starts `text`, 0 if
// none does.
std::size_t utf8SequenceLength(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the second byte's range
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
    if (length == 0 || text.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    if (lead == 0xC2 && byte(1) < 0xA0)
        return 0;  // U+0080..U+009F: control characters, which some terminals obey
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    }
    return length;
}

std::string quoted(std::string_view token)
{
    // Shown as typed, letters of any script included; control characters and bytes that are no
    // UTF-8 are written \xNN so that an error stays one line on any terminal, and it is cut
    // short after 20 characters.
    constexpr int kLongest = 20;
    constexpr char kHex[] = "0123456789abcdef";
    std::string shown;
    int characters = 0;
    std::size_t i = 0;
    for (; i < token.size() && characters < kLongest; ++characters) {
        const auto c = static_cast<unsigned char>(token[i]);
        if (c >= ' ' && c <= '~') {
            shown += token[i++];
        } else if (const std::size_t length = c >= 0x80 ? utf8SequenceLength(token.substr(i)) : 0; length != 0) {
            shown += token.substr(i, length);
            i += length;
        } else {
            shown += {'\\', 'x', kHex[c >> 4], kHex[c & 15]};
            ++i;
        }
    }
    if (i < token.size())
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
