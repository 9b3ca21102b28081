// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// The colours of the pictures, named after what they paint.
namespace pakta::art::palette {

inline const QColor kBoardYellow(255, 214, 99);   // board background and the funnel picture's ground
inline const QColor kBoardFrame(29, 43, 48);      // dark blue-grey edge of the board
inline const QColor kTitleRed(239, 60, 0);        // the orange-red game name
inline const QColor kTitleShade(150, 30, 0);      // thin shadow under the game name
inline const QColor kTileYellow(254, 210, 98);    // ground around a tile, and the empty slot
inline const QColor kTileBlack(0, 0, 0);
inline const QColor kTileWhite(255, 255, 255);
inline const QColor kTileGrey(192, 192, 192);     // light edge lines of a tile
inline const QColor kTileDarkGrey(128, 128, 128); // shadowed half of the inner outline
inline const QColor kOlive(112, 112, 16);         // frame, crown and rays of the empty slot
inline const QColor kFunnelRed(206, 32, 24);
inline const QColor kFunnelRedShade(150, 18, 14);
inline const QColor kFunnelRedLight(236, 84, 60);
inline const QColor kFunnelBlack(24, 22, 22);
inline const QColor kInk(28, 26, 30);              // outlines of the ship drawing
inline const QColor kHullWhite(252, 252, 248);
inline const QColor kHullShade(206, 210, 214);
inline const QColor kBootTopping(178, 28, 24);    // red band of the hull at the waterline
inline const QColor kWindow(58, 78, 96);
inline const QColor kSea(40, 120, 170);
inline const QColor kSeaLight(120, 180, 210);
inline const QColor kBoatBrown(126, 72, 32);
inline const QColor kBoatBrownDark(84, 44, 18);
inline const QColor kSail(200, 140, 80);
inline const QColor kMast(60, 44, 30);
inline const QColor kLogoYellow(255, 214, 0);
inline const QColor kLogoBrown(128, 72, 16);
inline const QColor kLogoBrownDark(72, 38, 8);

}  // namespace pakta::art::palette
