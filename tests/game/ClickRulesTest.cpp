/*
 * Drives the board window through scripted click sequences and checks slots and game state against
 * the play rules. Each Scenario gives some slots of a deal, the clicks to make and a check to run
 * afterwards. ClickRules runs every scenario the same way: Deal, then Click on each slot in turn,
 * and Click fails at once if a slot takes no clicks. The other suites cover a board before any
 * deal, new games started from several states, and menu entries that must leave the selection
 * alone.
 */
#include "BoardFixture.h"

#include <QAction>

#include <functional>

namespace pakta::testing {
namespace {

// Codes by pip total, for readable deals.
constexpr std::int16_t k0 = 0, k1 = 1, k2 = 2, k3 = 3, k4 = 4, k5 = 5, k6 = 6, k10 = 10, k11 = 11, k12 = 12;
// The tests treat these codes as tiles with the pip totals in their names: ThirteenIsRefused pairs
// k7 with k6 for 13, and AParkedTileCanBePaired takes k6 with k6b as 12.
constexpr std::int16_t k7 = 140, k8 = 800, k9 = 9000, k6b = 6000;

// deal sets only the listed slots, and DealWith builds the full deal from them; check runs once
// every click has gone through.
struct Scenario {
    const char* name;
    std::map<int, std::int16_t> deal;
    std::vector<int> clicks;
    std::function<void(BoardFixture&)> check;
};

// gtest calls this to print a parameter, so a failure names the scenario instead of dumping the
// struct.
void PrintTo(const Scenario& s, std::ostream* os)
{
    *os << s.name;
}

class ClickRules : public BoardFixture, public ::testing::WithParamInterface<Scenario> {};

// Clears column 1 (slots 21, 16, 11, 6, 1) against slots 26, 27, 28, 22, 23: slot 1 is then an
// empty cell. Slot 6 holds a 3 and slot 22 a 9, slot 1 a 4 and slot 23 an 8.
const std::map<int, std::int16_t> kColumnOneClears = {
    {21, k0}, {26, k12}, {16, k1}, {27, k11}, {11, k2}, {28, k10}, {6, k3}, {22, k9}, {1, k4}, {23, k8}};
// Pairs each column-1 tile with the tile that makes 12 (0+12, 1+11, 2+10, 3+9, 4+8). The order
// matters because each pair uncovers the next slot up: 16 is free only after 21 goes, and 1 only
// after 6.
const std::vector<int> kClearColumnOne = {21, 26, 16, 27, 11, 28, 6, 22, 1, 23};

// Takes the base sequence by value and appends to it, so scenarios can share kClearColumnOne
// without changing it.
std::vector<int> Then(std::vector<int> first, std::initializer_list<int> more)
{
    first.insert(first.end(), more);
    return first;
}

const Scenario kScenarios[] = {
    {"ReclickingTheSelectedTileCancelsAndAThirdClickSelectsAgain", {{21, k5}}, {21, 21},
     [](BoardFixture& f) {
         // A second click on the framed tile cancels the selection: the frame and TileSelected go,
         // but FirstPipTotal keeps the 5 from the first click.
         EXPECT_FALSE(f.Framed(21));
         EXPECT_EQ(f.game.TileSelected, 0);
         EXPECT_EQ(f.game.FirstPipTotal, 5) << "a cancel keeps the first pip total";
         f.Click(21);
         EXPECT_TRUE(f.Framed(21));
         EXPECT_EQ(f.game.TileSelected, 1);
     }},
    {"SixSixPairsWithZeroZero", {{21, k12}, {22, k0}}, {21, 22},
     [](BoardFixture& f) {
         // 12 + 0 is a pair, so both tiles leave and slots 16 and 17 behind them become enabled.
         EXPECT_FALSE(f.Shown(21));
         EXPECT_FALSE(f.Shown(22));
         EXPECT_TRUE(f.Enabled(16));
         EXPECT_TRUE(f.Enabled(17));
         EXPECT_EQ(f.Refusals(), 0u);
         EXPECT_EQ(f.game.TileSlots(21).RemoveMark, 1) << "taken grid slots keep their mark";
         EXPECT_EQ(f.game.FirstPipTotal, 12);
         EXPECT_EQ(f.game.SecondPipTotal, 0);
         EXPECT_EQ(f.game.PairMakesTwelve, 0);
     }},
    {"ElevenIsRefusedAndDropsTheSelection", {{21, k5}, {22, k6}}, {21, 22},
     [](BoardFixture& f) {
         // 5 + 6 = 11 is refused. One information dialog is shown, both tiles stay, and, unlike a
         // cancel, both pip totals go back to -1.
         ASSERT_EQ(f.Refusals(), 1u);
         EXPECT_EQ(f.fake.dialogs.shown[0].text, QStringLiteral("Dominoes do not total 12"));
         EXPECT_EQ(f.fake.dialogs.shown[0].caption, QStringLiteral("Pakta Domino Solitaire"));
         EXPECT_EQ(f.fake.dialogs.shown[0].icon, MessageIcon::Information);
         EXPECT_TRUE(f.Shown(21) && f.Shown(22));
         EXPECT_EQ(f.FramedCount(), 0);
         EXPECT_EQ(f.game.TileSelected, 0);
         EXPECT_EQ(f.game.FirstPipTotal, -1);
         EXPECT_EQ(f.game.SecondPipTotal, -1);
     }},
    {"ThirteenIsRefused", {{21, k7}, {22, k6}}, {21, 22},
     [](BoardFixture& f) {
         EXPECT_EQ(f.Refusals(), 1u);
         EXPECT_TRUE(f.Shown(21) && f.Shown(22));
     }},
    {"APairFromTwentyOneAndTwentySixEnablesSixteenOnly", {{21, k5}, {26, k7}}, {21, 26},
     [](BoardFixture& f) {
         // Only slot 16, behind 21, is uncovered. Side slot 26 covers nothing, so taking it
         // enables no grid slot.
         for (int n = 1; n <= 20; ++n)
             EXPECT_EQ(f.Enabled(n), n == 16) << "slot " << n;
         EXPECT_FALSE(f.Shown(26));
     }},
    {"TakingTheLastTileOfAColumnLeavesAnEmptyCell", kColumnOneClears, kClearColumnOne,
     [](BoardFixture& f) {
         // After the fifth pair takes slot 1, the top cell stays shown and enabled but shows the
         // blank picture. Its RemoveMark is -1, not the 1 that a taken grid slot keeps.
         EXPECT_TRUE(f.Shown(1));
         EXPECT_TRUE(f.Enabled(1));
         EXPECT_TRUE(f.Blank(1));
         EXPECT_EQ(f.game.TileSlots(1).RemoveMark, -1);
         EXPECT_EQ(f.Refusals(), 0u);
     }},
    {"AClickOnAnEmptyCellWithNothingSelectedChangesNothing", kColumnOneClears, Then(kClearColumnOne, {1}),
     [](BoardFixture& f) {
         // An empty cell cannot be selected, so clicking it with nothing selected frames nothing.
         EXPECT_EQ(f.FramedCount(), 0);
         EXPECT_EQ(f.game.TileSelected, 0);
         EXPECT_TRUE(f.Blank(1));
     }},
    {"AMoveFromTheGridUncoversTheSlotAbove", kColumnOneClears, Then(kClearColumnOne, {17, 1}),
     [](BoardFixture& f) {
         // Slot 17 is free once 22 has gone. Moving it into empty cell 1 hides 17, enables 12
         // above it, and gives slot 1 the pip total of 17.
         EXPECT_FALSE(f.Shown(17));
         EXPECT_TRUE(f.Enabled(12));
         EXPECT_FALSE(f.Blank(1));
         EXPECT_FALSE(f.Framed(1)) << "the moved tile arrives unselected";
         EXPECT_TRUE(f.Free(1));
         EXPECT_EQ(f.game.TileSlots(1).PipTotal, f.game.TileSlots(17).PipTotal);
         EXPECT_EQ(f.game.TileSelected, 0);
         EXPECT_EQ(f.winDialogs, 0) << "a move never wins";
     }},
    {"AMoveFromTheSideColumnChangesNothingElse", {{21, k0}, {22, k12}, {16, k1}, {17, k11}, {11, k2}, {12, k10},
                                                   {6, k3}, {7, k9}, {1, k4}, {2, k8}, {26, k6}},
     {21, 22, 16, 17, 11, 12, 6, 7, 1, 2, 26, 1},
     [](BoardFixture& f) {
         // The k6 tile from 26 lands in slot 1 and shows as 0-6. Slot 2 stays blank, and columns 3
         // to 5 (n % 5 equal to 3, 4 or 0) stay disabled.
         EXPECT_FALSE(f.Shown(26));
         EXPECT_TRUE(f.Blank(2));
         EXPECT_FALSE(f.Blank(1));
         EXPECT_EQ(f.DominoShown(1), (Domino{0, 6}));
         for (int n = 3; n <= 20; ++n) {
             if (n % 5 != 1 && n % 5 != 2) {
                 EXPECT_FALSE(f.Enabled(n)) << "slot " << n;
             }
         }
     }},
    {"AMoveFromAnotherEmptyCellEmptiesItAgain", {{21, k0}, {22, k12}, {16, k1}, {17, k11}, {11, k2}, {12, k10},
                                                 {6, k3}, {7, k9}, {1, k4}, {2, k8}, {26, k6}},
     {21, 22, 16, 17, 11, 12, 6, 7, 1, 2, 26, 1, 1, 2},
     [](BoardFixture& f) {
         // Clicking 1 and then 2 moves the parked tile on to the other empty cell, and slot 1
         // turns blank again with PipTotal -1.
         EXPECT_TRUE(f.Blank(1));
         EXPECT_TRUE(f.Shown(1));
         EXPECT_EQ(f.game.TileSlots(1).PipTotal, -1);
         EXPECT_EQ(f.DominoShown(2), (Domino{0, 6}));
         f.Click(2);
         f.Click(1);  // the emptied cell takes the tile back
         EXPECT_TRUE(f.Blank(2));
         EXPECT_EQ(f.DominoShown(1), (Domino{0, 6}));
     }},
    {"AParkedTileCanBePaired", {{21, k0}, {22, k12}, {16, k1}, {17, k11}, {11, k2}, {12, k10}, {6, k3}, {7, k9},
                                {1, k4}, {2, k8}, {26, k6}, {27, k6b}},
     {21, 22, 16, 17, 11, 12, 6, 7, 1, 2, 26, 1, 1, 27},
     [](BoardFixture& f) {
         // The k6 tile parked in slot 1 pairs with k6b from 27 to make 12, so the cell is emptied
         // again.
         EXPECT_TRUE(f.Blank(1)) << "a top cell emptied by a pair shows the blank picture again";
         EXPECT_FALSE(f.Shown(27));
         EXPECT_EQ(f.Refusals(), 0u);
     }},
};

TEST_P(ClickRules, PlayOutAsTheRulesSay)
{
    const Scenario& s = GetParam();
    Deal(DealWith(s.deal));
    // Click asserts, so ASSERT_NO_FATAL_FAILURE stops the scenario at the first slot that takes no
    // clicks, before check looks at a wrong state.
    for (int n : s.clicks)
        ASSERT_NO_FATAL_FAILURE(Click(n));
    s.check(*this);
}

// Names each instance after its scenario, so a failure shows which script broke.
INSTANTIATE_TEST_SUITE_P(Scenarios, ClickRules, ::testing::ValuesIn(kScenarios),
                         [](const auto& info) { return std::string(info.param.name); });

class BoardBeforeAnyDeal : public BoardFixture {};

TEST_F(BoardBeforeAnyDeal, FramesAnEmptySlotAndRefusesAPairOfNothing)
{
    // Before any deal every slot is free and shows no store picture.
    for (int n = 1; n <= kTileCount; ++n) {
        EXPECT_TRUE(Free(n));
        EXPECT_FALSE(Member(n).has_value());
    }
    // Slot 3 is framed even though it holds no tile. Slot 27 then pairs 0 with 0 and is refused.
    Click(3);
    EXPECT_TRUE(Framed(3));
    Click(27);
    EXPECT_EQ(Refusals(), 1u) << "0 and 0 do not make 12";
    EXPECT_EQ(FramedCount(), 0);
}

class NewGame : public BoardFixture {};

TEST_F(NewGame, DealsFaceUpWithRowsOneToFourCovered)
{
    // On kInitialDominoOrder every slot shows its face, and only the bottom row 21-25 and the side
    // slots 26-28 are enabled. Each TileSlot holds the decoded pip total and store, with -1 in its
    // last two fields.
    Deal(DealCodes(kInitialDominoOrder));
    for (int n = 1; n <= kTileCount; ++n) {
        EXPECT_TRUE(Shown(n));
        EXPECT_EQ(Enabled(n), n > 20) << "slot " << n;
        EXPECT_FALSE(Framed(n));
        const auto face = DecodeTileCode(kInitialDominoOrder[static_cast<std::size_t>(n - 1)]);
        EXPECT_EQ(Member(n), (std::pair<int, int>{face->store, face->faceIndex})) << "slot " << n;
        EXPECT_EQ(game.TileSlots(n), (TileSlot{face->pipTotal, face->store, -1, -1})) << "slot " << n;
        EXPECT_EQ(Slot(n)->size(), n == 1 ? QSize(95, 55) : QSize(96, 55)) << "the 0-0 face is a pixel narrower";
    }
    EXPECT_EQ(game.TileSelected, 0);
    EXPECT_EQ(game.FirstPipTotal, -1);
    EXPECT_EQ(game.SecondPipTotal, -1);
    EXPECT_EQ(game.PairMakesTwelve, 0);
}

TEST_F(NewGame, InTheMiddleOfAGameWithATileSelectedStartsAfresh)
{
    // Two pairs and a framed 23 leave a half-played board with a selection, and the new deal must
    // clear all of it.
    const DealCodes first = StraightWinDeal();
    Deal(first);
    Pair(21, 22);
    Pair(16, 17);
    Click(23);
    ASSERT_TRUE(Framed(23));
    const int reseeds = fake.random.reseeds;
    Deal(DealCodes(kInitialDominoOrder));
    // Each new game reseeds the random source exactly once.
    EXPECT_EQ(fake.random.reseeds, reseeds + 1);
    EXPECT_EQ(FramedCount(), 0);
    EXPECT_EQ(game.TileSelected, 0);
    for (int n = 1; n <= kTileCount; ++n) {
        EXPECT_TRUE(Shown(n));
        EXPECT_EQ(Enabled(n), n > 20) << "slot " << n;
        EXPECT_FALSE(Blank(n));
    }
    Click(24);
    EXPECT_TRUE(Framed(24)) << "the next click selects a first tile";
}

TEST_F(NewGame, AfterAWinRestoresTheBoard)
{
    Deal(StraightWinDeal());
    for (auto [a, b] : StraightWinClicks())
        Pair(a, b);
    ASSERT_EQ(winDialogs, 1);
    Deal(StraightWinDeal());
    // The win leaves slots 1-5 blank, so the new deal has to put tiles back in them.
    for (int n = 1; n <= 5; ++n)
        EXPECT_FALSE(Blank(n));
}

class Menus : public BoardFixture {};

TEST_F(Menus, LeaveTheSelectionUntouched)
{
    Deal(StraightWinDeal());
    Click(25);
    // Each window opened from the menu closes itself as soon as it is up.
    for (const char* entry : {"mnu_rules", "mnu_example", "mnu_about"}) {
        // Each entry opens a modal window. The singleShot is queued before trigger, so it runs
        // inside the modal loop and closes the window, and trigger can return.
        QTimer::singleShot(0, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->isVisible() && w->isModal())
                    w->close();
            }
        });
        board->MenuEntry(QString::fromLatin1(entry))->trigger();
        EXPECT_TRUE(Framed(25)) << entry;
        EXPECT_EQ(game.TileSelected, 1) << entry;
    }
    // After the three entries AboutMode reads 1.
    EXPECT_EQ(game.AboutMode, 1);
}

TEST_F(Menus, ExitEndsTheProgramAtOnce)
{
    Deal(StraightWinDeal());
    Click(25);
    // Exit ends the program by throwing ProgramEnded even with a tile selected, and shows no
    // dialog first.
    EXPECT_THROW(board->mnu_exit_Click(), ProgramEnded);
    EXPECT_TRUE(fake.dialogs.shown.empty()) << "no question asked";
}

}  // namespace
}  // namespace pakta::testing
