// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/BoardGeometry.h"
#include "ui/HelpDialog.h"

#include <QMainWindow>

#include <array>
#include <memory>

namespace pakta {

class Announcer;
class BoardArea;
class Game;
class PictureBook;
struct Outcome;
class SlotWidget;
struct SystemServices;

// The board window: the board picture with the 28 tile slots over it, and the game's menus.
// The game is the model; after each click the window shows what the click did.
class BoardWindow : public QMainWindow {
    Q_OBJECT
public:
    BoardWindow(PictureBook& pictures, const SystemServices& services, QWidget* parent = nullptr);
    ~BoardWindow() override;

    // On a desktop set to large fonts, shows the notice that the game needs small fonts and
    // returns true: the program is then to end without showing the board.
    static bool refuseLargeFonts(const SystemServices& services);
    static QString largeFontsNotice();

    const Game& game() const { return *game_; }
    SlotWidget* slotWidget(int n) const;

    // File > New Game.
    void newGame();
    // A click on slot n (1..28), as the mouse delivers it: only to a slot that takes clicks.
    void clickSlot(int n);

    // The slot that carries the keyboard's focus mark (0 before the first arrow key), and what
    // assistive technology was last told about the play.
    int focusedSlot() const { return focused_; }
    QString lastAnnouncement() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void openHelp(HelpDialog::View view);
    void openExample();
    // Assistive technology's "Press" on slot n: what a click does, after the caller has returned,
    // and nothing while a modal window is open.
    void pressSlot(int n);
    void showOutcome(const Outcome& outcome);
    // Shows slot n as the game holds it and tells assistive technology what changed.
    void syncSlot(int n);
    void syncAllSlots();
    void setFocusedSlot(int n);
    // Moves the focus mark, once shown, off a slot that no longer takes clicks.
    void settleFocusMark();
    void announce(const QString& text);
    // The message, with the news that the game is stuck when it is.
    QString withPlayLeft(const QString& text) const;
    void showWinDialog();
    // Draws the pictures again when the window's device pixel ratio is not the book's.
    void redrawPictures();

    PictureBook& pictures_;
    const SystemServices& services_;
    std::unique_ptr<Game> game_;
    BoardArea* boardArea_ = nullptr;
    qreal picturesRatio_ = 0;  // the device pixel ratio the pictures were last drawn for
    std::array<SlotWidget*, kSlotCount> slots_{};
    Announcer* announcer_ = nullptr;  // out of view; speaks each move to assistive technology
    int focused_ = 0;
};

}  // namespace pakta
