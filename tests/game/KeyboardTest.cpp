// Keyboard play and what assistive technology is told, on the real board window.
#include "BoardFixture.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QMenu>
#include <QTest>

namespace pakta::testing {
namespace {

// The fixture's board, shown and made the active window so that key events reach its focus
// handling.
class KeyboardPlay : public BoardFixture {
public:
    KeyboardPlay()
    {
        board->Show();
        QApplication::setActiveWindow(board.get());
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Sends the key to the focused widget when it belongs to the board, so arrows reach the
        // slot that holds focus; otherwise the key goes to the board itself.
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target && target->window() == board.get() ? target : board.get(), key, modifiers);
    }

    QPoint Centre(int n) const { return Slot(n)->geometry().center(); }

    // Walks the focus mark to slot n with the arrow keys only.
    void WalkTo(int n)
    {
        // With no mark yet, Down makes one appear. After that each step moves along the axis where
        // the slot centres differ more: a target 10 px right and 60 px down gives Down. The
        // 30-step bound turns an unreachable slot into a failed assert instead of an endless loop.
        for (int step = 0; step < 30 && board->FocusedSlot() != n; ++step) {
            if (board->FocusedSlot() == 0) {
                Key(Qt::Key_Down);
                continue;
            }
            const QPoint d = Centre(n) - Centre(board->FocusedSlot());
            if (std::abs(d.y()) >= std::abs(d.x()))
                Key(d.y() > 0 ? Qt::Key_Down : Qt::Key_Up);
            else
                Key(d.x() > 0 ? Qt::Key_Right : Qt::Key_Left);
        }
        ASSERT_EQ(board->FocusedSlot(), n) << "the arrows reach every slot that takes clicks";
    }

    void Press(int n, Qt::Key key = Qt::Key_Space)
    {
        // Walks first, so the key acts on slot n and not on wherever the mark was left.
        ASSERT_NO_FATAL_FAILURE(WalkTo(n));
        Key(key);
    }
};

TEST_F(KeyboardPlay, NoMarkUntilAnArrowIsPressed)
{
    Deal(StraightWinDeal());
    // A mouse click sets no focus mark.
    Click(21);
    EXPECT_EQ(board->FocusedSlot(), 0);
    for (int n = 1; n <= kTileCount; ++n)
        EXPECT_FALSE(Slot(n)->FocusMarkShown()) << n;
    Key(Qt::Key_Space);
    EXPECT_TRUE(Framed(21)) << "without a mark, Space does nothing";
    // An arrow shows a mark, but the mark leaves the selection where it was.
    Key(Qt::Key_Right);
    EXPECT_NE(board->FocusedSlot(), 0);
    EXPECT_TRUE(Slot(board->FocusedSlot())->FocusMarkShown());
    EXPECT_TRUE(Framed(21)) << "the mark is not the selection";
}

TEST_F(KeyboardPlay, AWholeGameIsWonFromTheKeyboardAlone)
{
    // The draws are set directly here because New Game is reached through the menu instead of
    // through Deal.
    fake.random.SetValues(DrawsForDeal(StraightWinDeal()));
    // File > New Game through the menu's access keys.
    Key(Qt::Key_F, Qt::AltModifier);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr) << "Alt+F opens the File menu";
    // N in the open popup picks New Game, and DominoCodes being set confirms that a deal happened.
    QTest::keyClick(menu, Qt::Key_N);
    ASSERT_TRUE(game.DominoCodes.has_value());
    // Swaps Space and Return between the two tiles of each pair, so each key is used both to
    // select and to pair.
    bool enter = false;
    for (auto [a, b] : StraightWinClicks()) {
        ASSERT_NO_FATAL_FAILURE(Press(a, enter ? Qt::Key_Return : Qt::Key_Space));
        ASSERT_NO_FATAL_FAILURE(Press(b, enter ? Qt::Key_Space : Qt::Key_Return));
        enter = !enter;
    }
    EXPECT_EQ(winDialogs, 1);
    EXPECT_EQ(Refusals(), 0u);
}

