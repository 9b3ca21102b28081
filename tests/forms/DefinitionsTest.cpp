/*
 * Checks that each of the four window definitions builds a form with its expected caption, frame
 * kind, taskbar flag and client size. It also checks that the board, help and win definitions
 * produce control arrays, store pictures and label fonts as defined. Each test keeps a
 * FakeServices alive while it builds its forms.
 */
#include "example/ScrollerForm.h"
#include "forms/Controls.h"
#include "forms/Definitions.h"
#include "game/frm_brd.h"
#include "game/frm_win.h"
#include "help/frm_help.h"
#include "forms/Pictures.h"
#include "support/FakeServices.h"

#include <QFontInfo>

#include <gtest/gtest.h>

namespace pakta {
namespace {

using testing::FakeServices;

// One row per window definition; client gives the expected client width and ScaleHeight.
struct WindowCase {
    const FormDef& (*definition)();
    const char* caption;
    FrameKind frame;
    bool inTaskbar;
    QSize client;  // pixels at 96 dpi
};

void PrintTo(const WindowCase& c, std::ostream* os)
{
    *os << c.caption;
}

class WindowDefinitions : public ::testing::TestWithParam<WindowCase> {
protected:
    FakeServices fake;
};

TEST_P(WindowDefinitions, BuildTheWindowAsDefined)
{
    const WindowCase& c = GetParam();
    const FormDef& def = c.definition();
    Form form(def);
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8(c.caption));
    EXPECT_EQ(def.frame, c.frame);
    EXPECT_EQ(def.showInTaskbar, c.inTaskbar);
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    // The window type is exactly Tool when, and only when, the window stays out of the taskbar.
    EXPECT_EQ((flags & Qt::WindowType_Mask) == Qt::Tool, !c.inTaskbar) << "tool windows stay out of the taskbar";
    // Only FrameKind::None produces a frameless window.
    EXPECT_EQ(bool(flags & Qt::FramelessWindowHint), c.frame == FrameKind::None);
    EXPECT_EQ(form.Client()->size().width(), c.client.width());
    EXPECT_EQ(form.ScaleHeight(), c.client.height());
}

INSTANTIATE_TEST_SUITE_P(
    AllFour, WindowDefinitions,
    ::testing::Values(WindowCase{&frm_brd_Definition, "Pakta Domino Solitaire", FrameKind::FixedSingle, true, {794, 556}},
                      WindowCase{&frm_help_Definition, "Pakta Domino Solitaire - Help", FrameKind::FixedTool, false,
                                 {530, 307}},
                      WindowCase{&frm_win_Definition, "Dunvo Puzzle", FrameKind::None, false, {424, 237}},
                      WindowCase{&ScrollerForm_Definition, "Example - Pakta Domino Solitaire", FrameKind::FixedTool,
                                 false, {349, 316}}));

TEST(ControlArrays, HelpButtonsAreZeroFiveAndFourInThatOrder)
{
    FakeServices fake;
    Form help(frm_help_Definition());
    const auto& buttons = help.ButtonArray(QStringLiteral("btn_help"));
    // Indices keeps the definition's order, 0, 5, 4, rather than sorting. Gaps and negative
    // indices return nullptr.
    EXPECT_EQ(buttons.Indices(), (std::vector<std::int16_t>{0, 5, 4}));
    for (std::int16_t missing : {1, 2, 3, 6, -1})
        EXPECT_EQ(buttons(missing), nullptr) << missing;
    EXPECT_EQ(buttons(0)->text(), QStringLiteral("Rules"));
    EXPECT_EQ(buttons(5)->text(), QStringLiteral("About"));
    EXPECT_EQ(buttons(4)->text(), QStringLiteral("OK"));
}

TEST(ControlArrays, PictureStoresHoldEveryIndexWithItsFace)
{
    FakeServices fake;
    Form board(frm_brd_Definition());
    for (int store = 1; store <= kStoreCount; ++store) {
        const auto& members = board.ImageArray(QStringLiteral("img_array%1").arg(store));
        // The count is the last index plus one, so every index from 0 upward exists, including
        // fillers that have no domino.
        ASSERT_EQ(members.Count(), static_cast<std::size_t>(StoreLastIndex(store) + 1)) << "store " << store;
        EXPECT_EQ(members.Members().front().first, StoreLastIndex(store)) << "created from the highest index down";
        for (const auto& [index, image] : members.Members()) {
            // Fillers and store 1's member 0 show the 0-0 face, which is 95 pixels wide; all other
            // faces are 96.
            const bool zeroZero = !DominoOfStoreMember(store, index) || (store == 1 && index == 0);
            EXPECT_EQ(image->size(), zeroZero ? QSize(95, 55) : QSize(96, 55)) << store << "/" << index;
            // Each store member sits outside the visible board area.
            EXPECT_TRUE(image->x() >= 610 || image->y() >= 535) << "never in view: " << store << "/" << index;
        }
    }
    for (int store : {5, 6})
        EXPECT_EQ(DominoOfStoreMember(store, 10 + store - 5), std::nullopt) << "4-6, 5-6, 6-6 live in store 1";
}

TEST(Pictures, EveryMemberKeepsAPictureOfItsOwn)
{
    FakeServices fake;
    Form board(frm_brd_Definition());
    QSet<qint64> keys;
    int images = 0;
    for (int store = 1; store <= kStoreCount; ++store) {
        for (const auto& [index, image] : board.ImageArray(QStringLiteral("img_array%1").arg(store)).Members()) {
            keys.insert(image->Picture().cacheKey());
            ++images;
        }
    }
    keys.insert(board.Image(QStringLiteral("img_blank"))->Picture().cacheKey());
    // There is one key per member plus img_blank, so any shared pixmap would make the set smaller.
    EXPECT_EQ(keys.size(), images + 1) << "the empty cell is told apart by picture identity";
}

TEST(Pictures, ASlotShowsTheStoreMembersVeryPicture)
{
    FakeServices fake;
    GameModule game;
    auto board = LoadForm<frm_brd>(game);
    board->mnu_new_Click();  // always 0: the initial order
    const QPixmap& face = board->ImageArray(QStringLiteral("img_array1"))(0)->Picture();
    // After a new game in the initial order, slot 1 shows store 1's member 0 and slot 2 does not.
    EXPECT_TRUE(board->Slot(1)->ShowsSamePictureAs(face));
    EXPECT_FALSE(board->Slot(2)->ShowsSamePictureAs(face));
}

TEST(Fonts, LabelsWithAFontOfTheirOwnUseIt)
{
    FakeServices fake;
    Form win(frm_win_Definition());
    Form help(frm_help_Definition());
    const QFont winFont = win.LabelControl(QStringLiteral("lbl_win"))->font();
    // The label's font family must resolve on this system.
    EXPECT_EQ(QFontInfo(winFont).family(), QStringLiteral("MS Sans Serif")) << "the bundled stand-in is found";
    EXPECT_DOUBLE_EQ(winFont.pointSizeF(), 12.0);
    EXPECT_EQ(winFont.weight(), QFont::Bold);
    const QFont urlFont = help.LabelControl(QStringLiteral("lbl_url"))->font();
    // The URL label uses 8.25 points with an underline.
    EXPECT_DOUBLE_EQ(urlFont.pointSizeF(), 8.25);
    EXPECT_TRUE(urlFont.underline());
    EXPECT_EQ(QFontInfo(help.ButtonArray(QStringLiteral("btn_help"))(4)->font()).family(),
              QStringLiteral("MS Sans Serif"));
}

}  // namespace
}  // namespace pakta
