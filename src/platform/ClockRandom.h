// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/RandomSource.h"

#include <QRandomGenerator>

namespace pakta {

// The game's randomness: a generator seeded from the clock before every deal.
class ClockRandom : public RandomSource {
public:
    std::uint32_t nextDraw() override;
    void reseed() override;

private:
    QRandomGenerator generator_;
};

}  // namespace pakta
