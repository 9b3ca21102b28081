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

int Nearest(const Board& board, Centre from, int except)
{
    int best = 0;
    long bestDistance = std::numeric_limits<long>::max();
    for (int n = 1; n <= kTileCount; ++n) {
        if (n == except || !board.IsFree(n))
            continue;
        const Centre c = CentreOf(n);
        const long d = static_cast<long>(c.x - from.x) * (c.x - from.x) + static_cast<long>(c.y - from.y) * (c.y - from.y);
        if (d < bestDistance) {
            bestDistance = d;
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
    int best = 0;
    long bestScore = std::numeric_limits<long>::max();
    for (int n = 1; n <= kTileCount; ++n) {
        if (n == from || !board.IsFree(n))
            continue;
        const Centre c = CentreOf(n);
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
        if (ahead <= 0)
            continue;
        const long score = ahead + 3L * std::abs(aside);
        if (score < bestScore) {
            bestScore = score;
            best = n;
        }
    }
    return best != 0 ? best : from;
}

int SettleFocus(const Board& board, int current)
{
    if (current >= 1 && current <= kTileCount && board.IsFree(current))
        return current;
    // Start from where the mark was, or from the bottom row's first slot.
    const Centre from = current >= 1 && current <= kTileCount ? CentreOf(current) : CentreOf(21);
    return Nearest(board, from, 0);
}

}  // namespace pakta
