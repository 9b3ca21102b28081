/*
 * Applies the game's rules to 28 slot records and the shared GameModule without touching any
 * widget: InitNewGame deals and lays out, img_brdarray_Click takes one click through cancel,
 * select, move or pair, and GameWin checks for the end. Slots 1..20 start disabled and each is
 * enabled once the slot below it loses its tile, so play works upward from the bottom row and the
 * side column. Refusals and wins go to the BoardHost, whose calls return only after their dialogs
 * close.
 */
#include "game/Board.h"

#include "game/Int16Math.h"

namespace pakta {

Board::Board(GameModule& game, BoardHost& host)
    : game_(game), host_(host)
{
}

void Board::EnableSlotAbove(int n)
{
    // Only slots 6..25 have a slot above them: removing the tile of slot 23 enables slot 18, while
    // top-row and side-column slots enable nothing.
    if (n >= 6 && n <= 25)
        slot(n - 5).enabled = true;
}

void Board::InitNewGame(RandomSource& random)
{
    for (int n = 1; n <= kTileCount; ++n)
        slot(n).picture = SlotPicture::Empty();
    for (int n = 1; n <= kTileCount; ++n)
        slot(n).visible = true;
    for (int n = 1; n <= kTileCount; ++n) {
        game_.TileSlots(n).SlotRef = -1;
        game_.TileSlots(n).RemoveMark = -1;
    }
    // The deal has to come first, as InitDominoLayout dereferences DominoCodes.
    ShuffleDominoes(game_, random);
    for (int n = 1; n <= 20; ++n)
        slot(n).enabled = false;
    InitDominoLayout();
    for (int n = 1; n <= kTileCount; ++n)
        slot(n).framed = false;
    game_.PairMakesTwelve = 0;
    game_.TileSelected = 0;
    game_.FirstPipTotal = -1;
    game_.SecondPipTotal = -1;
}

void Board::InitDominoLayout()
{
    for (int n = 1; n <= kTileCount; ++n) {
        // A code outside the set leaves the slot untouched; code 60, for instance, decodes to
        // store 2, index 3, pip total 3.
        const auto face = DecodeTileCode((*game_.DominoCodes)(n));
        if (!face)
            continue;
        slot(n).picture = SlotPicture::Face(face->store, face->faceIndex);
        game_.TileSlots(n).PipTotal = face->pipTotal;
        game_.TileSlots(n).FaceStore = face->store;
    }
}

void Board::img_brdarray_Click(std::int16_t Index)
{
    SlotControl& clicked = slot(Index);

    // Cancel: the selected tile clicked again.
    if (game_.TileSelected == 1 && clicked.framed) {
        clicked.framed = false;
        game_.TileSelected = 0;
        return;
    }

    // Select.
    if (game_.TileSelected == 0) {
        if (clicked.picture.IsBlank())
            return;
        clicked.framed = true;
        game_.TileSelected = 1;
        game_.FirstPipTotal = game_.TileSlots(Index).PipTotal;
        return;
    }

    // Move the selected tile into an empty cell.
    if (clicked.picture.IsBlank()) {
        // Exactly one slot is framed while TileSelected is 1; its picture and pip total pass to
        // the empty cell, and the source is hidden, uncovering the slot above it.
        for (int n = 1; n <= kTileCount; ++n) {
            if (!slot(n).framed)
                continue;
            clicked.picture = slot(n).picture;
            game_.TileSlots(Index).PipTotal = game_.TileSlots(n).PipTotal;
            slot(n).framed = false;
            slot(n).visible = false;
            EnableSlotAbove(n);
            if (n <= 5) {
                // The tile left another empty cell, which is empty once more.
                slot(n).picture = SlotPicture::Blank();
                slot(n).visible = true;
                game_.TileSlots(n).PipTotal = -1;
            }
            clicked.visible = true;
            game_.TileSelected = 0;
            game_.PairMakesTwelve = 0;
        }
        GameWin();
        return;
    }

    // Offer the pair.
    game_.SecondPipTotal = game_.TileSlots(Index).PipTotal;
    // On a refusal the host's modal message appears while the first tile is still framed; the else
    // branch then clears the selection.
    TallyTiles(game_.FirstPipTotal, game_.SecondPipTotal);
    if (game_.PairMakesTwelve == -1) {
        for (int n = 1; n <= kTileCount; ++n) {
            if (!slot(n).framed)
                continue;
            game_.TileSlots(n).RemoveMark = 1;
            slot(n).framed = false;
            slot(n).visible = false;
            EnableSlotAbove(n);
        }
        clicked.visible = false;
        game_.TileSlots(Index).RemoveMark = 1;
        EnableSlotAbove(Index);
        // Top-row slots of the pair become empty cells again and drop their mark; lower slots keep
        // RemoveMark 1.
        for (int n = 1; n <= 5; ++n) {
            if (game_.TileSlots(n).RemoveMark == 1) {
                slot(n).picture = SlotPicture::Blank();
                slot(n).visible = true;
                game_.TileSlots(n).RemoveMark = -1;
            }
        }
        game_.TileSelected = 0;
        game_.PairMakesTwelve = 0;
        GameWin();
    } else {
        for (int n = 1; n <= kTileCount; ++n)
            slot(n).framed = false;
        game_.TileSelected = 0;
        game_.FirstPipTotal = -1;
        game_.SecondPipTotal = -1;
    }
}

void Board::TallyTiles(const std::int16_t& First, const std::int16_t& Second)
{
    // Pip totals 5 and 7 make 12 and set -1; 5 and 6 make 11, set 0 and bring up the refusal.
    if (AddInt16(First, Second) == 12) {
        game_.PairMakesTwelve = -1;
    } else {
        game_.PairMakesTwelve = 0;
        host_.ShowPairRefused();
    }
}

void Board::GameWin()
{
    // Won only when all three side-column tiles are gone and all five top cells are empty cells.
    for (int n = 26; n <= 28; ++n) {
        if (Slot(n).visible)
            return;
    }
    std::int16_t blanks = 0;
    for (int n = 1; n <= 5; ++n) {
        if (Slot(n).picture.IsBlank())
            blanks = AddInt16(blanks, 1);
    }
    if (blanks == 5)
        host_.ShowWinDialog();
}

}  // namespace pakta
