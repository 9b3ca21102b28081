#pragma once

#include "game/GameModule.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace pakta {

class RandomSource;

// What a slot shows: nothing, a store member's face, or img_blank's picture (an empty cell).
// Two slots show the same picture exactly when these compare equal, as store members are
// shared, never copied.
struct SlotPicture {
    enum class Kind : std::uint8_t { None, Face, Blank };
    Kind kind = Kind::None;
    std::int16_t store = 0;
    std::int16_t index = 0;

    static SlotPicture Empty() { return {}; }
    static SlotPicture Blank() { return {Kind::Blank, 0, 0}; }
    static SlotPicture Face(std::int16_t store, std::int16_t index) { return {Kind::Face, store, index}; }
    bool IsBlank() const { return kind == Kind::Blank; }
    friend bool operator==(const SlotPicture&, const SlotPicture&) = default;
};

// The state a slot's picture control holds.
struct SlotControl {
    bool visible = true;
    bool enabled = true;
    bool framed = false;  // the single-line border: the selection mark
    SlotPicture picture;
    friend bool operator==(const SlotControl&, const SlotControl&) = default;
};

// What the rules need from the window that shows the board.
class BoardHost {
public:
    virtual ~BoardHost() = default;
    // The modal refusal "Dominoes do not total 12"; returns once it is closed.
    virtual void ShowPairRefused() = 0;
    // The modal win dialog; returns once it is closed.
    virtual void ShowWinDialog() = 0;
};

inline constexpr std::string_view kPairRefusedText = "Dominoes do not total 12";
inline constexpr std::string_view kPairRefusedCaption = "Pakta Domino Solitaire";

// The rules of play over the 28 slot records: the board window's procedures without a widget.
// Slot n lies directly below slot n - 5 (6..25); 26..28 are the side column.
class Board {
public:
    Board(GameModule& game, BoardHost& host);

    // Slot n = 1..28 (member 0 of the array is never a slot).
    const SlotControl& Slot(int n) const { return slots_.at(static_cast<std::size_t>(n)); }
    // A slot that is shown and enabled takes clicks.
    bool IsFree(int n) const { return Slot(n).visible && Slot(n).enabled; }
    const GameModule& game() const { return game_; }

    void InitNewGame(RandomSource& random);
    void InitDominoLayout();
    // Called only for a slot that is shown and enabled, as the window system does.
    void img_brdarray_Click(std::int16_t Index);
    void TallyTiles(const std::int16_t& First, const std::int16_t& Second);
    void GameWin();

private:
    SlotControl& slot(int n) { return slots_.at(static_cast<std::size_t>(n)); }
    void EnableSlotAbove(int n);

    GameModule& game_;
    BoardHost& host_;
    std::array<SlotControl, kTileCount + 1> slots_{};
};

}  // namespace pakta
