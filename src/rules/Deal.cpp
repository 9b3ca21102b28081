// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Deal.h"

#include "rules/RandomSource.h"

#include <algorithm>
#include <utility>

namespace pakta {

Deal initialDeal()
{
    // The order the game has always listed its set in before shuffling: the zeros, then 4-6,
    // 5-6, 6-6, then the ones, twos and threes, then 4-4, 4-5 and 5-5.
    return {{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {4, 6}, {5, 6}, {6, 6},
             {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {2, 2}, {2, 3}, {2, 4}, {2, 5},
             {2, 6}, {3, 3}, {3, 4}, {3, 5}, {3, 6}, {4, 4}, {4, 5}, {5, 5}}};
}

int exchangeSlot(int step, std::uint32_t draw)
{
    // draw / 2^24 * (28 - step) + step, in units of 2^-24: exact in 32 bits (below 2^29).
    const std::uint32_t scaled = draw * static_cast<std::uint32_t>(kSlotCount - step);
    const int whole = step + static_cast<int>(scaled >> RandomSource::kDrawBits);
    const std::uint32_t fraction = scaled & (RandomSource::kDrawLimit - 1);
    constexpr std::uint32_t half = RandomSource::kDrawLimit / 2;
    // Rounded, ties to even: the two ends of step..28 come half as often as the rest.
    if (fraction > half || (fraction == half && whole % 2 != 0))
        return whole + 1;
    return whole;
}

Deal shuffled(Deal deal, RandomSource& random)
{
    for (int step = 1; step <= kSlotCount - 1; ++step) {
        const int other = exchangeSlot(step, random.nextDraw());
        std::swap(deal[static_cast<std::size_t>(step - 1)], deal[static_cast<std::size_t>(other - 1)]);
    }
    return deal;
}

Deal dealNewGame(RandomSource& random)
{
    random.reseed();
    return shuffled(initialDeal(), random);
}

bool isCompleteDeal(const Deal& deal)
{
    std::array<bool, kDominoCount> seen{};
    for (const Domino& d : deal) {
        if (!d.isValid() || seen[static_cast<std::size_t>(d.setIndex())])
            return false;
        seen[static_cast<std::size_t>(d.setIndex())] = true;
    }
    return true;
}

}  // namespace pakta
