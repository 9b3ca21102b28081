// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pictures/PictureBook.h"
#include "rules/Game.h"
#include "support/FakeSystemServices.h"
#include "support/TestDeals.h"
#include "ui/BoardWindow.h"
#include "ui/SlotWidget.h"
#include "ui/WinDialog.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace pakta::testing {

// Presses the win dialog's OK button as soon as it is up.
inline void closeWinDialogOnceShown()
{
    QTimer::singleShot(0, [] {
        if (auto* win = qobject_cast<WinDialog*>(QApplication::activeModalWidget()))
            win->okButton()->click();
    });
}

// A board window under fake services, read as a player sees it. The win dialog closes itself
// through its OK button as soon as it has come up.
class BoardWindowFixture : public ::testing::Test {
public:
    BoardWindowFixture()
    {
        fake.files.dir = QStringLiteral("/nowhere");
        fake.sound.onPlay = [this] {
            ++winDialogs;
            closeWinDialogOnceShown();
        };
        board = std::make_unique<BoardWindow>(pictures, fake.services);
    }

    void deal(const Deal& deal)
    {
        fake.random.setDraws(drawsForDeal(deal));
        board->newGame();
    }

    // A click as the mouse delivers it: only on a shown and enabled slot.
    void click(int n)
    {
        ASSERT_TRUE(isFree(n)) << "slot " << n << " takes no clicks";
        board->clickSlot(n);
    }

    void pair(int a, int b)
    {
        click(a);
        click(b);
    }

    SlotWidget* slot(int n) const { return board->slotWidget(n); }
    bool shown(int n) const { return !slot(n)->isHidden(); }
    bool enabled(int n) const { return slot(n)->isEnabled(); }
    bool isFree(int n) const { return shown(n) && enabled(n); }
    bool framed(int n) const { return slot(n)->isFramed(); }
    bool blank(int n) const
    {
        return !slot(n)->picture().isNull() &&
               slot(n)->picture().cacheKey() == pictures.picture(Picture::EmptyCell).cacheKey();
    }
    // The domino whose very face the slot shows.
    std::optional<Domino> dominoShown(int n) const
    {
        for (const Domino& d : dominoSet()) {
            if (!slot(n)->picture().isNull() && slot(n)->picture().cacheKey() == pictures.tileFace(d).cacheKey())
                return d;
        }
        return std::nullopt;
    }
    int framedCount() const
    {
        int count = 0;
        for (int n = 1; n <= kSlotCount; ++n)
            count += framed(n) ? 1 : 0;
        return count;
    }
    std::size_t refusals() const { return fake.messages.shown.size(); }

    mutable PictureBook pictures;
    FakeSystemServices fake;
    std::unique_ptr<BoardWindow> board;
    int winDialogs = 0;
};

}  // namespace pakta::testing
