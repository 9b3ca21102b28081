// Mouse events go through the window, as the window system delivers them: to the control
// under the pointer, to the pressed control while a button is held, with enter and leave.
#define QTEST_QPA_MOUSE_HANDLING

#include "forms/Controls.h"
#include "forms/Definitions.h"
#include "help/frm_help.h"
#include "support/FakeServices.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace pakta {
namespace {

using testing::FakeServices;

// A menu bar of a known height, so that the size the window gets for it is exact.
struct HelpMetrics : testing::FakeMetrics {
    // A fixed menu bar height, so that the frame arithmetic in HelpPlacement has exact numbers.
    int MenuBarHeight() const override { return 20; }
};

// Fixture for the form-based help window. It seeds the same two help files in a temporary
// directory and installs HelpMetrics for the whole test.
class HelpWindow : public ::testing::Test {
protected:
    HelpWindow()
    {
        // The form reads its help files through fake.files, so every read lands in the temporary
        // directory.
        fake.files.dir = dir.path();
        WriteFile("rules.txt", "the rules");
        WriteFile("hwd.txt", "the about text");
    }

    // Writes the bytes verbatim and truncates earlier content, so a file can change while the
    // window shows it. A failed ASSERT_* returns only from this helper.
    void WriteFile(const QString& name, const QByteArray& bytes)
    {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    // Loads a fresh window and opens it, as the Help menu does, without waiting for it.
    std::unique_ptr<frm_help> Open(std::int16_t aboutMode)
    {
        // AboutMode is set in the game module before loading, and it decides the view the new
        // window opens on.
        game.AboutMode = aboutMode;
        auto help = LoadForm<frm_help>(game);
        help->Show();
        return help;
    }

    static Button* Btn(const frm_help& help, std::int16_t index)
    {
        // Buttons are indexed in the btn_help array. The layout test places 0 (Rules), 5 (About)
        // and 4 (OK) from top to bottom.
        return help.ButtonArray(QStringLiteral("btn_help"))(index);
    }
    static QString Text(const frm_help& help)
    {
        return help.TextBoxControl(QStringLiteral("txt_help"))->Text();
    }
    static Label* Url(const frm_help& help) { return help.LabelControl(QStringLiteral("lbl_url")); }

    // Which of the view's pictures show: funnel, logo, link.
    static std::array<bool, 3> Pictures(const frm_help& help)
    {
        // Visibility is judged relative to the client area, so the frame and menu do not affect
        // it.
        return {help.Image(QStringLiteral("img_help2"))->isVisibleTo(help.Client()),
                help.Image(QStringLiteral("img_logo"))->isVisibleTo(help.Client()),
                Url(help)->isVisibleTo(help.Client())};
    }

    FakeServices fake;
    HelpMetrics metrics;
    // Declared after metrics, so the metrics exist when installed. Members are destroyed in
    // reverse order, so the services are restored before metrics goes away.
    ScopedServices withMetrics{Services{&metrics}};
    QTemporaryDir dir;
    GameModule game;
};

constexpr std::array<bool, 3> kRulesView{true, false, false};
constexpr std::array<bool, 3> kAboutView{false, true, true};

// Layout -------------------------------------------------------------------------------

TEST_F(HelpWindow, LoadingLaysOutTheControlsAsTheTable)
{
    // Loaded but not shown: the layout must already be in place after LoadForm alone.
    const auto help = LoadForm<frm_help>(game);
    const auto& buttons = help->ButtonArray(QStringLiteral("btn_help"));
    const struct {
        const char* name;
        QWidget* control;
        QRect geometry;
    } table[] = {
        {"txt_help", help->TextBoxControl(QStringLiteral("txt_help")), {5, 8, 281, 292}},
        {"img_help2", help->Image(QStringLiteral("img_help2")), {308, 25, 109, 138}},
        {"img_logo", help->Image(QStringLiteral("img_logo")), {295, 58, 140, 102}},
        {"lbl_url", Url(*help), {315, 162, 93, 18}},
        {"btn_help 0", buttons(0), {300, 214, 127, 23}},
        {"btn_help 5", buttons(5), {300, 243, 127, 23}},
        {"btn_help 4", buttons(4), {300, 270, 127, 23}},
        {"lbl_splash", help->LabelControl(QStringLiteral("lbl_splash")), {1, 1, 0, 0}},
    };
    for (const auto& row : table) {
        ASSERT_NE(row.control, nullptr) << row.name;
        EXPECT_EQ(row.control->geometry(), row.geometry) << row.name;
    }
    // lbl_splash exists with a zero size at (1, 1) and stays hidden.
    EXPECT_FALSE(help->LabelControl(QStringLiteral("lbl_splash"))->isVisibleTo(help->Client()));
    // The text box ends at pixel 300, inside the client area the menu flag made taller.
    EXPECT_LE(300, help->ScaleHeight());
}

TEST_F(HelpWindow, TheLinkTakesItsPointerFromTheSplashLabel)
{
    // Built without Load, the link has no drag icon yet; only Load gives it one.
    const auto help = std::make_unique<frm_help>(game);
    EXPECT_FALSE(Url(*help)->HasDragIcon());
    help->Load();
    const Label* splash = help->LabelControl(QStringLiteral("lbl_splash"));
    ASSERT_TRUE(Url(*help)->HasDragIcon());
    EXPECT_EQ(Url(*help)->DragIcon().shape(), Qt::BitmapCursor);
    // The link's icon shares the splash label's pixmap, as the equal cache key shows, and has the
    // same hot spot.
    EXPECT_EQ(Url(*help)->DragIcon().pixmap().cacheKey(), splash->DragIcon().pixmap().cacheKey());
    EXPECT_EQ(Url(*help)->DragIcon().hotSpot(), splash->DragIcon().hotSpot());
}

TEST_F(HelpWindow, TheTextBoxIsReadOnlyButSelectable)
{
    const auto help = Open(0);
    TextBox* text = help->TextBoxControl(QStringLiteral("txt_help"));
    EXPECT_TRUE(text->isReadOnly());
    text->setFocus();
    QTest::keyClicks(text, "typed");
    EXPECT_EQ(text->Text(), QStringLiteral("the rules"));
    // Unlike HelpDialogTest, only keyboard selection is checked here.
    EXPECT_TRUE(text->textInteractionFlags() & Qt::TextSelectableByKeyboard);
}

struct PlaceCase {
    int dpi;
    QSizeF screenPixels;
    // Screen position in pixels. The comment's outer size of 443 × 321 is what the expected
    // positions are centred on.
    QPoint position;  // pixels; the window's outer size is 443 x 321 at every density
};

void PrintTo(const PlaceCase& c, std::ostream* os)
{
    *os << c.dpi << " dpi on " << c.screenPixels.width() << "x" << c.screenPixels.height();
}

class HelpPlacement : public HelpWindow, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(HelpPlacement, IsOnePixelMoreThanTheAdjustedRectangleAndCentred)
{
    const PlaceCase& c = GetParam();
    // The density and screen size go through the installed metrics before the form loads and
    // places itself.
    metrics.logPixels = c.dpi;
    metrics.screenPixels = c.screenPixels;
    const auto help = LoadForm<frm_help>(game);
    // 440 x 280 grown by a 1-pixel frame, a 19-pixel caption and a 20-pixel menu bar,
    // plus one pixel each way.
    const double twipsPerPixel = 1440.0 / c.dpi;
    EXPECT_FLOAT_EQ(help->Width(), static_cast<float>(twipsPerPixel * 443));
    EXPECT_FLOAT_EQ(help->Height(), static_cast<float>(twipsPerPixel * 321));
    // The tool window's own frame takes 1 + 1 across and 16 + 1 down; the rest is client area.
    EXPECT_EQ(help->size(), QSize(441, 304));
    // On 1024 × 768, (1024 − 443) / 2 = 290.5 and (768 − 321) / 2 = 223.5 are expected as 291 and
    // 224. The 400 × 300 row gives −21.5 and −10.5, expected as −22 and −11: halves go away from
    // zero.
    EXPECT_EQ(help->pos(), c.position);
}

INSTANTIATE_TEST_SUITE_P(Densities, HelpPlacement,
                         ::testing::Values(PlaceCase{96, {1024, 768}, {291, 224}},
                                           PlaceCase{120, {1024, 768}, {291, 224}},
                                           PlaceCase{144, {1920, 1080}, {739, 380}},
                                           // A screen smaller than the window: placed off its edges.
                                           PlaceCase{96, {400, 300}, {-22, -11}}));

// Views and buttons --------------------------------------------------------------------

TEST_F(HelpWindow, OpensOnTheViewThatAboutModeAsksForWhateverTheButtonsDidLastTime)
{
    for (const std::int16_t mode : {0, 1}) {
        SCOPED_TRACE(mode);
        {
            const auto help = Open(mode);
            // Switches to the other view, then closes with OK (index 4). The reopened window must
            // follow AboutMode, not the view last shown.
            help->btn_help_Click(mode == 0 ? 5 : 0);  // leave it in the other view
            help->btn_help_Click(4);
            EXPECT_TRUE(help->IsUnloaded());
        }
        const auto help = Open(mode);
        EXPECT_EQ(Text(*help), mode == 0 ? QStringLiteral("the rules") : QStringLiteral("the about text"));
        EXPECT_EQ(Pictures(*help), mode == 0 ? kRulesView : kAboutView);
        for (const std::int16_t b : {0, 4, 5})
            EXPECT_TRUE(Btn(*help, b)->isVisibleTo(help.get())) << "button " << b;
        EXPECT_EQ(help->focusWidget(), Btn(*help, 4));
        EXPECT_EQ(help->windowTitle(), QStringLiteral("Pakta Domino Solitaire - Help"));
    }
}

TEST_F(HelpWindow, AnUnknownAboutModeShowsNoText)
{
    // Only 0 and 1 are tried as valid modes elsewhere. Mode 2 must leave the box empty and still
    // keep the window loaded.
    const auto help = Open(2);
    EXPECT_EQ(Text(*help), QString());
    EXPECT_FALSE(help->IsUnloaded());
}

struct ButtonCase {
    std::int16_t index;
    // Empty text means the click must leave the text and pictures exactly as they were before.
    QString text;  // empty: unchanged
    std::array<bool, 3> pictures;
    bool unloads;
};

class HelpButtons : public HelpWindow, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(HelpButtons, SwitchTheViewOrClose)
{
    const ButtonCase& c = GetParam();
    for (const std::int16_t start : {0, 1}) {
        SCOPED_TRACE(start);
        const auto help = Open(start);
        const QString before = Text(*help);
        const auto picturesBefore = Pictures(*help);
        // Called directly with the index, which lets out-of-range values such as −1 and 6 be
        // tried.
        help->btn_help_Click(c.index);
        EXPECT_EQ(help->IsUnloaded(), c.unloads);
        if (c.unloads)
            continue;
        EXPECT_EQ(Text(*help), c.text.isEmpty() ? before : c.text);
        EXPECT_EQ(Pictures(*help), c.text.isEmpty() ? picturesBefore : c.pictures);
    }
}

// Indices 1, 2 and 3 lie within 0–5 but have no button in the layout. They, and −1 and 6, must
// change nothing and must not unload the window.
INSTANTIATE_TEST_SUITE_P(Indices, HelpButtons,
                         ::testing::Values(ButtonCase{0, QStringLiteral("the rules"), kRulesView, false},
                                           ButtonCase{5, QStringLiteral("the about text"), kAboutView, false},
                                           ButtonCase{4, {}, {}, true},
                                           ButtonCase{1, {}, {}, false}, ButtonCase{2, {}, {}, false},
                                           ButtonCase{3, {}, {}, false}, ButtonCase{-1, {}, {}, false},
                                           ButtonCase{6, {}, {}, false}));

TEST_F(HelpWindow, TheOkButtonClosesOnTheKeyThatPressesTheFocusedButton)
{
    const auto help = Open(1);
    // The window opens with focus on OK, so the key goes to it.
    QTest::keyClick(help->focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(help->IsUnloaded());
}

TEST_F(HelpWindow, ClosingByTheWindowSystemUnloadsIt)
{
    const auto help = Open(0);
    // Closing through the window system unloads the form, just as OK does.
    help->close();
    EXPECT_TRUE(help->IsUnloaded());
}

// Text files ---------------------------------------------------------------------------

TEST_F(HelpWindow, EveryRequestReadsTheFileAfresh)
{
    // The first read happens when the window opens; each later click must read the file again,
    // even on the view already shown.
    const auto help = Open(1);
    EXPECT_EQ(Text(*help), QStringLiteral("the about text"));
    WriteFile("hwd.txt", "edited while open");
    help->btn_help_Click(5);
    EXPECT_EQ(Text(*help), QStringLiteral("edited while open"));
    WriteFile("rules.txt", "new rules");
    help->btn_help_Click(0);
    EXPECT_EQ(Text(*help), QStringLiteral("new rules"));
    WriteFile("rules.txt", "newer rules");
    help->btn_help_Click(0);
    EXPECT_EQ(Text(*help), QStringLiteral("newer rules"));
}

TEST_F(HelpWindow, ShowsEachByteAsItsWindows1252Character)
{
    // Bytes inside and outside the range where Windows-1252 and Latin-1 differ; each must become
    // the character at the same place in the expected string.
    WriteFile("rules.txt", "\x80 \x93quoted\x94 \x85 \x96 caf\xE9 \xA9 \x9F \x8A");
    const auto help = Open(0);
    EXPECT_EQ(Text(*help), QString::fromUtf8("€ “quoted” … – café © Ÿ Š"));
}

TEST_F(HelpWindow, EveryByteBecomesExactlyOneCharacter)
{
    QByteArray all;
    // Bytes 1 to 255, each once, with carriage returns turned into spaces. Byte b must land at
    // index b − 1, so 0x41 (index 64) is 'A'.
    for (int b = 1; b < 256; ++b)
        all.append(static_cast<char>(b));
    // Line ends aside (the text box keeps lines, not their bytes), nothing is lost or merged.
    all.replace('\r', ' ');
    WriteFile("rules.txt", all);
    const auto help = Open(0);
    const QString text = Text(*help);
    ASSERT_EQ(text.size(), all.size());
    EXPECT_EQ(text.at(0x41 - 1), QLatin1Char('A'));
    EXPECT_EQ(text.at(0xFF - 1), QChar(0x00FF));
}

TEST_F(HelpWindow, KeepsLinesBlankLinesAndTrailingBlanks)
{
    // Four CRLF pairs give five blocks, the last one empty because the file ends with CRLF. Blanks
    // and the tab are kept.
    WriteFile("rules.txt", "  first line  \r\n\r\nthird line\t \r\nlast\r\n");
    const auto help = Open(0);
    const QTextDocument* doc = help->TextBoxControl(QStringLiteral("txt_help"))->document();
    const QStringList expected{QStringLiteral("  first line  "), QString(), QStringLiteral("third line\t "),
                               QStringLiteral("last"), QString()};
    ASSERT_EQ(doc->blockCount(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(doc->findBlockByNumber(i).text(), expected.at(i)) << "line " << i;
    // Nothing of the line ends shows as a stray character.
    EXPECT_FALSE(Text(*help).contains(QLatin1Char('\r')));
}

// make turns the already removed hwd.txt path into one kind of unreadable file.
struct BadFileCase {
    const char* name;
    std::function<void(HelpWindow&, const QString& path)> make;
};

// Lets gtest print the case name instead of the raw bytes of the struct.
void PrintTo(const BadFileCase& c, std::ostream* os)
{
    *os << c.name;
}

// Makes WriteFile public, so the parameter lambdas can call it through a cast of the fixture.
class HelpBadFiles : public HelpWindow, public ::testing::WithParamInterface<BadFileCase> {
public:
    using HelpWindow::WriteFile;
};

TEST_P(HelpBadFiles, EmptyTheTextBoxWithoutAMessage)
{
    // Opens on About first, so the box holds text that the failed read must clear.
    const auto help = Open(1);
    ASSERT_EQ(Text(*help), QStringLiteral("the about text"));
    const QString path = dir.filePath(QStringLiteral("hwd.txt"));
    QFile::remove(path);
    GetParam().make(*this, path);
    help->btn_help_Click(5);
    EXPECT_EQ(Text(*help), QString());
    EXPECT_TRUE(fake.dialogs.shown.empty());
    // The window works on as usual.
    help->btn_help_Click(0);
    EXPECT_EQ(Text(*help), QStringLiteral("the rules"));
    EXPECT_EQ(Pictures(*help), kRulesView);
}

INSTANTIATE_TEST_SUITE_P(
    Files, HelpBadFiles,
    ::testing::Values(
        BadFileCase{"missing", [](HelpWindow&, const QString&) {}},
        BadFileCase{"empty", [](HelpWindow& t, const QString&) { static_cast<HelpBadFiles&>(t).WriteFile("hwd.txt", {}); }},
        BadFileCase{"directory", [](HelpWindow&, const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); }},
        // A pipe with no writer would block a plain open for ever.
        BadFileCase{"pipe", [](HelpWindow&, const QString& path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path), 0600), 0); }},
        BadFileCase{"unreadable",
                    [](HelpWindow& t, const QString& path) {
                        // As root, permission bits do not stop a read, so this case is marked
                        // skipped.
                        if (::geteuid() == 0)
                            GTEST_SKIP() << "permissions do not stop root";
                        static_cast<HelpBadFiles&>(t).WriteFile("hwd.txt", "secret");
                        // Leaves only owner write, so the file exists but cannot be opened for
                        // reading.
                        ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HelpWindow, AVeryLargeFileIsShownCutOffWithANote)
{
    // Fills the file with CRLF lines to at least 5000 bytes past kMaxHelpFileBytes. The 'E' at the
    // last byte inside the limit is the only capital E, so it marks where the shown part ends.
    QByteArray big("start\r\n");
    while (big.size() < frm_help::kMaxHelpFileBytes + 5000)
        big.append("a line of text that goes on and on to fill the file up\r\n");
    big[frm_help::kMaxHelpFileBytes - 1] = 'E';
    WriteFile("rules.txt", big);
    const auto help = Open(0);
    const QString text = Text(*help);
    EXPECT_TRUE(text.startsWith(QStringLiteral("start\na line")));
    const qsizetype end = text.indexOf(QLatin1Char('E'));
    ASSERT_GT(end, 0);
    // What was shown is the file's start: all its bytes up to the limit, line ends aside.
    EXPECT_EQ(text.left(end + 1), QString::fromLatin1(big.left(frm_help::kMaxHelpFileBytes)).remove(QLatin1Char('\r')));
    const QString note = text.mid(end + 1);
    EXPECT_FALSE(note.contains(QStringLiteral("a line")));
    EXPECT_TRUE(note.contains(QStringLiteral("left out"))) << note.toStdString();
    EXPECT_TRUE(note.contains(QString::number(big.size()))) << note.toStdString();
}

TEST_F(HelpWindow, AFileOfExactlyTheLimitIsShownWhole)
{
    // Exactly the limit in 'y' bytes, with a line feed at every 41st byte and no carriage returns,
    // so the shown text must equal the bytes one for one, with no note.
    QByteArray exact(frm_help::kMaxHelpFileBytes, 'y');
    for (qsizetype i = 40; i < exact.size(); i += 41)
        exact[i] = '\n';
    WriteFile("rules.txt", exact);
    const auto help = Open(0);
    EXPECT_EQ(Text(*help), QString::fromLatin1(exact));
}

struct WrapCase {
    const char* name;
    QByteArray text;
    QTextOption::WrapMode mode;
};

void PrintTo(const WrapCase& c, std::ostream* os)
{
    *os << c.name;
}

class HelpWrap : public HelpWindow, public ::testing::WithParamInterface<WrapCase> {};

// A text with a "word" far longer than a line is wrapped anywhere: Qt's word wrapping takes
// time that grows with the square of such a word's length. Other texts wrap at words.
TEST_P(HelpWrap, WrapsAtWordsUnlessAWordIsFarTooLong)
{
    // The case's text goes into the About file while the window opens on Rules, which wraps at
    // words.
    WriteFile("hwd.txt", GetParam().text);
    const auto help = Open(0);
    TextBox* box = help->TextBoxControl(QStringLiteral("txt_help"));
    EXPECT_EQ(box->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    help->btn_help_Click(5);
    EXPECT_EQ(box->wordWrapMode(), GetParam().mode);
    // Every case here is ASCII, so fromLatin1 gives what the box must show.
    EXPECT_EQ(Text(*help), QString::fromLatin1(GetParam().text));
    help->btn_help_Click(0);
    EXPECT_EQ(box->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

// kLongestWrappedWord is the boundary: that many characters still wrap at words, and one more
// switches to wrapping anywhere.
INSTANTIATE_TEST_SUITE_P(
    Texts, HelpWrap,
    ::testing::Values(WrapCase{"words", "some words\nand more", QTextOption::WrapAtWordBoundaryOrAnywhere},
                      WrapCase{"longest_wrapped_word", QByteArray(frm_help::kLongestWrappedWord, 'w'),
                               QTextOption::WrapAtWordBoundaryOrAnywhere},
                      WrapCase{"one_longer", "a " + QByteArray(frm_help::kLongestWrappedWord + 1, 'w') + " b",
                               QTextOption::WrapAnywhere},
                      WrapCase{"one_line_of_one_word", QByteArray(60000, 'z'), QTextOption::WrapAnywhere}),
    [](const auto& info) { return std::string(info.param.name); });

// The web link -------------------------------------------------------------------------

class HelpLink : public HelpWindow {
protected:
    void SetUp() override
    {
        help = Open(1);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(help.get()));
        url = Url(*help);
        // The label's geometry is in client coordinates, which is where the mouse helpers send
        // their events.
        on = url->geometry().center();
        off = url->geometry().center() + QPoint(0, 30);
        // Guards against a label taller than 30 pixels, which would put off on the label.
        ASSERT_FALSE(url->geometry().contains(off));
    }

    QWidget* Client() const { return help->Client(); }
    bool ShowsHand() const
    {
        // The hand shows only if the label has its own cursor, a bitmap one, whose pixmap is the
        // label's drag icon copied from the splash label at load.
        return url->testAttribute(Qt::WA_SetCursor) && url->cursor().shape() == Qt::BitmapCursor &&
               url->cursor().pixmap().cacheKey() == url->DragIcon().pixmap().cacheKey();
    }

    std::unique_ptr<frm_help> help;
    Label* url = nullptr;
    QPoint on, off;  // client coordinates on the label and just below it
};

TEST_F(HelpLink, ShowsTheHandOverTheLabelAndTheNormalPointerOffIt)
{
    // Starting off the label means the later move onto it is a real enter.
    QTest::mouseMove(Client(), off);
    EXPECT_FALSE(ShowsHand());
    QTest::mouseMove(Client(), on);
    EXPECT_TRUE(help->IsTrackingLink());
    EXPECT_TRUE(ShowsHand());
    // A move that stays within the label keeps the hand and the tracking.
    QTest::mouseMove(Client(), on + QPoint(3, 1));
    EXPECT_TRUE(ShowsHand());
    QTest::mouseMove(Client(), off);
    EXPECT_FALSE(help->IsTrackingLink());
    EXPECT_FALSE(ShowsHand());
    // Moves alone never open the page.
    EXPECT_TRUE(fake.desktop.opened.isEmpty());
}

TEST_F(HelpLink, EachClickOpensTheMakersHomePage)
{
    QTest::mouseMove(Client(), on);
    QTest::mouseClick(Client(), Qt::LeftButton, {}, on);
    EXPECT_EQ(fake.desktop.opened, QStringList{QStringLiteral("https://pakta.example.org/")});
    QTest::mouseClick(Client(), Qt::LeftButton, {}, on);
    EXPECT_EQ(fake.desktop.opened.size(), 2);
    EXPECT_TRUE(fake.dialogs.shown.empty());
    // Still over the label: still the hand.
    EXPECT_TRUE(ShowsHand());
    EXPECT_EQ(url->text(), QStringLiteral("pakta.example.org"));
}

TEST_F(HelpLink, AFailureSaysSoAndLeavesTheWindowAsItWas)
{
    // Makes every open request report failure.
    fake.desktop.succeed = false;
    QTest::mouseMove(Client(), on);
    QTest::mouseClick(Client(), Qt::LeftButton, {}, on);
    ASSERT_EQ(fake.dialogs.shown.size(), 1u);
    EXPECT_EQ(fake.dialogs.shown[0].text, QStringLiteral("oops, unable to link you there"));
    EXPECT_EQ(fake.dialogs.shown[0].caption, QStringLiteral("Pakta"));
    EXPECT_EQ(fake.dialogs.shown[0].icon, MessageIcon::None);
    EXPECT_EQ(fake.desktop.opened.size(), 1);
    // After the message, the window stays loaded with its About view unchanged.
    EXPECT_FALSE(help->IsUnloaded());
    EXPECT_EQ(Pictures(*help), kAboutView);
    EXPECT_EQ(Text(*help), QStringLiteral("the about text"));
}

struct GestureCase {
    const char* name;
    std::vector<std::pair<char, bool>> steps;  // 'm'ove, 'p'ress, 'r'elease; on the label or not
    int opens;
};

void PrintTo(const GestureCase& c, std::ostream* os)
{
    *os << c.name;
}

class HelpLinkGestures : public HelpLink, public ::testing::WithParamInterface<GestureCase> {};

TEST_P(HelpLinkGestures, OpenOnlyOnAPressAndReleaseOnTheLabel)
{
    // Replays the steps in order with the left button, at on or off, in client coordinates.
    for (const auto& [step, onLabel] : GetParam().steps) {
        const QPoint at = onLabel ? on : off;
        switch (step) {
        case 'm': QTest::mouseMove(Client(), at); break;
        case 'p': QTest::mousePress(Client(), Qt::LeftButton, {}, at); break;
        case 'r': QTest::mouseRelease(Client(), Qt::LeftButton, {}, at); break;
        }
    }
    EXPECT_EQ(fake.desktop.opened.size(), GetParam().opens);
    EXPECT_TRUE(fake.dialogs.shown.empty());
}

// Only a press and a release both on the label, with tracking unbroken in between, may open the
// page.
INSTANTIATE_TEST_SUITE_P(
    Mouse, HelpLinkGestures,
    ::testing::Values(GestureCase{"click", {{'m', true}, {'p', true}, {'r', true}}, 1},
                      GestureCase{"press_then_leave", {{'m', true}, {'p', true}, {'m', false}, {'r', false}}, 0},
                      // The leave ended the tracking; coming back does not make the press a click.
                      GestureCase{"leave_and_return", {{'m', true}, {'p', true}, {'m', false}, {'m', true}, {'r', true}}, 0},
                      GestureCase{"press_elsewhere", {{'p', false}, {'m', true}, {'r', true}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HelpLink, TheHiddenLabelOfTheRulesViewReactsToNothing)
{
    // The pointer is on the label when Rules hides it. Tracking must end at the click itself,
    // without waiting for the next move.
    QTest::mouseMove(Client(), on);
    help->btn_help_Click(0);
    EXPECT_FALSE(help->IsTrackingLink());
    QTest::mouseMove(Client(), off);
    // A fresh enter over the hidden label must not start tracking again or show the hand.
    QTest::mouseMove(Client(), on);
    EXPECT_FALSE(help->IsTrackingLink());
    EXPECT_NE(Client()->cursor().shape(), Qt::BitmapCursor);
    QTest::mouseClick(Client(), Qt::LeftButton, {}, on);
    EXPECT_TRUE(fake.desktop.opened.isEmpty());
    EXPECT_TRUE(fake.dialogs.shown.empty());
}

// The help texts that ship with the program -------------------------------------------

class ShippedHelpText : public ::testing::TestWithParam<const char*> {
protected:
    QByteArray Bytes() const
    {
        QFile f(QStringLiteral(PAKTA_DATA_DIR "/") + QLatin1String(GetParam()));
        // ASSERT_* cannot be used in a function that returns a value. A failed open yields an
        // empty array, which the test's isEmpty assertion then stops on.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        return f.readAll();
    }
};

TEST_P(ShippedHelpText, IsWindows1252WithCrLfLineEnds)
{
    const QByteArray bytes = Bytes();
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // Every line feed must follow a carriage return, and every carriage return must precede a line
    // feed. Every other byte must be at least 0x20 and not 0x7F.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        SCOPED_TRACE(i);
        if (b == '\n')
            EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << "a bare line feed";
        else if (b == '\r')
            EXPECT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "a bare carriage return";
        else
            EXPECT_TRUE(b >= 0x20 && b != 0x7F) << "control byte " << int(b);
        // Bytes that Windows-1252 leaves undefined.
        EXPECT_TRUE(b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D) << "byte " << int(b);
    }
    // A file saved as UTF-8 by mistake reads as "â€œ" and the like.
    const QString text = frm_help::DecodeHelpBytes(bytes);
    EXPECT_FALSE(text.contains(QStringLiteral("\u00E2\u20AC"))) << "UTF-8 read as Windows-1252";
    EXPECT_FALSE(text.contains(QChar(0x00C3))) << "UTF-8 read as Windows-1252";
}

INSTANTIATE_TEST_SUITE_P(Files, ShippedHelpText, ::testing::Values("rules.txt", "hwd.txt"));

TEST_F(HelpWindow, TheShippedAboutTextNamesVersionLicenceAndHomePage)
{
    // Points the fake at the data directory, so the window reads the files the program ships with.
    fake.files.dir = QStringLiteral(PAKTA_DATA_DIR);
    const auto help = Open(1);
    const QString text = Text(*help);
    EXPECT_TRUE(text.contains(QStringLiteral("Version " PAKTA_VERSION))) << "the program's version";
    EXPECT_TRUE(text.contains(QStringLiteral("GPL-3.0-or-later")));
    // The home page comes from kMakerHomePage, so the About text must agree with the link's
    // target.
    EXPECT_TRUE(text.contains(QLatin1String(kMakerHomePage)));
    EXPECT_TRUE(text.contains(QStringLiteral("Wine")));
    help->btn_help_Click(0);
    EXPECT_TRUE(Text(*help).contains(QStringLiteral("“Dominoes do not total 12”")));
}

}  // namespace
}  // namespace pakta
