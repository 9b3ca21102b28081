// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace pakta {

// Where the deal's randomness comes from. Each draw is 24 random bits k, standing for the
// single-precision value k / 2^24 in [0, 1): the shuffle's numbers are exact on that grid.
class RandomSource {
public:
    static constexpr std::uint32_t kDrawBits = 24;
    static constexpr std::uint32_t kDrawLimit = 1u << kDrawBits;  // draws lie in 0 .. kDrawLimit - 1

    virtual ~RandomSource() = default;
    virtual std::uint32_t nextDraw() = 0;
    // Called once before every deal; the game's source reseeds from the clock.
    virtual void reseed() = 0;
};

}  // namespace pakta
