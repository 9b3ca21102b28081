#pragma once

#include "forms/Controls.h"
#include "game/frm_brd.h"
#include "game/frm_win.h"
#include "support/Deals.h"
#include "support/FakeServices.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace pakta::testing {

// A board window under fake services, with helpers that read the slots as a player sees them.
// The win dialog closes itself through its OK button as soon as it has come up.
class BoardFixture : public ::testing::Test {
public:
    BoardFixture()
    {
        fake.files.dir = QStringLiteral("/nowhere");
        fake.sound.onPlay = [this] {
            ++winDialogs;
            QTimer::singleShot(0, [] {
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    if (auto* win = qobject_cast<frm_win*>(w); win && win->isVisible())
                        win->ButtonControl(QStringLiteral("btn_OK"))->click();
                }
            });
        };
        board = LoadForm<frm_brd>(game);
    }

    void Deal(const DealCodes& deal)
    {
        fake.random.SetValues(DrawsForDeal(deal));
        board->mnu_new_Click();
    }

    // A click as the window system delivers it: only on a shown and enabled slot.
    void Click(int n)
    {
        ASSERT_TRUE(Free(n)) << "slot " << n << " takes no clicks";
        board->img_brdarray_Click(static_cast<std::int16_t>(n));
    }

    void Pair(int a, int b)
    {
        Click(a);
        Click(b);
    }

    ImageControl* Slot(int n) const { return board->Slot(n); }
    bool Shown(int n) const { return !Slot(n)->isHidden(); }
    bool Enabled(int n) const { return Slot(n)->isEnabled(); }
    bool Free(int n) const { return Shown(n) && Enabled(n); }
    bool Framed(int n) const { return Slot(n)->BorderStyle() == 1; }
    bool Blank(int n) const
    {
        return Slot(n)->ShowsSamePictureAs(board->Image(QStringLiteral("img_blank"))->Picture());
    }
    // The store member whose very picture the slot shows, as (store, index).
    std::optional<std::pair<int, int>> Member(int n) const
    {
        for (int store = 1; store <= kStoreCount; ++store) {
            for (const auto& [index, image] : board->ImageArray(QStringLiteral("img_array%1").arg(store)).Members()) {
                if (Slot(n)->ShowsSamePictureAs(image->Picture()))
                    return std::pair{store, static_cast<int>(index)};
            }
        }
        return std::nullopt;
    }
    std::optional<Domino> DominoShown(int n) const
    {
        const auto m = Member(n);
        return m ? DominoOfStoreMember(m->first, m->second) : std::nullopt;
    }
    int FramedCount() const
    {
        int count = 0;
        for (int n = 1; n <= kTileCount; ++n)
            count += Framed(n) ? 1 : 0;
        return count;
    }
    std::size_t Refusals() const { return fake.dialogs.shown.size(); }

    FakeServices fake;
    GameModule game;
    std::unique_ptr<frm_brd> board;
    int winDialogs = 0;
};

}  // namespace pakta::testing
