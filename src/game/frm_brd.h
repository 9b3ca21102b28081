#pragma once

#include "forms/Form.h"
#include "game/Board.h"

#include <array>
#include <cstdint>

namespace pakta {

class ImageControl;
class Label;

// The board window: the 28 tile slots over the board picture, and the game's menus.
// The rules run in Board; this window shows their slot records on its image controls.
class frm_brd : public Form, private BoardHost {
    Q_OBJECT
public:
    explicit frm_brd(GameModule& game = Game());
    ~frm_brd() override;

    // Slot n of img_brdarray (0..28; 0 is never a slot).
    ImageControl* Slot(int n) const;
    const Board& Rules() const { return board_; }
    GameModule& Module() const { return game_; }

    // Event handlers.
    void img_brdarray_Click(std::int16_t Index);
    void mnu_new_Click();
    void mnu_exit_Click();  // does not return: the program ends
    void mnu_rules_Click();
    void mnu_example_Click();
    void mnu_about_Click();

    // Board procedures.
    void InitNewGame();
    void InitDominoLayout();
    void TallyTiles(const std::int16_t& First, const std::int16_t& Second);
    void GameWin();

    // The large-fonts notice the load shows before it ends the program.
    static const char* LargeFontsNotice();

    // Keyboard play: the slot that carries the focus mark (0 before the first arrow key), and
    // what assistive technology was last told about the play.
    int FocusedSlot() const { return focused_; }
    QString LastAnnouncement() const;

protected:
    void Form_Load() override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowPairRefused() override;
    void ShowWinDialog() override;
    // Mirrors the slot records onto the image controls, touching only what changed.
    void SyncSlots();
    QPixmap PictureOf(const SlotPicture& picture) const;
    void SetFocusedSlot(int n);
    // Tells assistive technology what a click did, from the records before and after it.
    void Announce(const QString& text);
    void AnnounceClick(int index, const std::array<SlotControl, kTileCount + 1>& before, int refusalsBefore);

    GameModule& game_;
    Board board_;
    std::array<ImageControl*, kTileCount + 1> slots_{};
    std::array<SlotControl, kTileCount + 1> shown_{};
    Label* status_ = nullptr;  // out of view; carries announcements to assistive technology
    int focused_ = 0;
    int refusals_ = 0;
    bool winShown_ = false;
};

}  // namespace pakta
