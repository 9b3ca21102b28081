// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace pakta {

// Every picture that belongs to the window definitions.
enum class PictureId : std::uint8_t {
    None,
    BoardBackground,  // 604 x 444
    CrownIcon,        // 32 x 32, the program's icon
    EmptySlot,        // 96 x 55, img_blank
    TileFace,         // 96 x 55 (0-0: 95 x 55), a store member: see PictureRef
    WellDone,         // 404 x 124
    HandPointer,      // 32 x 32 pointer, hot spot (12, 9)
    MakerLogo,        // 136 x 98
    Funnel,           // 104 x 134
};

// A picture named by a definition; tile faces also carry their store and index.
struct PictureRef {
    PictureId id = PictureId::None;
    std::int16_t store = 0;
    std::int16_t index = 0;
    static PictureRef Of(PictureId id) { return {id, 0, 0}; }
    static PictureRef StoreMember(int store, int index)
    {
        return {PictureId::TileFace, static_cast<std::int16_t>(store), static_cast<std::int16_t>(index)};
    }
    bool IsNone() const { return id == PictureId::None; }
    friend bool operator==(const PictureRef&, const PictureRef&) = default;
};

}  // namespace pakta
