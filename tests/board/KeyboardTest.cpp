// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard play and what assistive technology is told, on the real board window.
#include "BoardWindowFixture.h"

#include "ui/BoardLayout.h"
#include "ui/KeyboardFocus.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QMenu>
#include <QTest>

namespace pakta::testing {
namespace {

class KeyboardPlay : public BoardWindowFixture {
public:
    // The board is shown and activated here, because keys need an active window and the offscreen
    // platform does not activate one by itself.
    KeyboardPlay()
    {
        board->show();
        QApplication::setActiveWindow(board.get());
    }

    // Presses a key on the board; after every key the mark, once shown, rests on a slot that
    // takes clicks.
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = QApplication::focusWidget();
        // The key goes to the focused widget only when that widget belongs to the board window.
        // Otherwise it goes to the board, so focus left in a closed dialog or in another window
        // cannot swallow the key.
        QTest::keyClick(target && target->window() == board.get() ? target : board.get(), k, modifiers);
        expectMarkOnAFreeSlot();
    }

    void expectMarkOnAFreeSlot() const
    {
        // Slot 0 means no mark is shown, and then there is nothing to check.
        const int n = board->focusedSlot();
        if (n != 0) {
            EXPECT_TRUE(board->game().slot(n).free) << "the mark rests on slot " << n << ", which takes no clicks";
        }
    }

    // The centre comes from the layout cell, not the widget, so a framed slot's wider geometry
    // does not shift it.
    static QPoint centre(int n) { return boardLayout::slotRect(n).center(); }

    // Walks the focus mark to slot n with the arrow keys only.
    void walkTo(int n)
    {
        // Moves along whichever axis has the larger distance, and a tie goes vertical. With no
        // mark yet, Down makes one appear. For example, from slot 21, centred at (51, 259), to
        // slot 25, centred at (439, 259), d is (388, 0), so the key is Right. The 30-step cap ends
        // a walk that stops making progress.
        for (int step = 0; step < 30 && board->focusedSlot() != n; ++step) {
            if (board->focusedSlot() == 0) {
                key(Qt::Key_Down);
                continue;
            }
            const QPoint d = centre(n) - centre(board->focusedSlot());
            if (std::abs(d.y()) >= std::abs(d.x()))
                key(d.y() > 0 ? Qt::Key_Down : Qt::Key_Up);
            else
                key(d.x() > 0 ? Qt::Key_Right : Qt::Key_Left);
        }
        ASSERT_EQ(board->focusedSlot(), n) << "the arrows reach every slot that takes clicks";
    }

