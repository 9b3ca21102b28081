// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/KeyboardFocus.h"

#include "rules/Game.h"
#include "ui/BoardLayout.h"

#include <cstdlib>
#include <limits>

namespace pakta {

namespace {

// A slot's centre as a face fills it (96 x 55), from its corner in the layout.
QPoint centreOf(int n)
{
    return boardLayout::slotRect(n).topLeft() + QPoint(48, 27);
}

// The slot other than `except` that takes clicks and scores lowest; `score` returns a negative
// value for a slot it rules out. 0 when none is left.
template <typename Score>
int bestFreeSlot(const Game& game, int except, Score score)
{
    int best = 0;
    long bestScore = std::numeric_limits<long>::max();
    for (int n = 1; n <= kSlotCount; ++n) {
        if (n == except || !game.slot(n).free)
            continue;
        const long value = score(centreOf(n));
        if (value >= 0 && value < bestScore) {
            bestScore = value;
            best = n;
        }
    }
    return best;
}

}  // namespace

int moveFocus(const Game& game, int from, FocusMove move)
{
    if (!isSlot(from))
        return settleFocus(game, 0);
    const QPoint here = centreOf(from);
    const int best = bestFreeSlot(game, from, [&](QPoint c) -> long {
        const int dx = c.x() - here.x();
        const int dy = c.y() - here.y();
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

int settleFocus(const Game& game, int current)
{
    if (isSlot(current) && game.slot(current).free)
        return current;
    // Start from where the mark was, or from the bottom row's first slot.
    const QPoint from = centreOf(isSlot(current) ? current : gridSlot(kRowCount - 1, 0));
    return bestFreeSlot(game, 0, [&](QPoint c) {
        const long dx = c.x() - from.x();
        const long dy = c.y() - from.y();
        return dx * dx + dy * dy;
    });
}

}  // namespace pakta
