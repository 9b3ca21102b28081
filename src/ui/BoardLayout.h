// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Deal.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>
#include <cstddef>

namespace pakta::boardLayout {

// The board window's fixed geometry, in pixels. The client area holds the menu bar and, below
// it, the board: the board picture at its top-left corner and the 28 slots over it.
inline constexpr QSize kClientSize{605, 463};
inline constexpr int kMenuBarHeight = 19;
inline constexpr QSize kBoardSize{kClientSize.width(), kClientSize.height() - kMenuBarHeight};
inline constexpr QRect kBoardPicture{0, 0, 604, 444};

// Every slot before a deal: no picture yet, 95 x 55. A slot takes its picture's size once it has
// one (96 x 55, the 0-0 face 95 x 55), at the same top-left corner.
inline constexpr QSize kBareSlotSize{95, 55};

// The slots of the board, n = 1..28 at element n - 1, as laid out before a deal: rows of five
// from the top (columns 97 apart, rows 57 apart, a 4-pixel margin), and the side column 26..28
// 105 pixels right of column 5, level with rows 2 to 4.
inline constexpr std::array<QRect, kSlotCount> kSlotRects = [] {
    std::array<QRect, kSlotCount> rects{};
    for (int n = 1; n <= 25; ++n) {
        const int column = (n - 1) % 5;
        const int row = (n - 1) / 5;
        rects[static_cast<std::size_t>(n - 1)] =
            QRect(QPoint(4 + 97 * column, 4 + 57 * row), kBareSlotSize);
    }
    for (int n = 26; n <= kSlotCount; ++n)
        rects[static_cast<std::size_t>(n - 1)] = QRect(QPoint(392 + 105, 61 + 57 * (n - 26)), kBareSlotSize);
    return rects;
}();

constexpr QRect slotRect(int n)
{
    return kSlotRects[static_cast<std::size_t>(n - 1)];
}

// The win dialog: frameless, cut to its picture; the label's lower part lies outside the dialog.
inline constexpr QSize kWinDialogSize{404, 124};
inline constexpr QRect kWinOkButton{155, 90, 71, 23};
inline constexpr QRect kWinLabel{40, 102, 183, 52};

}  // namespace pakta::boardLayout
