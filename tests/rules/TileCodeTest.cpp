// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameModule.h"
#include "game/TileCodes.h"
#include "rules/Deal.h"
#include "rules/RandomSource.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace pakta {
namespace {

// A seeded source of draws (SplitMix64), so the two deals below see the same draws.
class MixedDraws : public RandomSource {
public:
    // The seed is the starting state, so two instances with one seed give identical draws.
    explicit MixedDraws(std::uint64_t seed) : state_(seed) {}
    std::uint32_t nextDraw() override
    {
        // Each call advances the state by a fixed increment and mixes it; the final shift by 40
        // keeps the top 24 bits of the 64-bit value.
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 40);
    }
    // Only counted, so the draw sequence is the same with or without a reseed.
    void reseed() override { ++reseeds; }
    int reseeds = 0;

private:
    std::uint64_t state_;
};

TEST(GameShuffle, DealsWhatTheRulesDealForTheSameDraws)
{
    // Each seed feeds the game module's shuffle and dealNewGame equal draws from two separate
    // sources.
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
        MixedDraws forGame(seed), forRules(seed);
        GameModule game;
        ShuffleDominoes(game, forGame);
        const Deal expected = dealNewGame(forRules);
        // Stops this seed before dereferencing when the shuffle set no codes.
        ASSERT_TRUE(game.DominoCodes.has_value());
        // Codes are numbered from 1 and the deal is indexed from 0.
        for (int n = 1; n <= kTileCount; ++n)
            ASSERT_EQ(DominoOfCode((*game.DominoCodes)(n)), expected[static_cast<std::size_t>(n - 1)])
                << "seed " << seed << " slot " << n;
        // The game's shuffle reseeds once per deal, as dealNewGame does.
        EXPECT_EQ(forGame.reseeds, 1);
    }
}

// One code with the store, face index, pip total and domino it must decode to.
struct DecodeCase {
    int code;
    int store, index, pips;
    Domino domino;
};

void PrintTo(const DecodeCase& c, std::ostream* os)
{
    *os << "code " << c.code;
}

class TileCodeDecoding : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(TileCodeDecoding, GivesStoreIndexPipsAndDomino)
{
    const auto& c = GetParam();
    const auto face = DecodeTileCode(static_cast<std::int16_t>(c.code));
    ASSERT_TRUE(face.has_value());
    EXPECT_EQ(face->store, c.store);
    EXPECT_EQ(face->faceIndex, c.index);
    EXPECT_EQ(face->pipTotal, c.pips);
    EXPECT_EQ(DominoOfCode(static_cast<std::int16_t>(c.code)), c.domino);
    // The store and index must lead back to the same domino as the code itself.
    EXPECT_EQ(DominoOfStoreMember(c.store, c.index), c.domino);
    // These two check the table row itself: the halves add up to the pip total and are stored low
    // first.
    EXPECT_EQ(c.domino.low + c.domino.high, c.pips);
    EXPECT_LE(c.domino.low, c.domino.high);
}

// In every row below, the store is one more than the low half and the face index equals the pip
// total.
INSTANTIATE_TEST_SUITE_P(
    EveryCode, TileCodeDecoding,
    ::testing::Values(DecodeCase{0, 1, 0, 0, {0, 0}}, DecodeCase{1, 1, 1, 1, {0, 1}}, DecodeCase{2, 1, 2, 2, {0, 2}},
                      DecodeCase{3, 1, 3, 3, {0, 3}}, DecodeCase{4, 1, 4, 4, {0, 4}}, DecodeCase{5, 1, 5, 5, {0, 5}},
                      DecodeCase{6, 1, 6, 6, {0, 6}}, DecodeCase{10, 1, 10, 10, {4, 6}},
                      DecodeCase{11, 1, 11, 11, {5, 6}}, DecodeCase{12, 1, 12, 12, {6, 6}},
                      DecodeCase{40, 2, 2, 2, {1, 1}}, DecodeCase{60, 2, 3, 3, {1, 2}}, DecodeCase{80, 2, 4, 4, {1, 3}},
                      DecodeCase{100, 2, 5, 5, {1, 4}}, DecodeCase{120, 2, 6, 6, {1, 5}},
                      DecodeCase{140, 2, 7, 7, {1, 6}}, DecodeCase{400, 3, 4, 4, {2, 2}},
                      DecodeCase{500, 3, 5, 5, {2, 3}}, DecodeCase{600, 3, 6, 6, {2, 4}},
                      DecodeCase{700, 3, 7, 7, {2, 5}}, DecodeCase{800, 3, 8, 8, {2, 6}},
                      DecodeCase{6000, 4, 6, 6, {3, 3}}, DecodeCase{7000, 4, 7, 7, {3, 4}},
                      DecodeCase{8000, 4, 8, 8, {3, 5}}, DecodeCase{9000, 4, 9, 9, {3, 6}},
                      DecodeCase{1600, 5, 8, 8, {4, 4}}, DecodeCase{1800, 5, 9, 9, {4, 5}},
                      DecodeCase{2500, 6, 10, 10, {5, 5}}),
    [](const auto& info) { return "Code" + std::to_string(info.param.code); });

TEST(TileCodeDecoding, ValuesOutsideTheSetDecodeToNothing)
{
    // Codes near valid ones, negatives and both 16-bit extremes all decode to nothing.
    for (int code : {7, 8, 9, -1, 13, 20, 39, 41, 200, 1000, 2000, 5000, 10000, 32767, -32768}) {
        EXPECT_FALSE(DecodeTileCode(static_cast<std::int16_t>(code)).has_value()) << code;
        EXPECT_FALSE(DominoOfCode(static_cast<std::int16_t>(code)).has_value()) << code;
    }
}

TEST(TileCodeDecoding, TheSetSplitsIntoFourteenPairsOfTwelve)
{
    // Counts how many dominoes of the starting order have each pip total.
    std::map<int, int> totals;
    int sum = 0;
    for (auto code : kInitialDominoOrder) {
        const int pips = DecodeTileCode(code)->pipTotal;
        totals[pips]++;
        sum += pips;
    }
    // 168 is 14 times 12, enough for the whole set to pair off into tiles summing to 12.
    EXPECT_EQ(sum, 168);
    const std::map<int, int> expected{{0, 1}, {1, 1}, {2, 2}, {3, 2},  {4, 3},  {5, 3}, {6, 4},
                                      {7, 3}, {8, 3}, {9, 2}, {10, 2}, {11, 1}, {12, 1}};
    // Totals t and 12 - t occur equally often, and the four tiles worth 6 pair among themselves,
    // so every total has as many partners as it needs.
    EXPECT_EQ(totals, expected);
}

TEST(PictureStores, FillerMembersShowNoDomino)
{
    int faces = 0;
    // Walks every member of every store, filler included, counting those that show a domino.
    for (int store = 1; store <= kStoreCount; ++store) {
        for (int k = 0; k <= StoreLastIndex(store); ++k)
            faces += DominoOfStoreMember(store, k).has_value() ? 1 : 0;
    }
    // Exactly 28 members show a domino; every other member is filler.
    EXPECT_EQ(faces, 28);
    EXPECT_FALSE(DominoOfStoreMember(1, 7).has_value());
    EXPECT_FALSE(DominoOfStoreMember(6, 9).has_value());
    // An index outside the store also yields nothing.
    EXPECT_FALSE(DominoOfStoreMember(5, 10).has_value()) << "outside the store";
}

}  // namespace
}  // namespace pakta
