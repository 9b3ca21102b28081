#include "forms/Controls.h"
#include "game/frm_brd.h"
#include "support/FakeServices.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace pakta {
namespace {

using testing::FakeServices;
using testing::ProgramEnded;

class BoardLoad : public ::testing::Test {
protected:
    std::unique_ptr<frm_brd> Load()
    {
        game = GameModule{};
        return LoadForm<frm_brd>(game);
    }
    FakeServices fake;
    GameModule game;
};

struct SlotPlace {
    int n, left, top;
};

TEST_F(BoardLoad, LaysOutEverySlotAsTheTable)
{
    const auto board = Load();
    std::vector<SlotPlace> table;
    const int lefts[] = {4, 101, 198, 295, 392};
    const int tops[] = {4, 61, 118, 175, 232};
    for (int n = 1; n <= 25; ++n)
        table.push_back({n, lefts[(n - 1) % 5], tops[(n - 1) / 5]});
    table.push_back({26, 497, 61});
    table.push_back({27, 497, 118});
    table.push_back({28, 497, 175});
    for (const auto& s : table) {
        const ImageControl* slot = board->Slot(s.n);
        EXPECT_EQ(slot->geometry(), QRect(s.left, s.top, 95, 55)) << "slot " << s.n;
        EXPECT_EQ(slot->BorderStyle(), 0) << "slot " << s.n;
        EXPECT_TRUE(slot->isVisibleTo(board->Client())) << "slot " << s.n;
        EXPECT_TRUE(slot->isEnabled()) << "slot " << s.n;
        EXPECT_TRUE(slot->Picture().isNull()) << "loading deals nothing";
    }
    EXPECT_FALSE(game.DominoCodes.has_value());
}

TEST_F(BoardLoad, HasTwentyNineSlotMembersOfWhichZeroIsApart)
{
    const auto board = Load();
    const auto& array = board->ImageArray(QStringLiteral("img_brdarray"));
    EXPECT_EQ(array.Count(), 29u);
    ASSERT_NE(array(0), nullptr);
    EXPECT_GE(array(0)->y(), 535);
}

struct SizeCase {
    int dpi;
    float widthTwips, heightTwips;
};

void PrintTo(const SizeCase& c, std::ostream* os)
{
    *os << c.dpi << " dpi";
}

class BoardSize : public BoardLoad, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(BoardSize, IsOnePixelMoreThanTheAdjustedRectangle)
{
    fake.metrics.logPixels = GetParam().dpi;
    fake.metrics.desktopPixels = GetParam().dpi;
    const auto board = Load();
    // 604 x 462 grown by a 1-pixel frame and a 19-pixel caption, plus one pixel each way.
    EXPECT_FLOAT_EQ(board->Width(), GetParam().widthTwips);
    EXPECT_FLOAT_EQ(board->Height(), GetParam().heightTwips);
    EXPECT_EQ(board->size(), QSize(605, 463)) << "the client area, menu bar included";
    EXPECT_EQ(board->ScaleHeight(), 463 - board->MenuBar()->sizeHint().height());
}

INSTANTIATE_TEST_SUITE_P(Densities, BoardSize,
                         ::testing::Values(SizeCase{96, 607 * 15.0f, 483 * 15.0f}, SizeCase{144, 6070.0f, 4830.0f}));

TEST_F(BoardLoad, IsCentredOnTheScreenEvenWhenTheScreenIsSmaller)
{
    fake.metrics.screenPixels = {1024, 768};
    auto board = Load();
    // 208.5 and 142.5 pixels: the window system rounds the twips to whole pixels.
    EXPECT_EQ(board->pos(), QPoint(209, 143));
    fake.metrics.screenPixels = {400, 300};
    board = Load();
    EXPECT_LT(board->pos().x(), 0);
    EXPECT_LT(board->pos().y(), 0);
}

class LargeFontsCheck : public BoardLoad, public ::testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(LargeFontsCheck, RefusesOnlySettingsThatRoundToTwelveTwips)
{
    const auto [dpi, refused] = GetParam();
    fake.metrics.desktopPixels = dpi;
    if (!refused) {
        EXPECT_NO_THROW(Load());
        EXPECT_TRUE(fake.dialogs.shown.empty());
        return;
    }
    std::unique_ptr<frm_brd> board;
    EXPECT_THROW(board = Load(), ProgramEnded);
    ASSERT_EQ(fake.dialogs.shown.size(), 1u);
    EXPECT_EQ(fake.dialogs.shown[0].text, QString::fromLatin1(frm_brd::LargeFontsNotice()));
    EXPECT_EQ(fake.dialogs.shown[0].caption, QStringLiteral("Pakta"));
    EXPECT_EQ(fake.dialogs.shown[0].icon, MessageIcon::None);
}

INSTANTIATE_TEST_SUITE_P(Densities, LargeFontsCheck,
                         ::testing::Values(std::pair{96, false}, std::pair{115, false}, std::pair{116, true},
                                           std::pair{120, true}, std::pair{125, true}, std::pair{126, false},
                                           std::pair{144, false}));

TEST_F(BoardLoad, TheNoticeReadsExactly)
{
    EXPECT_STREQ(frm_brd::LargeFontsNotice(),
                 "Your video display is set to LARGE FONTS. This application requires a setting of Small Fonts. "
                 "Right click on your desktop, select PROPERTIES,then SETTINGS. Change Fonts from Large to Small, "
                 "then click on the APPLY button.");
}

TEST_F(BoardLoad, HasTheMenusOfTheDefinition)
{
    const auto board = Load();
    EXPECT_EQ(board->windowTitle(), QStringLiteral("Pakta Domino Solitaire"));
    QStringList seen;
    for (QAction* top : board->MenuBar()->actions()) {
        seen << top->text();
        for (QAction* entry : top->menu()->actions()) {
            seen << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
            EXPECT_TRUE(entry->shortcut().isEmpty());
            EXPECT_FALSE(entry->isCheckable());
        }
    }
    EXPECT_EQ(seen, (QStringList{"&File", "&New Game", "-", "E&xit", "&Help", "&Rules", "-", "&Example", "-",
                                 "&About..."}));
    EXPECT_FALSE(board->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(board->windowFlags() & Qt::WindowMinimizeButtonHint);
}

}  // namespace
}  // namespace pakta
