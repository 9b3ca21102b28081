// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/BoardGeometry.h"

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

// The slots of the board, n = 1..28 at element n - 1, as laid out before a deal: the grid's
// columns 97 pixels apart and its rows 57 apart from a 4-pixel margin, and the side column
// 105 pixels right of the grid's last column, level with its rows 2 to 4.
inline constexpr int kColumnPitch = 97;
inline constexpr int kRowPitch = 57;
inline constexpr QPoint kGridOrigin{4, 4};
inline constexpr QPoint kSideColumnOrigin{kGridOrigin.x() + (kColumnCount - 1) * kColumnPitch + 105,
                                          kGridOrigin.y() + kRowPitch};

inline constexpr std::array<QRect, kSlotCount> kSlotRects = [] {
    std::array<QRect, kSlotCount> rects{};
    for (int n = 1; n <= kSlotCount; ++n) {
        const QPoint corner = isSideSlot(n)
            ? kSideColumnOrigin + QPoint(0, kRowPitch * (n - kFirstSideSlot))
            : kGridOrigin + QPoint(kColumnPitch * columnOf(n), kRowPitch * rowOf(n));
        rects[static_cast<std::size_t>(n - 1)] = QRect(corner, kBareSlotSize);
    }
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
