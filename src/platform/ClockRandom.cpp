// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ClockRandom.h"

#include <chrono>

namespace pakta {

std::uint32_t ClockRandom::nextDraw()
{
    return generator_.generate() >> (32 - kDrawBits);
}

void ClockRandom::reseed()
{
    // Nanoseconds, so that two deals within one millisecond still differ.
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch();
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    generator_.seed(static_cast<quint32>(ns) ^ static_cast<quint32>(ns >> 32));
}

}  // namespace pakta
