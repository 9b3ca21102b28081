// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Domino.h"

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QSize>

#include <array>
#include <cstdint>
#include <optional>

namespace pakta {

// Every picture other than the tile faces, each drawn in code.
enum class Picture : std::uint8_t { Board, EmptyCell, WellDone, CrownIcon, HandPointer, MakerLogo, Funnel };

inline constexpr int kPictureCount = static_cast<int>(Picture::Funnel) + 1;

// One shared pixmap per distinct picture, drawn when first asked for, for one device pixel
// ratio at a time. Asking twice gives the very same pixmap (same cacheKey); QPixmap is shared
// implicitly, so windows keep copies. Not thread-safe: use it from the thread that owns the
// windows.
class PictureBook {
public:
    // The largest device pixel ratio pictures are drawn at. Each picture's memory grows with
    // the square of the ratio; real screens stay within 4, and a ratio far beyond this one
    // (QT_SCALE_FACTOR=100, typed as a percentage) would take gigabytes.
    static constexpr qreal kMaxDevicePixelRatio = 8.0;
    // Whether the game can be drawn at `ratio`: a finite positive figure up to the maximum.
    static bool canDrawAt(qreal ratio);
    // The ratio pictures are drawn at when `ratio` is asked for: at most the maximum, and 1 for
    // a figure that is no ratio at all.
    static qreal drawableRatio(qreal ratio);

    // Draws at drawableRatio(devicePixelRatio).
    explicit PictureBook(qreal devicePixelRatio = 1.0);

    qreal devicePixelRatio() const { return devicePixelRatio_; }
    // Draws at drawableRatio(devicePixelRatio) from now on; pictures handed out before keep
    // their ratio.
    void setDevicePixelRatio(qreal devicePixelRatio);

    const QPixmap& picture(Picture which);
    // The face of a domino of the double-six set (an invalid domino is a programming error).
    const QPixmap& tileFace(Domino domino);

    // Sizes in logical pixels. The 0-0 face is 95 x 55, every other face 96 x 55.
    static QSize naturalSize(Picture which);
    static QSize tileFaceSize(Domino domino);

    // The pointing hand, hot spot at (12, 9) in logical pixels.
    QCursor handPointer();
    // The program's crown icon; each size is painted when first asked for, crisp at any size.
    static QIcon crownIcon();

private:
    qreal devicePixelRatio_;
    std::array<std::optional<QPixmap>, kPictureCount> pictures_;
    std::array<std::optional<QPixmap>, kDominoCount> faces_;
};

}  // namespace pakta