TEST_F(KeyboardPlay, EscapeDropsTheSelectionLikeAClickOnTheFramedTile)
{
    Deal(StraightWinDeal());
    ASSERT_NO_FATAL_FAILURE(Press(25));
    ASSERT_TRUE(Framed(25));
    // The mark moves away from the framed tile first: Escape cancels the selection wherever the
    // mark is.
    ASSERT_NO_FATAL_FAILURE(WalkTo(21));
    Key(Qt::Key_Escape);
    EXPECT_EQ(FramedCount(), 0);
    EXPECT_EQ(game.TileSelected, 0);
    EXPECT_EQ(game.FirstPipTotal, 100 / 20) << "kept, as a cancel keeps it";
    Key(Qt::Key_Escape);
    EXPECT_EQ(FramedCount(), 0) << "nothing selected: Escape does nothing";
}

// Everything a player can see of the board and the game's words.
struct Seen {
    // Per slot: shown, enabled, framed, blank, and which store member it shows.
    std::vector<std::tuple<bool, bool, bool, bool, std::optional<std::pair<int, int>>>> cells;
    std::vector<std::int16_t> words;
    std::size_t refusals;
    int wins;
    bool operator==(const Seen&) const = default;
};

Seen Look(const BoardFixture& f)
{
    Seen seen;
    for (int n = 1; n <= kTileCount; ++n)
        seen.cells.emplace_back(f.Shown(n), f.Enabled(n), f.Framed(n), f.Blank(n), f.Member(n));
    // The game's state words, followed by each slot's pip total and remove mark.
    seen.words = {f.game.TileSelected, f.game.FirstPipTotal, f.game.SecondPipTotal, f.game.PairMakesTwelve};
    for (int n = 1; n <= kTileCount; ++n)
        seen.words.push_back(f.game.TileSlots(n).PipTotal), seen.words.push_back(f.game.TileSlots(n).RemoveMark);
    seen.refusals = f.Refusals();
    seen.wins = f.winDialogs;
    return seen;
}

struct KeyCase {
    const char* name;
    std::vector<int> before;  // clicks that set the state up
    int slot;                 // the slot then clicked, or pressed from the keyboard
};

void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.name;
}

// A fixture made by hand, to play two boards one after the other within one test.
template <typename Fixture>
struct Runner : Fixture {
    // A gtest fixture stays abstract until TestBody exists. The empty one lets two fixtures be
    // built in one test, each in its own scope, so the first board is gone before the second is
    // made.
    void TestBody() override {}
};

class KeyEqualsClick : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyEqualsClick, InEveryState)
{
    const KeyCase& c = GetParam();
    Seen clicked, pressed;
    {
        Runner<BoardFixture> f;
        f.Deal(StraightWinDeal());
        for (int n : c.before)
            f.Click(n);
        f.Click(c.slot);
        clicked = Look(f);
    }
    {
        Runner<KeyboardPlay> f;
        f.Deal(StraightWinDeal());
        for (int n : c.before)
            f.Click(n);
        ASSERT_NO_FATAL_FAILURE(f.Press(c.slot));
        pressed = Look(f);
    }
    // Any difference in any slot, word, refusal count or win count fails the case.
    EXPECT_TRUE(clicked == pressed);
}

// Clicks that, on StraightWinDeal, take columns 1 and 2 row by row and leave slots 1 and 2 as
// empty cells, as the Win case's opening clicks also do.
const std::vector<int> kColumnsOneAndTwoCleared = {21, 22, 16, 17, 11, 12, 6, 7, 1, 2};

