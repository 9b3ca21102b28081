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