    void pressKey(int n, Qt::Key k = Qt::Key_Space, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Walking stops the test here if the slot cannot be reached, so the key is never pressed
        // on the wrong slot.
        ASSERT_NO_FATAL_FAILURE(walkTo(n));
        key(k, modifiers);
    }
};

TEST_F(KeyboardPlay, NoMarkBeforeTheFirstDealThenOnTheFirstFreeTile)
{
    EXPECT_EQ(board->focusedSlot(), 0);
    for (int n = 1; n <= kSlotCount; ++n)
        EXPECT_FALSE(slot(n)->focusMarkShown()) << n;
    // Before a deal there is no mark, so Space has no slot to act on.
    key(Qt::Key_Space);
    EXPECT_EQ(framedCount(), 0) << "without a mark, Space does nothing";
    deal(straightWinDeal());
    EXPECT_EQ(board->focusedSlot(), 21);
    EXPECT_TRUE(slot(21)->focusMarkShown());
    click(22);
    // Moving the mark off a selected tile leaves the selection as it was: 22 stays framed.
    key(Qt::Key_Right);
    EXPECT_EQ(board->focusedSlot(), 22);
    EXPECT_TRUE(framed(22)) << "the mark is not the selection";
}

TEST_F(KeyboardPlay, TheMarkIsADashedRingInsideTheFaceDistinctFromTheFrame)
{
    deal(straightWinDeal());
    key(Qt::Key_Down);
    const int n = board->focusedSlot();
    ASSERT_NE(n, 0);
    // Row 3 of the slot's own grab must hold more than 20 pixels of exactly (0, 120, 255). Its
    // corner must match the bare face, which shows that no frame line is drawn around it.
    const QImage marked = slot(n)->grab().toImage();
    const QImage face = pictures.tileFace(*dominoShown(n)).toImage();
    int ring = 0;
    for (int x = 0; x < marked.width(); ++x)
        ring += marked.pixelColor(x, 3) == QColor(0, 120, 255) ? 1 : 0;
    EXPECT_GT(ring, 20) << "dashes along the top";
    EXPECT_EQ(marked.pixelColor(0, 0), face.pixelColor(0, 0)) << "no frame around the face";
}

TEST_F(KeyboardPlay, AWholeGameIsWonFromTheKeyboardAlone)
{
    auto newGameFromTheMenu = [this] {
        // As a window manager does when a dialog closes; the offscreen platform leaves it to us.
        QApplication::setActiveWindow(board.get());
        // Alt+F opens the File menu through its access key, and N then picks New Game.
        key(Qt::Key_F, Qt::AltModifier);  // File > New Game through the menu's access keys
        QWidget* menu = QApplication::activePopupWidget();
        ASSERT_NE(menu, nullptr) << "Alt+F opens the File menu";
        QTest::keyClick(menu, Qt::Key_N);
        // The menu entry's command is queued after its trigger, so posted meta-calls are delivered
        // before the new deal is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);  // the entry's command, after its trigger
        expectMarkOnAFreeSlot();
    };
    fake.random.setDraws(drawsForDeal(straightWinDeal()));
    ASSERT_NO_FATAL_FAILURE(newGameFromTheMenu());
    ASSERT_TRUE(board->game().isDealt());
    // Every key that clicks: Space, Return and the keypad's Enter, in turn.
    struct ClickKey {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const ClickKey clickKeys[] = {{Qt::Key_Space, Qt::NoModifier}, {Qt::Key_Return, Qt::NoModifier},
                                  {Qt::Key_Enter, Qt::KeypadModifier}};
    std::size_t turn = 0;
    // Each click of the scripted win takes the next key of the three in turn, as turn % 3, so one
    // pair may use two different keys.
    for (auto [a, b] : straightWinClicks()) {
        for (int n : {a, b}) {
            const ClickKey& k = clickKeys[turn++ % std::size(clickKeys)];
            ASSERT_NO_FATAL_FAILURE(pressKey(n, k.key, k.modifiers));
        }
    }
    EXPECT_EQ(winDialogs, 1);
    EXPECT_EQ(refusals(), 0u);
    // The mark stood on a top cell; the next deal covers it.
    ASSERT_TRUE(isTopRowSlot(board->focusedSlot()));
    fake.random.setDraws(drawsForDeal(straightWinDeal()));
    ASSERT_NO_FATAL_FAILURE(newGameFromTheMenu());
}

// With assistive technology listening, Qt's AT-SPI bridge holds each key press back until the
// reader has answered and then delivers it again, not from the window system; Alt+F's access key
// acts at once. At the first key of a session the answer is slow, and the Alt press used to come
// after the menu had opened and close it.
TEST_F(KeyboardPlay, AnAltPressDeliveredLateKeepsTheMenuItOpened)
{
    fake.random.setDraws(drawsForDeal(straightWinDeal()));
    QApplication::setActiveWindow(board.get());
    key(Qt::Key_F, Qt::AltModifier);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr) << "Alt+F opens the File menu";
    // A bare Alt key press sent straight to the open menu, as the late redelivery arrives.
    QKeyEvent late(QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(menu, &late);
    ASSERT_EQ(QApplication::activePopupWidget(), menu) << "the late Alt press leaves the menu open";
    QTest::keyClick(menu, Qt::Key_N);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    EXPECT_TRUE(board->game().isDealt());

    key(Qt::Key_F, Qt::AltModifier);
    menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    // A real Alt key click sent to the menu still closes it.
    QTest::keyClick(menu, Qt::Key_Alt);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "Alt pressed anew closes the menu as always";
}

TEST_F(KeyboardPlay, EscapeDropsTheSelectionLikeAClickOnTheFramedTile)
{
    deal(straightWinDeal());
    ASSERT_NO_FATAL_FAILURE(pressKey(25));
    ASSERT_TRUE(framed(25));
    ASSERT_NO_FATAL_FAILURE(walkTo(21));
    // The mark stands on 21 while the selection is on 25. Escape drops the selection wherever the
    // mark is, and the announcement names 25's domino.
    key(Qt::Key_Escape);
    EXPECT_EQ(framedCount(), 0);
    EXPECT_EQ(board->lastAnnouncement(), QStringLiteral("Selection dropped: 1-4"));
    key(Qt::Key_Escape);
    EXPECT_EQ(framedCount(), 0) << "nothing selected: Escape does nothing";
}

// Everything a player can see of the board.
struct Seen {
    // For each slot in turn: shown, enabled, framed, blank, and the domino whose face it shows.
    std::vector<std::tuple<bool, bool, bool, bool, std::optional<Domino>>> cells;
    std::size_t refusals;
    int wins;
    QString announced;
    bool operator==(const Seen&) const = default;
};

Seen look(const BoardWindowFixture& f)
{
    Seen seen;
    for (int n = 1; n <= kSlotCount; ++n)
        seen.cells.emplace_back(f.shown(n), f.enabled(n), f.framed(n), f.blank(n), f.dominoShown(n));
    seen.refusals = f.refusals();
    seen.wins = f.winDialogs;
    // Where the mark went is told as well, and the mark walks where a click does not.
    seen.announced = f.board->lastAnnouncement().section(QStringLiteral(". On slot"), 0, 0);
    return seen;
}

struct KeyCase {
    const char* name;
    std::vector<int> before;  // clicks that set the state up
    int slot;                 // the slot then clicked, or pressed from the keyboard
};

// Prints the case name, so gtest shows it instead of raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.name;
}

// A fixture made by hand, to play two boards one after the other within one test.
template <typename Fixture>
struct Runner : Fixture {
    // An empty TestBody makes the fixture a class that can be built as a plain object. Its
    // constructor does all the setup, since neither fixture overrides SetUp.
    void TestBody() override {}
};

class KeyEqualsClick : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyEqualsClick, InEveryState)
{
    const KeyCase& c = GetParam();
    Seen clicked, pressed;
    {
        // Each board lives only inside its block and is destroyed before the next is built. The
        // setup clicks use the mouse in both runs, and only the last slot differs: clicked here,
        // pressed by key below.
        Runner<BoardWindowFixture> f;
        f.deal(straightWinDeal());
        for (int n : c.before)
            f.click(n);
        f.click(c.slot);
        clicked = look(f);
    }
    {
        Runner<KeyboardPlay> f;
        f.deal(straightWinDeal());
        for (int n : c.before)
            f.click(n);
        ASSERT_NO_FATAL_FAILURE(f.pressKey(c.slot));
        pressed = look(f);
    }
    EXPECT_TRUE(clicked == pressed);
}

