#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace pakta {

// Converts to a signed 16-bit integer the way the game's arithmetic does everywhere:
// to the nearest integer, ties to the even one, and an overflow is an error.
inline std::int16_t RoundToInt16(double value)
{
    const double r = value - std::remainder(value, 1.0);  // remainder() rounds ties to even
    if (!(r >= std::numeric_limits<std::int16_t>::min() && r <= std::numeric_limits<std::int16_t>::max()))
        throw std::overflow_error("value out of the 16-bit range");
    return static_cast<std::int16_t>(r);
}

// Adds two 16-bit integers; an overflow is an error, as everywhere in the game.
inline std::int16_t AddInt16(std::int16_t a, std::int16_t b)
{
    const int sum = a + b;
    if (sum < std::numeric_limits<std::int16_t>::min() || sum > std::numeric_limits<std::int16_t>::max())
        throw std::overflow_error("16-bit addition overflows");
    return static_cast<std::int16_t>(sum);
}

}  // namespace pakta
