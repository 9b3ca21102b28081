// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/DealText.h"

#include <gtest/gtest.h>

namespace pakta::solver {
namespace {

// The deal in initialDeal()'s order, written as formatDeal writes it: single spaces, smaller half
// first.
const std::string kInitial =
    "0-0 0-1 0-2 0-3 0-4 0-5 0-6 4-6 5-6 6-6 1-1 1-2 1-3 1-4 1-5 1-6 2-2 2-3 2-4 2-5 2-6 3-3 3-4 3-5 3-6 4-4 4-5 5-5";

TEST(DealText, ReadsTheInitialOrderAndWritesItBack)
{
    const auto parsed = parseDeal(kInitial);
    ASSERT_TRUE(std::holds_alternative<Deal>(parsed)) << std::get<std::string>(parsed);
    // Pins both directions: parsing gives initialDeal(), and formatting gives the same text back.
    EXPECT_EQ(std::get<Deal>(parsed), initialDeal());
    EXPECT_EQ(formatDeal(initialDeal()), kInitial);
}

TEST(DealText, TakesCommasTabsAndNewlinesAsSeparators)
{
    std::string text;
    const char* separators[] = {",", ", ", "\t", "\n", "  ,\r\n"};
    // Each space is replaced by one of five separators, chosen by the space's position mod 5.
    // Separators are also added before and after the deal, so any run of commas and whitespace
    // must count as a single break.
    for (std::size_t i = 0; i < kInitial.size(); ++i)
        text += kInitial[i] == ' ' ? separators[i % 5] : std::string(1, kInitial[i]);
    const auto parsed = parseDeal(",\n" + text + " ,");
    ASSERT_TRUE(std::holds_alternative<Deal>(parsed)) << std::get<std::string>(parsed);
    EXPECT_EQ(std::get<Deal>(parsed), initialDeal());
}

struct BadDeal {
    const char* name;
    std::string text;
    std::string reason;  // part of the one-line message
};

void PrintTo(const BadDeal& c, std::ostream* os)
{
    *os << c.name;
}

class DealTextRefuses : public ::testing::TestWithParam<BadDeal> {};

TEST_P(DealTextRefuses, WithOneLineNamingTheProblem)
{
    const auto parsed = parseDeal(GetParam().text);
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
    const std::string& message = std::get<std::string>(parsed);
    EXPECT_NE(message.find(GetParam().reason), std::string::npos) << message;
    // Whatever the input, the message must stay on one line and under 120 bytes.
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    EXPECT_LT(message.size(), 120u) << message;
}

// Each case keeps the other tiles of kInitial. For example, substr(7) drops "0-0 0-1", so Twice
// still has 28 tiles, with 0-0 at positions 1 and 2, counted from 1. Control bytes and bytes that
// are not UTF-8 come back as \x escapes, while characters outside ASCII are echoed as typed. Long
// text is cut and followed by "...", and the cut never falls inside a character's bytes.
INSTANTIATE_TEST_SUITE_P(
    Inputs, DealTextRefuses,
    ::testing::Values(BadDeal{"Empty", "", "28 dominoes, got 0"},
                      BadDeal{"OneShort", kInitial.substr(0, kInitial.size() - 4), "28 dominoes, got 27"},
                      BadDeal{"OneTooMany", kInitial + " 0-0", "28 dominoes, got 29"},
                      BadDeal{"Twice", "0-0 0-0" + kInitial.substr(7), "0-0 appears twice (at 1 and 2)"},
                      BadDeal{"LargerHalfFirst", "1-0" + kInitial.substr(3), "'1-0': write the smaller half first"},
                      BadDeal{"HalfAboveSix", "0-7" + kInitial.substr(3), "malformed domino '0-7'"},
                      BadDeal{"NotADomino", "0-0 x" + kInitial.substr(3), "malformed domino 'x'"},
                      BadDeal{"NoDash", "00" + kInitial.substr(3), "malformed domino '00'"},
                      BadDeal{"TwoDigits", "0-10" + kInitial.substr(3), "malformed domino '0-10'"},
                      BadDeal{"ControlCharactersAreEscaped", "0-0\x01\x7f\x1b[2J" + kInitial.substr(3),
                              "malformed domino '0-0\\x01\\x7f\\x1b[2J'"},
                      BadDeal{"LettersOfAnyScriptAreEchoed", "2\u20136" + kInitial.substr(3), "malformed domino '2\u20136'"},
                      BadDeal{"BytesThatAreNoUtf8AreEscaped", "0-0\xe9\xc2\x9b" + kInitial.substr(3),
                              "malformed domino '0-0\\xe9\\xc2\\x9b'"},
                      BadDeal{"ACutNeverSplitsALetter", "\u00e9" + std::string(18, 'z') + "\u00e9\u00e9",
                              "'\u00e9" + std::string(18, 'z') + "\u00e9...'"},
                      BadDeal{"LongJunkIsCut", std::string(5000, 'z'), "zzzzzzzzzzzzzzzzzzzz...'"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DealText, WritesActionsAsThePlayerClicksThem)
{
    // Actions are written as the two slots the player clicks, in click order.
    EXPECT_EQ(formatAction({Action::Kind::Pair, 21, 26}), "pair 21 26");
    EXPECT_EQ(formatAction({Action::Kind::Move, 10, 1}), "move 10 1");
}

}  // namespace
}  // namespace pakta::solver
