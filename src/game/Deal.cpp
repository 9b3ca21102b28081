#include "game/GameModule.h"

#include "game/Int16Math.h"
#include "platform/RandomSource.h"

#include <utility>

namespace pakta {

GameModule& Game()
{
    static GameModule game;
    return game;
}

void ShuffleInPlace(DominoCodeArray& codes, RandomSource& random)
{
    for (int i = 1; i <= kTileCount - 1; ++i) {
        const float r = static_cast<float>(random.nextDraw()) * 0x1p-24f;
        // Both integers become single precision first; the arithmetic is then exact in double.
        const double x = static_cast<double>(r) * static_cast<double>(static_cast<float>(kTileCount - i)) +
                         static_cast<double>(static_cast<float>(i));
        // Rounded, not truncated: j runs from i to 28, the two ends half as likely as the rest.
        const std::int16_t j = RoundToInt16(x);
        std::swap(codes(i), codes(j));
    }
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