// Clicked in pairs (21 with 22, 16 with 17, and so on), these empty columns one and two.
const std::vector<int> kColumnsOneAndTwoCleared = {21, 22, 16, 17, 11, 12, 6, 7, 1, 2};

INSTANTIATE_TEST_SUITE_P(
    States, KeyEqualsClick,
    ::testing::Values(KeyCase{"Select", {}, 25}, KeyCase{"Cancel", {25}, 25}, KeyCase{"Pair", {25}, 26},
                      KeyCase{"Refusal", {25}, 28}, KeyCase{"EmptyCellWithNothingSelected", kColumnsOneAndTwoCleared, 1},
                      KeyCase{"Move", [] { auto v = kColumnsOneAndTwoCleared; v.push_back(26); return v; }(), 2},
                      KeyCase{"Win", {21, 22, 16, 17, 11, 12, 6, 7, 1, 2, 23, 24, 18, 19, 13, 14, 8, 9, 3, 4, 25, 26,
                                      20, 27, 15, 28, 10, 1, 1}, 5}),
    [](const auto& info) { return std::string(info.param.name); });

struct FocusCase {
    const char* name;
    // Clicks are applied to a Game with no window, so these cases test only the focus rules.
    std::vector<int> clicks;  // on the straight win's deal first
    int from;
    std::optional<FocusMove> move;  // none: settle where the mark stands
    int expected;
};

void PrintTo(const FocusCase& c, std::ostream* os)
{
    *os << c.name;
}

class FocusWalk : public ::testing::TestWithParam<FocusCase> {};