INSTANTIATE_TEST_SUITE_P(
    States, KeyEqualsClick,
    ::testing::Values(KeyCase{"Select", {}, 25}, KeyCase{"Cancel", {25}, 25}, KeyCase{"Pair", {25}, 26},
                      KeyCase{"Refusal", {25}, 28}, KeyCase{"EmptyCellWithNothingSelected", kColumnsOneAndTwoCleared, 1},
                      KeyCase{"Move", [] { auto v = kColumnsOneAndTwoCleared; v.push_back(26); return v; }(), 2},
                      KeyCase{"Win", {21, 22, 16, 17, 11, 12, 6, 7, 1, 2, 23, 24, 18, 19, 13, 14, 8, 9, 3, 4, 25, 26,
                                      20, 27, 15, 28, 10, 1, 1}, 5}),
    [](const auto& info) { return std::string(info.param.name); });

class Accessibility : public KeyboardPlay {};

TEST_F(Accessibility, TheFocusedSlotIsToldWithItsDominoAndState)
{
    Deal(StraightWinDeal());
    // Down gives the first focus mark. Assistive technology must get a Focus event for that slot,
    // and the slot must report the button role, the domino as low-high and the description "free".
    Key(Qt::Key_Down);

    const int n = board->FocusedSlot();
    ASSERT_NE(n, 0);
    EXPECT_TRUE(fake.accessibility.Saw(QAccessible::Focus, Slot(n)));
    QAccessibleInterface* slot = QAccessible::queryAccessibleInterface(Slot(n));
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->role(), QAccessible::Button);
    EXPECT_TRUE(slot->text(QAccessible::Name).contains(QStringLiteral("%1-%2").arg(DominoShown(n)->low).arg(DominoShown(n)->high)));
    EXPECT_EQ(slot->text(QAccessible::Description), QStringLiteral("free"));
    EXPECT_TRUE(slot->state().focused);
    EXPECT_FALSE(slot->state().selected);

    // Slot 1 is still covered after the deal, so it reports disabled and "covered".
    QAccessibleInterface* covered = QAccessible::queryAccessibleInterface(Slot(1));
    EXPECT_TRUE(covered->state().disabled);
    EXPECT_EQ(covered->text(QAccessible::Description), QStringLiteral("covered"));

    // Space selects the marked slot, which changes its description and state and makes an
    // announcement.
    Key(Qt::Key_Space);
    EXPECT_TRUE(slot->state().selected);
    EXPECT_EQ(slot->text(QAccessible::Description), QStringLiteral("selected"));
    EXPECT_TRUE(fake.accessibility.Saw(QAccessible::StateChanged, Slot(n)));
    EXPECT_TRUE(board->LastAnnouncement().startsWith(QStringLiteral("Selected ")));
}

TEST_F(Accessibility, PairsMovesRefusalsAndTheWinAreAnnounced)
{
    Deal(StraightWinDeal());
    Pair(25, 28);
    EXPECT_EQ(board->LastAnnouncement(), QStringLiteral("Dominoes do not total 12"));
    Pair(21, 22);
    EXPECT_EQ(board->LastAnnouncement(), QStringLiteral("Pair taken: 0-0 and 6-6"));
    const auto clicks = StraightWinClicks();
    // Starts at 1 because the first pair was taken above, and stops before the last two pairs,
    // which are played one by one below.
    for (std::size_t i = 1; i + 2 < clicks.size(); ++i)
        Pair(clicks[i].first, clicks[i].second);
    Pair(10, 1);
    EXPECT_TRUE(board->LastAnnouncement().startsWith(QStringLiteral("Moved 2-4 to the empty cell")))
        << board->LastAnnouncement().toStdString();
    Pair(1, 5);
    EXPECT_EQ(board->LastAnnouncement(), QStringLiteral("Board cleared: you have won"));
    // The status object must get both an alert and a name change when the board is cleared.
    QObject* status = board->findChild<QObject*>(QStringLiteral("status"));
    EXPECT_TRUE(fake.accessibility.Saw(QAccessible::Alert, status));
    EXPECT_TRUE(fake.accessibility.Saw(QAccessible::NameChanged, status));
}

}  // namespace
}  // namespace pakta::testing
