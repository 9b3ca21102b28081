// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Deals built by hand, each showing one way a game is won or lost, written as the player sees
// them: slots 1..25 row by row from the top, then the side column 26..28.

namespace pakta::testing {

// Columns 1-4 clear in straight pairs and leave empty top cells; in column 5 the 6-6 lies
// below the 0-0, its only partner, so the 6-6 has to be parked in an empty cell first.
inline constexpr const char* kWonOnlyByParking =
    "0-1 5-6 0-4 2-6 0-0 "
    "0-2 4-6 1-3 3-5 6-6 "
    "1-1 5-5 2-2 4-4 2-3 "
    "0-3 3-6 0-5 1-6 0-6 "
    "1-2 4-5 1-4 2-5 1-5 "
    "3-4 2-4 3-3";

// Every partner of a column's lower tiles lies above them in the same column: once the four
// sixes are paired nothing more can be taken, and no column ever clears to give a cell.
inline constexpr const char* kLostByTrap =
    "0-0 0-2 0-3 0-4 0-5 "
    "0-1 1-1 1-2 1-3 1-4 "
    "5-6 4-6 3-6 2-2 2-3 "
    "6-6 5-5 4-5 2-6 1-6 "
    "0-6 1-5 2-4 3-5 2-5 "
    "3-3 4-4 3-4";

}  // namespace pakta::testing