TEST_P(FocusWalk, GoesToTheNearestSlotThatTakesClicksThatWay)
{
    const FocusCase& c = GetParam();
    Game game;
    game.newGame(straightWinDeal());
    for (int n : c.clicks)
        game.click(n);
    // With no move the mark settles from `from`. Otherwise moveFocus returns the slot the arrow
    // reaches.
    EXPECT_EQ(c.move ? moveFocus(game, c.from, *c.move) : settleFocus(game, c.from), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, FocusWalk,
    ::testing::Values(FocusCase{"FirstArrowLandsOnTheBottomRowsFirstSlot", {}, 0, std::nullopt, 21},
                      FocusCase{"AlongTheBottomRow", {}, 21, FocusMove::Right, 22},
                      // 24 is parked in cell 1: 25 lies two columns on, 19 one column on and a row up.
                      FocusCase{"KeepsToItsRowOverANearerDiagonal", {21, 22, 16, 17, 11, 12, 6, 7, 1, 2, 24, 1}, 23,
                                FocusMove::Right, 25},
                      FocusCase{"FromColumnFiveToTheNearestOfTheSideColumn", {}, 25, FocusMove::Right, 28},
                      FocusCase{"BackFromTheSideColumnToColumnFive", {}, 28, FocusMove::Left, 25},
                      FocusCase{"DownTheSideColumn", {}, 26, FocusMove::Down, 27},
                      FocusCase{"NothingThatWayStaysPut", {}, 28, FocusMove::Right, 28},
                      FocusCase{"UpToAnUncoveredTileNearby", {21, 22}, 23, FocusMove::Up, 17},
                      FocusCase{"ATakenSlotSettlesOnTheNearestFreeOne", {21, 22}, 21, std::nullopt, 16},
                      FocusCase{"AFreeSlotKeepsTheMark", {}, 27, std::nullopt, 27}),
    [](const auto& info) { return std::string(info.param.name); });

class Accessibility : public KeyboardPlay {};

TEST_F(Accessibility, TheFocusedSlotIsToldWithItsDominoAndState)
{
    deal(straightWinDeal());
    key(Qt::Key_Down);

    const int n = board->focusedSlot();
    ASSERT_NE(n, 0);
    // The fake accessibility layer records each event it is sent, and a Focus event must name the
    // marked slot.
    EXPECT_TRUE(fake.accessibility.saw(QAccessible::Focus, slot(n)));
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(slot(n));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Button);
    // For example, slot 21 under this deal reads "slot 21: domino 0-0".
    EXPECT_EQ(a->text(QAccessible::Name),
              QStringLiteral("slot %1: domino %2-%3").arg(n).arg(dominoShown(n)->low).arg(dominoShown(n)->high));
    EXPECT_EQ(a->text(QAccessible::Description), QStringLiteral("free"));
    EXPECT_TRUE(a->state().focused);
    EXPECT_TRUE(a->state().checkable);
    EXPECT_FALSE(a->state().checked);

    QAccessibleInterface* covered = QAccessible::queryAccessibleInterface(slot(1));
    EXPECT_TRUE(covered->state().disabled);
    EXPECT_EQ(covered->text(QAccessible::Description), QStringLiteral("covered"));

    key(Qt::Key_Space);
    // The same interface is read again after Space, and its checked state follows the selection.
    EXPECT_TRUE(a->state().checked) << "the selection is a pressed toggle";
    EXPECT_EQ(a->text(QAccessible::Description), QStringLiteral("selected"));
    const auto& told = fake.accessibility.told;
    // Searches every recorded event for a StateChanged on this slot whose checked flag is set.
    EXPECT_TRUE(std::any_of(told.begin(), told.end(), [&](const auto& t) {
        return t.object == slot(n) && t.type == QAccessible::StateChanged && t.changed.checked;
    })) << "Qt's bridge passes on a change of checked";
    EXPECT_TRUE(board->lastAnnouncement().startsWith(QStringLiteral("Selected ")));
}

struct AnnounceCase {
    const char* name;
    Deal deal;
    std::vector<int> clicks;
    QString said;            // the last message afterwards
    // Stays empty when no refusal box opens during the clicks.
    QString saidWhileBoxUp;  // the last message while the refusal box is up, if one opens
};

void PrintTo(const AnnounceCase& c, std::ostream* os)
{
    *os << c.name;
}

class Announced : public BoardWindowFixture, public ::testing::WithParamInterface<AnnounceCase> {};

