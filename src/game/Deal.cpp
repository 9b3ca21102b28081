#include "game/GameModule.h"

#include "platform/RandomSource.h"
#include "rules/Deal.h"

#include <utility>

namespace pakta {

GameModule& Game()
{
    static GameModule game;
    return game;
}

void ShuffleInPlace(DominoCodeArray& codes, RandomSource& random)
{
    // The single-precision shuffle, computed exactly in integers: round-half-even of
    // draw / 2^24 * (28 - i) + i, proven equal for every draw at every step by the tests.
    for (int i = 1; i <= kTileCount - 1; ++i)
        std::swap(codes(i), codes(exchangeSlot(i, random.nextDraw())));
}

void ShuffleDominoes(GameModule& game, RandomSource& random)
{
    random.reseed();
    DominoCodeArray codes;
    for (int n = 1; n <= kTileCount; ++n)
        codes(n) = kInitialDominoOrder[static_cast<std::size_t>(n - 1)];
    ShuffleInPlace(codes, random);
    game.DominoCodes = codes;
}

}  // namespace pakta
