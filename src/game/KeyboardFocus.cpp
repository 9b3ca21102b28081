#include "game/KeyboardFocus.h"

#include <cstdlib>
#include <limits>

namespace pakta {

namespace {

struct Centre {
    int x;
    int y;
};

// Slot centres on the board, from the layout's corners (columns 97 apart, rows 57 apart).
Centre CentreOf(int n)
{
    if (n >= 26)
        return {497 + 48, 61 + 57 * (n - 26) + 27};
    return {4 + 97 * ((n - 1) % 5) + 48, 4 + 57 * ((n - 1) / 5) + 27};
}

// The slot other than `except` that takes clicks and scores lowest; `score` returns a negative
// value for a slot it rules out. 0 when none is left.
template <typename Score>
int BestFreeSlot(const Board& board, int except, Score score)
{
    int best = 0;
    long bestScore = std::numeric_limits<long>::max();
    for (int n = 1; n <= kTileCount; ++n) {
        if (n == except || !board.IsFree(n))
            continue;
        const long value = score(CentreOf(n));
        if (value >= 0 && value < bestScore) {
            bestScore = value;
            best = n;
        }
    }
    return best;
}

}  // namespace

int MoveFocus(const Board& board, int from, FocusMove move)
{
    if (from < 1 || from > kTileCount)
        return SettleFocus(board, 0);
    const Centre here = CentreOf(from);
    const int best = BestFreeSlot(board, from, [&](Centre c) -> long {
        const int dx = c.x - here.x;
        const int dy = c.y - here.y;
        // Ahead in the chosen direction; sideways distance weighs more, so that the mark keeps
        // to its row or column where it can.
        int ahead = 0, aside = 0;
        switch (move) {
        case FocusMove::Left: ahead = -dx, aside = dy; break;
        case FocusMove::Right: ahead = dx, aside = dy; break;
        case FocusMove::Up: ahead = -dy, aside = dx; break;
        case FocusMove::Down: ahead = dy, aside = dx; break;
        }
        return ahead > 0 ? ahead + 3L * std::abs(aside) : -1;
    });
    return best != 0 ? best : from;
}

int SettleFocus(const Board& board, int current)
{
    if (current >= 1 && current <= kTileCount && board.IsFree(current))
        return current;
    // Start from where the mark was, or from the bottom row's first slot.
    const Centre from = current >= 1 && current <= kTileCount ? CentreOf(current) : CentreOf(21);
    return BestFreeSlot(board, 0, [&](Centre c) {
        return static_cast<long>(c.x - from.x) * (c.x - from.x) + static_cast<long>(c.y - from.y) * (c.y - from.y);
    });
}

}  // namespace pakta