TEST_P(Announced, SaysWhatTheMoveDidAndWhereTheMarkIs)
{
    const AnnounceCase& c = GetParam();
    deal(c.deal);
    QString whileBoxUp;
    // Runs while a refusal box is open, capturing the announcement current at that moment.
    fake.messages.whileOpen = [&] { whileBoxUp = board->lastAnnouncement(); };
    for (int n : c.clicks)
        ASSERT_NO_FATAL_FAILURE(click(n));
    EXPECT_EQ(board->lastAnnouncement(), c.said);
    EXPECT_EQ(whileBoxUp, c.saidWhileBoxUp) << "the refusal is the last word while its box is up";
}

// Flattens the first `steps` pairs of the scripted win into single clicks. For example, 2 gives
// the four clicks of the first two pairs. steps must not exceed the number of pairs.
std::vector<int> straightWinUpTo(std::size_t steps)
{
    std::vector<int> clicks;
    const auto pairs = straightWinClicks();
    for (std::size_t i = 0; i < steps; ++i) {
        clicks.push_back(pairs[i].first);
        clicks.push_back(pairs[i].second);
    }
    return clicks;
}

INSTANTIATE_TEST_SUITE_P(
    Moves, Announced,
    ::testing::Values(
        AnnounceCase{"ADealAndTheSlotTheMarkLandsOn", straightWinDeal(), {}, "New game dealt. On slot 21: domino 0-0", {}},
        AnnounceCase{"ASelection", straightWinDeal(), {21}, "Selected 0-0", {}},
        AnnounceCase{"ADroppedSelection", straightWinDeal(), {21, 21}, "Selection dropped: 0-0", {}},
        AnnounceCase{"ARefusalBeforeItsBoxCloses", straightWinDeal(), {25, 28}, "Dominoes do not total 12",
                     "Dominoes do not total 12"},
        AnnounceCase{"APairUnderTheMarkAndWhereTheMarkWent", straightWinDeal(), {21, 22},
                     "Pair taken: 0-0 and 6-6. On slot 16: domino 0-1", {}},
        AnnounceCase{"APairAwayFromTheMark", straightWinDeal(), {23, 24}, "Pair taken: 1-2 and 4-5", {}},
        AnnounceCase{"AMoveIntoAnEmptyCell", straightWinDeal(), straightWinUpTo(14),
                     "Moved 2-4 to the empty cell of column 1", {}},
        AnnounceCase{"NoPlayLeft", stuckAfterOnePairDeal(), {21, 22},
                     "Pair taken: 0-0 and 6-6. On slot 16: domino 1-3. No pair and no useful move left", {}},
        AnnounceCase{"TheWinAsItsDialogOpens", straightWinDeal(), straightWinUpTo(15), "Board cleared: you have won", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Accessibility, MessagesAreReadOutAsANotificationShown)
{
    deal(straightWinDeal());
    click(21);
    // The announcement widget is found by its object name "status".
    QObject* status = board->findChild<QObject*>(QStringLiteral("status"));
    ASSERT_NE(status, nullptr);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(status);
    EXPECT_EQ(a->role(), QAccessible::Notification);
    EXPECT_EQ(a->text(QAccessible::Name), board->lastAnnouncement());
    EXPECT_TRUE(fake.accessibility.saw(QAccessible::ObjectShow, status));
}

TEST_F(Accessibility, ATakenSlotNamesNoDomino)
{
    deal(straightWinDeal());
    pair(21, 22);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(slot(21))->text(QAccessible::Name), QStringLiteral("slot 21: no tile"));
    // A slot whose pair has been taken is described as "taken", not as covered or free.
    EXPECT_EQ(slot(21)->accessibleDescription(), QStringLiteral("taken"));
}

TEST_F(Accessibility, TheRefusedTileKeepsItsFrameWhileTheMessageIsUp)
{
    deal(straightWinDeal());
    bool framedDuringMessage = false;
    // Checked while the refusal box is open: the selected 25 keeps its frame and the refused 28
    // never gets one. After the box closes, nothing is framed.
    fake.messages.whileOpen = [&] { framedDuringMessage = framed(25) && !framed(28); };
    pair(25, 28);
    EXPECT_TRUE(framedDuringMessage);
    EXPECT_EQ(framedCount(), 0);
}

}  // namespace
}  // namespace pakta::testing
