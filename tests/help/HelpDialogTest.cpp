// SPDX-License-Identifier: GPL-3.0-or-later
// Mouse events go through the window, as the window system delivers them: to the control
// under the pointer, to the pressed control while a button is held, with enter and leave.
#define QTEST_QPA_MOUSE_HANDLING

#include "pictures/PictureBook.h"
#include "support/FakeSystemServices.h"
#include "ui/HelpDialog.h"
#include "ui/HelpText.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>

namespace pakta {
namespace {

using View = HelpDialog::View;

// Fixture for every dialog test. It points the fake file service at a fresh temporary directory
// and fills that directory with the two help files. Each test therefore starts from "the rules"
// and "the about text", and can overwrite either file before or while the dialog is open.
class HelpDialogTest : public ::testing::Test {
protected:
    HelpDialogTest()
    {
        // Members are built in declaration order, so fake and dir already exist here. The dialog
        // finds rules.txt and hwd.txt through fake.files, so setting dir makes every read land in
        // the temporary directory and never in the installed data.
        fake.files.dir = dir.path();
        writeFile("rules.txt", "the rules");
        writeFile("hwd.txt", "the about text");
    }

    // Writes the bytes exactly as given and truncates any earlier content, so a test can rewrite a
    // file the dialog has already shown. An ASSERT_* here returns only from this helper; gtest
    // still records the failure against the calling test.
    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // A short write would leave the dialog reading a partial file, and the later text
        // comparisons would then fail for the wrong reason, so the byte count is checked.
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    // A fresh dialog over the board, opened as the Help menu does, without waiting for it.
    std::unique_ptr<HelpDialog> open(View view)
    {
        // The board is passed as the parent. show() is used rather than exec(), so the test keeps
        // control; after a closing button, the outcome is read from result().
        auto help = std::make_unique<HelpDialog>(view, pictures, fake.services, &board);
        help->show();
        return help;
    }

    // findChild returns the first match, so these helpers rely on the dialog having a single text
    // box.
    static QPlainTextEdit* textBox(const HelpDialog& help) { return help.findChild<QPlainTextEdit*>(); }
    static QString text(const HelpDialog& help) { return textBox(help)->toPlainText(); }
    // Buttons are told apart by caption alone. If a caption changes, this returns nullptr, and the
    // caller fails on the dereference instead of on an assertion.
    static QPushButton* button(const HelpDialog& help, const QString& caption)
    {
        for (QPushButton* b : help.findChildren<QPushButton*>()) {
            if (b->text() == caption)
                return b;
        }
        return nullptr;
    }
    // Both picture labels carry a pixmap, so the first label without one is taken to be the link.
    static QLabel* link(const HelpDialog& help)
    {
        for (QLabel* l : help.findChildren<QLabel*>()) {
            if (l->pixmap().isNull())
                return l;
        }
        return nullptr;
    }
    // Matches on QPixmap::cacheKey, which copies of one pixmap share. It finds the label showing
    // exactly that PictureBook picture, not just one of the same size.
    static QLabel* pictureLabel(const HelpDialog& help, const QPixmap& picture)
    {
        for (QLabel* l : help.findChildren<QLabel*>()) {
            if (!l->pixmap().isNull() && l->pixmap().cacheKey() == picture.cacheKey())
                return l;
        }
        return nullptr;
    }

    // Which of the view's pictures show: funnel, logo, link.
    std::array<bool, 3> shownPictures(const HelpDialog& help)
    {
        // isVisibleTo(&help) answers whether the control would be visible once the dialog is, so
        // the result does not depend on the window system having mapped the dialog yet. The order
        // matches kRulesView and kAboutView.
        return {pictureLabel(help, pictures.picture(Picture::Funnel))->isVisibleTo(&help),
                pictureLabel(help, pictures.picture(Picture::MakerLogo))->isVisibleTo(&help),
                link(help)->isVisibleTo(&help)};
    }

    // Records what the dialog asks of the system: the file directory, opened URLs, message boxes
    // shown and accessibility notices. Tests read these records and never touch the real desktop.
    testing::FakeSystemServices fake;
    // Deleted with the fixture, together with the help files and any pipe or directory a test
    // created in it.
    QTemporaryDir dir;
    PictureBook pictures;
    // Parent of every dialog a test opens; the fixture never shows it.
    QWidget board;
};

// The Rules view shows only the funnel picture; the About view swaps it for the logo and the link.
// Indexes follow shownPictures.
constexpr std::array<bool, 3> kRulesView{true, false, false};
constexpr std::array<bool, 3> kAboutView{false, true, true};

// Layout -------------------------------------------------------------------------------

TEST_F(HelpDialogTest, LaysOutTheControlsAsTheTable)
{
    const auto help = open(View::About);
    // Each row pairs a control with its exact geometry in dialog coordinates. The name is printed
    // with any failure so that the row can be found.
    const struct {
        const char* name;
        QWidget* control;
        QRect geometry;
    } table[] = {
        {"text", textBox(*help), {5, 8, 281, 292}},
        {"funnel", pictureLabel(*help, pictures.picture(Picture::Funnel)), {308, 25, 109, 138}},
        {"logo", pictureLabel(*help, pictures.picture(Picture::MakerLogo)), {295, 58, 140, 102}},
        {"link", link(*help), {315, 162, 93, 18}},
        {"Rules", button(*help, QStringLiteral("Rules")), {300, 214, 127, 23}},
        {"About", button(*help, QStringLiteral("About")), {300, 243, 127, 23}},
        {"OK", button(*help, QStringLiteral("OK")), {300, 270, 127, 23}},
    };
    for (const auto& row : table) {
        // Stops at a missing control before geometry() would dereference a null pointer.
        ASSERT_NE(row.control, nullptr) << row.name;
        EXPECT_EQ(row.control->geometry(), row.geometry) << row.name;
    }
    EXPECT_EQ(help->size(), QSize(441, 304));
    // Equal minimum and maximum sizes mean the dialog cannot be resized.
    EXPECT_EQ(help->minimumSize(), help->maximumSize()) << "a fixed size";
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Pakta Domino Solitaire - Help"));
    EXPECT_EQ(link(*help)->text(), QStringLiteral("pakta.example.org"));
    EXPECT_EQ(link(*help)->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_TRUE(link(*help)->font().bold());
    EXPECT_TRUE(link(*help)->font().underline());
}

TEST_F(HelpDialogTest, IsAModalToolDialogOfTheBoardWithACloseBoxAndNoIcon)
{
    const auto help = open(View::Rules);
    EXPECT_EQ(help->parentWidget(), &board);
    // A transient parent ties the dialog's native window to the board's window.
    EXPECT_EQ(help->windowHandle()->transientParent(), board.windowHandle());
    const Qt::WindowFlags flags = help->windowFlags();
    // Qt::WindowType_Mask strips the hint bits, so this compares only the window type, while the
    // hints are checked one by one below.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    // The icon is rendered at 16 pixels, and every pixel must have zero alpha: the dialog has an
    // icon, but a fully transparent one.
    const QImage icon = help->windowIcon().pixmap(16).toImage();
    ASSERT_FALSE(icon.isNull()) << "an icon of its own, so that no generic one stands in";
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x)
            ASSERT_EQ(qAlpha(icon.pixel(x, y)), 0) << "the icon shows nothing at " << x << "," << y;
    }
}

TEST_F(HelpDialogTest, TabsFromTheTextToOkAboutAndRules)
{
    const auto help = open(View::Rules);
    // Tab moves focus only inside the active window, so the test waits for activation before
    // sending any key.
    help->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(help.get()));
    textBox(*help)->setFocus();
    // The expected Tab order, ending back on the text box to show that the chain wraps around.
    QWidget* expected[] = {button(*help, QStringLiteral("OK")), button(*help, QStringLiteral("About")),
                           button(*help, QStringLiteral("Rules")), textBox(*help)};
    for (QWidget* next : expected) {
        // The key goes to whichever widget has focus now, so each step starts where the previous
        // one left focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->metaObject()->className();
    }
}

TEST_F(HelpDialogTest, TheTextBoxIsReadOnlyButSelectable)
{
    const auto help = open(View::Rules);
    QPlainTextEdit* box = textBox(*help);
    EXPECT_TRUE(box->isReadOnly());
    box->setFocus();
    // Typing into a read-only QPlainTextEdit is ignored, so the content must still be exactly the
    // seeded file.
    QTest::keyClicks(box, "typed");
    EXPECT_EQ(box->toPlainText(), QStringLiteral("the rules"));
    EXPECT_TRUE(box->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    EXPECT_TRUE(box->textInteractionFlags() & Qt::TextSelectableByMouse);
}

// Views and buttons --------------------------------------------------------------------

TEST_F(HelpDialogTest, OpensOnTheAskedViewWithTheFocusOnOk)
{
    for (const View view : {View::Rules, View::About}) {
        // Tags every failure in this pass with the view's numeric value.
        SCOPED_TRACE(static_cast<int>(view));
        const auto help = open(view);
        EXPECT_EQ(help->view(), view);
        EXPECT_EQ(text(*help), view == View::Rules ? QStringLiteral("the rules") : QStringLiteral("the about text"));
        EXPECT_EQ(shownPictures(*help), view == View::Rules ? kRulesView : kAboutView);
        for (const char* caption : {"Rules", "About", "OK"})
            EXPECT_TRUE(button(*help, QString::fromLatin1(caption))->isVisibleTo(help.get())) << caption;
        // focusWidget() names the focus child even when the window is not active, so no wait is
        // needed here.
        EXPECT_EQ(help->focusWidget(), button(*help, QStringLiteral("OK")));
    }
}

// One row per button caption. text is what the box must show after the click; an empty text marks
// OK, which closes the dialog instead.
struct ButtonCase {
    const char* caption;
    QString text;  // empty: the dialog closes
    std::array<bool, 3> pictures;
};

class HelpButtons : public HelpDialogTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(HelpButtons, SwitchTheViewOrClose)
{
    const ButtonCase& c = GetParam();
    // Each button is pressed from both starting views, so pressing the button of the view already
    // shown is covered too.
    for (const View start : {View::Rules, View::About}) {
        SCOPED_TRACE(static_cast<int>(start));
        const auto help = open(start);
        button(*help, QString::fromLatin1(c.caption))->click();
        // OK accepts the dialog: it hides and result() becomes QDialog::Accepted.
        if (c.text.isEmpty()) {
            EXPECT_FALSE(help->isVisible());
            EXPECT_EQ(help->result(), QDialog::Accepted);
            continue;
        }
        EXPECT_TRUE(help->isVisible());
        EXPECT_EQ(text(*help), c.text);
        EXPECT_EQ(shownPictures(*help), c.pictures);
    }
}

// The name generator turns each caption into the test name, for example
// Captions/HelpButtons.SwitchTheViewOrClose/OK.
INSTANTIATE_TEST_SUITE_P(Captions, HelpButtons,
                         ::testing::Values(ButtonCase{"Rules", QStringLiteral("the rules"), kRulesView},
                                           ButtonCase{"About", QStringLiteral("the about text"), kAboutView},
                                           ButtonCase{"OK", {}, {}}),
                         [](const auto& info) { return std::string(info.param.caption); });

TEST_F(HelpDialogTest, TheKeysThatPressTheFocusedButtonPressOnlyIt)
{
    // Each key is sent to the button itself. Rules comes first, so that OK is pressed from a
    // dialog that has already switched views.
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key);
        auto help = open(View::About);
        // On About: it switches the view and the dialog stays.
        QTest::keyClick(button(*help, QStringLiteral("Rules")), key);
        QTest::qWait(200);  // the click animation
        EXPECT_EQ(help->view(), View::Rules);
        EXPECT_TRUE(help->isVisible());
        // On OK, where the dialog opens with the focus: it closes.
        QTest::keyClick(button(*help, QStringLiteral("OK")), key);
        // QTRY_VERIFY keeps polling, because the close may land only after the key click has
        // returned.
        QTRY_VERIFY(!help->isVisible());
    }
    // The text box presses no button.
    const auto help = open(View::Rules);
    // Return in the text box must not reach any button. The wait gives a delayed click time to
    // land before visibility is checked.
    QTest::keyClick(textBox(*help), Qt::Key_Return);
    QTest::qWait(200);
    EXPECT_TRUE(help->isVisible());
}

TEST_F(HelpDialogTest, TheCloseBoxAndEscapeCloseIt)
{
    auto help = open(View::Rules);
    // close() sends the same close event that the close box triggers.
    help->close();
    EXPECT_FALSE(help->isVisible());
    help = open(View::Rules);
    // The key goes to the dialog itself; QDialog's Escape handling rejects the dialog and hides
    // it.
    QTest::keyClick(help.get(), Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
}

// Fusion draws the focus frame only where the window says its focus moved by keyboard; the
// dialog opens with the focus on OK, and that must show.
TEST_F(HelpDialogTest, TheFocusOnOkIsVisibleWhenItOpens)
{
    const auto help = open(View::Rules);
    help->activateWindow();
    // Focus frames are drawn only in the active window, so the test waits for activation before
    // grabbing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(help.get()));
    QPushButton* ok = button(*help, QStringLiteral("OK"));
    ASSERT_TRUE(ok->hasFocus());
    // grab() renders the button alone. The two images then differ only in how focus is drawn,
    // because the test moves focus away in between.
    const QImage focused = ok->grab().toImage();
    textBox(*help)->setFocus();
    ASSERT_FALSE(ok->hasFocus());
    const QImage unfocused = ok->grab().toImage();
    // Both grabs come from the same button, so equal sizes let the pixel loop compare position by
    // position.
    ASSERT_EQ(focused.size(), unfocused.size());
    int differing = 0;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x)
            differing += focused.pixel(x, y) != unfocused.pixel(x, y);
    }
    // A frame around the caption or the button: at least a line of pixels.
    EXPECT_GE(differing, 20);
}

// Text files ---------------------------------------------------------------------------

TEST_F(HelpDialogTest, EveryRequestReadsTheFileAfresh)
{
    // The first read happens when the dialog opens; each later click must read the file again.
    const auto help = open(View::About);
    EXPECT_EQ(text(*help), QStringLiteral("the about text"));
    writeFile("hwd.txt", "edited while open");
    button(*help, QStringLiteral("About"))->click();
    EXPECT_EQ(text(*help), QStringLiteral("edited while open"));
    writeFile("rules.txt", "new rules");
    button(*help, QStringLiteral("Rules"))->click();
    EXPECT_EQ(text(*help), QStringLiteral("new rules"));
    // Rules is pressed again while already on Rules. Even a repeat of the current view must reread
    // the file.
    writeFile("rules.txt", "newer rules");
    button(*help, QStringLiteral("Rules"))->click();
    EXPECT_EQ(text(*help), QStringLiteral("newer rules"));
}

TEST_F(HelpDialogTest, ShowsEachByteAsItsWindows1252Character)
{
    // Bytes both inside and outside the range where Windows-1252 and Latin-1 differ, each of which
    // must become the character at the same place in the expected string.
    writeFile("rules.txt", "\x80 \x93quoted\x94 \x85 \x96 caf\xE9 \xA9 \x9F \x8A");
    const auto help = open(View::Rules);
    EXPECT_EQ(text(*help), QString::fromUtf8("€ “quoted” … – café © Ÿ Š"));
}

TEST_F(HelpDialogTest, EveryByteBecomesExactlyOneCharacter)
{
    // Bytes 1 to 255, each once: 255 bytes in all.
    QByteArray all;
    for (int b = 1; b < 256; ++b)
        all.append(static_cast<char>(b));
    // Line ends aside (the text box keeps lines, not their bytes), nothing is lost or merged.
    all.replace('\r', ' ');
    writeFile("rules.txt", all);
    const auto help = open(View::Rules);
    const QString shown = text(*help);
    // 255 bytes in must give exactly 255 characters out.
    ASSERT_EQ(shown.size(), all.size());
    // Byte b sits at index b − 1 because the array starts at byte 1. 0x41 lands at index 64 and
    // must be 'A'; 0xFF lands at index 254 and must be U+00FF.
    EXPECT_EQ(shown.at(0x41 - 1), QLatin1Char('A'));
    EXPECT_EQ(shown.at(0xFF - 1), QChar(0x00FF));
}

TEST_F(HelpDialogTest, KeepsLinesBlankLinesAndTrailingBlanks)
{
    // Four CRLF pairs give five blocks; the last block is empty because the file ends with CRLF.
    // Leading blanks, trailing blanks and the tab survive.
    writeFile("rules.txt", "  first line  \r\n\r\nthird line\t \r\nlast\r\n");
    const auto help = open(View::Rules);
    const QTextDocument* doc = textBox(*help)->document();
    const QStringList expected{QStringLiteral("  first line  "), QString(), QStringLiteral("third line\t "),
                               QStringLiteral("last"), QString()};
    ASSERT_EQ(doc->blockCount(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(doc->findBlockByNumber(i).text(), expected.at(i)) << "line " << i;
    // Neither half of a CRLF may be left behind as a stray carriage return.
    EXPECT_FALSE(text(*help).contains(QLatin1Char('\r')));
}

// make turns the already removed hwd.txt path into one kind of unreadable file.
struct BadFileCase {
    const char* name;
    std::function<void(HelpDialogTest&, const QString& path)> make;
};

// Lets gtest print the case name instead of the raw bytes of a struct holding a std::function.
void PrintTo(const BadFileCase& c, std::ostream* os)
{
    *os << c.name;
}

// Makes writeFile public, so the parameter lambdas, which are not members, can call it through a
// cast of the fixture.
class HelpBadFiles : public HelpDialogTest, public ::testing::WithParamInterface<BadFileCase> {
public:
    using HelpDialogTest::writeFile;
};

TEST_P(HelpBadFiles, EmptyTheTextBoxWithoutAMessage)
{
    // The dialog opens on About with text in the box. The bad read below must therefore replace
    // that text, not just leave the box as it was.
    const auto help = open(View::About);
    ASSERT_EQ(text(*help), QStringLiteral("the about text"));
    const QString path = dir.filePath(QStringLiteral("hwd.txt"));
    QFile::remove(path);
    GetParam().make(*this, path);
    button(*help, QStringLiteral("About"))->click();
    EXPECT_EQ(text(*help), QString());
    // A failed read raises no message box.
    EXPECT_TRUE(fake.messages.shown.empty());
    // The dialog works on as usual.
    button(*help, QStringLiteral("Rules"))->click();
    EXPECT_EQ(text(*help), QStringLiteral("the rules"));
    EXPECT_EQ(shownPictures(*help), kRulesView);
}

INSTANTIATE_TEST_SUITE_P(
    Files, HelpBadFiles,
    ::testing::Values(
        BadFileCase{"missing", [](HelpDialogTest&, const QString&) {}},
        BadFileCase{"empty", [](HelpDialogTest& t, const QString&) { static_cast<HelpBadFiles&>(t).writeFile("hwd.txt", {}); }},
        BadFileCase{"directory", [](HelpDialogTest&, const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); }},
        // A pipe with no writer would block a plain open for ever.
        BadFileCase{"pipe",
                    [](HelpDialogTest&, const QString& path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path), 0600), 0); }},
        BadFileCase{"unreadable",
                    [](HelpDialogTest& t, const QString& path) {
                        // As root, permission bits do not stop a read, so this case is marked
                        // skipped.
                        if (::geteuid() == 0)
                            GTEST_SKIP() << "permissions do not stop root";
                        static_cast<HelpBadFiles&>(t).writeFile("hwd.txt", "secret");
                        // Only owner write is left, so the file exists but cannot be opened for
                        // reading.
                        ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HelpDialogTest, AVeryLargeFileIsShownCutOffWithANote)
{
    // Grows the file by whole CRLF lines until it is at least 5000 bytes past the limit.
    QByteArray big("start\r\n");
    while (big.size() < helpText::maxFileBytes + 5000)
        big.append("a line of text that goes on and on to fill the file up\r\n");
    // Puts 'E' at the last byte inside the limit. The filler text and "start" contain no capital
    // E, so the first 'E' in the shown text marks where the file's part ends.
    big[helpText::maxFileBytes - 1] = 'E';
    writeFile("rules.txt", big);
    const auto help = open(View::Rules);
    const QString shown = text(*help);
    // The CRLF after "start" shows as a single line feed.
    EXPECT_TRUE(shown.startsWith(QStringLiteral("start\na line")));
    const qsizetype end = shown.indexOf(QLatin1Char('E'));
    ASSERT_GT(end, 0);
    // What was shown is the file's start: all its bytes up to the limit, line ends aside.
    EXPECT_EQ(shown.left(end + 1), QString::fromLatin1(big.left(helpText::maxFileBytes)).remove(QLatin1Char('\r')));
    // Everything after 'E' must be the note alone: no more filler, the words "left out", and the
    // file's full size in bytes.
    const QString note = shown.mid(end + 1);
    EXPECT_FALSE(note.contains(QStringLiteral("a line")));
    EXPECT_TRUE(note.contains(QStringLiteral("left out"))) << note.toStdString();
    EXPECT_TRUE(note.contains(QString::number(big.size()))) << note.toStdString();
}

TEST_F(HelpDialogTest, AFileOfExactlyTheLimitIsShownWhole)
{
    // Exactly the limit in 'y' bytes, with a line feed at every 41st byte (indexes 40, 81, …).
    // Without carriage returns, the shown text must equal the bytes one for one, with no note
    // added.
    QByteArray exact(helpText::maxFileBytes, 'y');
    for (qsizetype i = 40; i < exact.size(); i += 41)
        exact[i] = '\n';
    writeFile("rules.txt", exact);
    const auto help = open(View::Rules);
    EXPECT_EQ(text(*help), QString::fromLatin1(exact));
}

// What a help file longer than the window shows is cut to, and the closing note that says so.
TEST(HelpTextCut, EndsWithANoteOfTheWholeSizeAndTheSizeShown)
{
    // Tests helpText::read directly, with no dialog, against a prefix read independently here.
    constexpr qint64 limit = helpText::maxFileBytes;
    // %1 is the file's full size and %2 the number of bytes shown. The leading CRLF pairs put a
    // blank line between the text and the note.
    const QString longer = QStringLiteral("\r\n\r\n[The rest of this file was left out: it is %1 bytes long and "
                                          "only the first %2 bytes are shown.]");
    const struct {
        const char* name;
        QString path;  // a file of the given length is written there when `bytes` is set
        std::optional<qint64> bytes;
        QString note;  // after the first `limit` bytes
    } cases[] = {
        {"exactly the limit", {}, limit, {}},
        {"one byte over", {}, limit + 1, longer.arg(limit + 1).arg(limit)},
        {"far over", {}, 3 * limit, longer.arg(3 * limit).arg(limit)},
#ifdef Q_OS_LINUX
        // Its size reads as 0 and it is far longer than the limit: how long is not known.
        {"a /proc file", QStringLiteral("/proc/kallsyms"), std::nullopt,
         QStringLiteral("\r\n\r\n[The rest of this file was left out: it is more than %1 bytes long and only the "
                        "first %1 bytes are shown.]")
             .arg(limit)},
#endif
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString path = c.path;
        // Only rows with a byte count write a file. It is filled with 'r' and has a line feed at
        // every 51st byte.
        if (c.bytes) {
            path = dir.filePath(QStringLiteral("rules.txt"));
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QByteArray content(static_cast<qsizetype>(*c.bytes), 'r');
            for (qsizetype i = 50; i < content.size(); i += 51)
                content[i] = '\n';
            ASSERT_EQ(file.write(content), content.size());
        }
        QFile file(path);
        // Only the /proc row has no byte count. Where that file cannot be opened, the row is
        // reported and skipped instead of failed.
        if (!c.bytes && !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            std::cout << "no row '" << c.name << "': " << qPrintable(path) << " cannot be read here\n";
            continue;
        }
        // Written files are opened here. The /proc file was already opened by the check above, so
        // isOpen() short-circuits.
        ASSERT_TRUE(file.isOpen() || file.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        // Reads exactly the first limit bytes, unbuffered. For "one byte over" with limit L, the
        // expected text is that prefix decoded, then a note saying L + 1 bytes long and the first
        // L shown.
        const QByteArray start = file.read(limit);
        ASSERT_EQ(start.size(), limit);
        EXPECT_EQ(helpText::read(path), helpText::decode(start) + c.note);
    }
}

// Words joined by no-break spaces, as many as fill `bytes` (each space one byte in Windows-1252).
QByteArray wordsJoinedBy(char joiner, qsizetype bytes)
{
    // Appends "word" and the joiner until at least bytes are reached, then truncates. Worked:
    // bytes = 12 with a space gives "word word wo". The truncation can cut a word or leave a
    // trailing joiner.
    QByteArray text;
    while (text.size() < bytes) {
        text.append("word");
        text.append(joiner);
    }
    text.truncate(bytes);
    return text;
}

// One text for the About file, with the wrap mode the box must switch to when that view is shown.
struct WrapCase {
    const char* name;
    QByteArray text;
    QTextOption::WrapMode mode;
};

void PrintTo(const WrapCase& c, std::ostream* os)
{
    *os << c.name;
}

class HelpWrap : public HelpDialogTest, public ::testing::WithParamInterface<WrapCase> {};

// A text with a run that no line break can split, far longer than a line, is wrapped anywhere:
// Qt's word wrapping takes time that grows with the square of such a run's length. Other texts
// wrap at words.
TEST_P(HelpWrap, WrapsAtWordsUnlessARunIsFarTooLong)
{
    // The case's text goes into the About file while the dialog opens on Rules, whose short text
    // wraps at words.
    writeFile("hwd.txt", GetParam().text);
    const auto help = open(View::Rules);
    QPlainTextEdit* box = textBox(*help);
    EXPECT_EQ(box->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Switching to About must pick the case's mode; switching back to Rules must restore word
    // wrapping.
    button(*help, QStringLiteral("About"))->click();
    EXPECT_EQ(box->wordWrapMode(), GetParam().mode);
    // Raw: as plain text, no-break spaces would read back as spaces.
    const QString shown = box->document()->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    // EXPECT_TRUE prints only the message on failure, not two strings that may run to the file
    // limit.
    EXPECT_TRUE(shown == helpText::decode(GetParam().text)) << "the text is shown unchanged";
    button(*help, QStringLiteral("Rules"))->click();
    EXPECT_EQ(box->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

// longestWrappedWord is the boundary: a run of exactly that length still wraps at words, and one
// character more switches to wrapping anywhere.
INSTANTIATE_TEST_SUITE_P(
    Texts, HelpWrap,
    ::testing::Values(WrapCase{"words", "some words\nand more", QTextOption::WrapAtWordBoundaryOrAnywhere},
                      WrapCase{"longest_wrapped_word", QByteArray(helpText::longestWrappedWord, 'w'),
                               QTextOption::WrapAtWordBoundaryOrAnywhere},
                      WrapCase{"one_longer", "a " + QByteArray(helpText::longestWrappedWord + 1, 'w') + " b",
                               QTextOption::WrapAnywhere},
                      WrapCase{"one_line_of_one_word", QByteArray(60000, 'z'), QTextOption::WrapAnywhere},
                      // No-break spaces glue the words into one run that no line break can split.
                      WrapCase{"words_joined_by_no_break_spaces", wordsJoinedBy('\xA0', helpText::maxFileBytes),
                               QTextOption::WrapAnywhere},
                      WrapCase{"words_joined_by_spaces", wordsJoinedBy(' ', helpText::maxFileBytes),
                               QTextOption::WrapAtWordBoundaryOrAnywhere}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HelpTextRuns, AreMeasuredBetweenTheLayoutsBreakOpportunities)
{
    const struct {
        const char* name;
        QString text;
        qsizetype longest;
    } table[] = {
        {"empty", QString(), 0},
        {"blanks only", QStringLiteral("   \r\n  "), 0},
        {"trailing blanks need no room", QStringLiteral("abc   de"), 3},
        {"line ends break", QStringLiteral("abcd\r\nef"), 4},
        {"no-break space joins", QStringLiteral("ab\u00A0cd ef"), 5},
        {"narrow no-break space joins", QStringLiteral("ab\u202Fcd"), 5},
        {"word joiner joins", QStringLiteral("ab\u2060cd"), 5},
        {"hyphen breaks", QStringLiteral("abc-defgh"), 5},
    };
    for (const auto& row : table)
        EXPECT_EQ(helpText::longestUnbreakableRun(row.text), row.longest) << row.name;
}

// The web link -------------------------------------------------------------------------

class HelpLink : public HelpDialogTest {
protected:
    void SetUp() override
    {
        help = open(View::About);
        // Waits for the dialog to be exposed, so that mouse events delivered through the window
        // reach real geometry.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(help.get()));
        url = link(*help);
        // The label's geometry is in its parent's coordinates, which the mouse helpers below use
        // as dialog coordinates.
        on = url->geometry().center();
        off = url->geometry().center() + QPoint(0, 30);
        // Guards against a label taller than 30 pixels, which would put off on the label.
        ASSERT_FALSE(url->geometry().contains(off));
    }

    std::unique_ptr<HelpDialog> help;
    QLabel* url = nullptr;
    QPoint on, off;  // dialog coordinates on the label and just below it
};

TEST_F(HelpLink, ShowsTheHandOverTheLabel)
{
    // WA_SetCursor shows that a cursor was set on the label itself rather than inherited.
    ASSERT_TRUE(url->testAttribute(Qt::WA_SetCursor));
    // The label's cursor must match PictureBook's hand pointer in shape, hot spot and image.
    const QCursor hand = pictures.handPointer();
    EXPECT_EQ(url->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(url->cursor().hotSpot(), hand.hotSpot());
    EXPECT_EQ(url->cursor().pixmap().toImage(), hand.pixmap().toImage());
    // No cursor is set on the dialog, so off the label the pointer is inherited as usual.
    EXPECT_FALSE(help->testAttribute(Qt::WA_SetCursor)) << "off the label, the normal pointer";
}

TEST_F(HelpLink, EachClickOpensTheMakersHomePage)
{
    // The move comes first, so the label gets its enter event before the press, as it would from
    // the window system.
    QTest::mouseMove(help.get(), on);
    QTest::mouseClick(help.get(), Qt::LeftButton, {}, on);
    EXPECT_EQ(fake.urls.opened, QList<QUrl>{QUrl(QStringLiteral("https://pakta.example.org/"))});
    // A second click opens the page again; no click is swallowed after the first.
    QTest::mouseClick(help.get(), Qt::LeftButton, {}, on);
    EXPECT_EQ(fake.urls.opened.size(), 2);
    EXPECT_TRUE(fake.messages.shown.empty());
}

TEST_F(HelpLink, AFailureSaysSoAndLeavesTheWindowAsItWas)
{
    // Makes every open request report failure.
    fake.urls.succeed = false;
    QTest::mouseMove(help.get(), on);
    QTest::mouseClick(help.get(), Qt::LeftButton, {}, on);
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].text, QStringLiteral("oops, unable to link you there"));
    EXPECT_EQ(fake.messages.shown[0].caption, QStringLiteral("Pakta"));
    EXPECT_EQ(fake.messages.shown[0].icon, MessageBoxes::Icon::None);
    EXPECT_EQ(fake.urls.opened.size(), 1);
    // After the failure message, the dialog is still open on About with its pictures and text
    // unchanged.
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(shownPictures(*help), kAboutView);
    EXPECT_EQ(text(*help), QStringLiteral("the about text"));
}

// Assistive technology presses the link through its action, and waits for the press to return.
TEST_F(HelpLink, APressOpensItOnceTheCallHasReturnedAndNotUnderAnotherModalWindow)
{
    // Modality takes effect only when a window is shown, so the dialog is hidden, made modal and
    // shown again.
    help->hide();
    help->setModal(true);  // as exec() shows it
    help->show();
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(url);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Link);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("pakta.example.org"));
    ASSERT_TRUE(a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));

    // doAction must return before anything opens. The open runs only once the posted queued call
    // is delivered.
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(fake.urls.opened.empty()) << "nothing runs inside the caller's call";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    EXPECT_EQ(fake.urls.opened.size(), 1);

    // A modal child dialog is now above the help dialog. The posted press must be dropped, so the
    // count stays at one.
    QDialog above(help.get());
    above.setModal(true);
    above.show();
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    EXPECT_EQ(fake.urls.opened.size(), 1) << "not under the failure message or any other modal window";
}

TEST_F(HelpDialogTest, TellsAssistiveTechnologyTheViewAndItsText)
{
    const auto help = open(View::Rules);
    // The view's name is appended only to the accessible name; the window title keeps its fixed
    // caption.
    EXPECT_EQ(help->accessibleName(), QStringLiteral("Pakta Domino Solitaire - Help: Rules"));
    EXPECT_EQ(help->accessibleDescription(), QStringLiteral("the rules"));
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Pakta Domino Solitaire - Help")) << "the caption stays";
    button(*help, QStringLiteral("About"))->click();
    EXPECT_EQ(help->accessibleName(), QStringLiteral("Pakta Domino Solitaire - Help: About"));
    EXPECT_EQ(help->accessibleDescription(), QStringLiteral("the about text"));
    const auto& told = fake.accessibility.told;
    // Only the ObjectShow event is checked; other notices the dialog sends are not counted.
    EXPECT_TRUE(std::any_of(told.begin(), told.end(), [](const auto& t) { return t.type == QAccessible::ObjectShow; }))
        << "the new view is read out";
}

struct GestureCase {
    const char* name;
    // Each step is an action, and the flag tells whether it happens over the label or 30 pixels
    // below it.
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
    // Replays the steps in order with the left button, at on or off.
    for (const auto& [step, onLabel] : GetParam().steps) {
        const QPoint at = onLabel ? on : off;
        switch (step) {
        case 'm': QTest::mouseMove(help.get(), at); break;
        case 'p': QTest::mousePress(help.get(), Qt::LeftButton, {}, at); break;
        case 'r': QTest::mouseRelease(help.get(), Qt::LeftButton, {}, at); break;
        }
    }
    EXPECT_EQ(fake.urls.opened.size(), GetParam().opens);
    EXPECT_TRUE(fake.messages.shown.empty());
}

// Only a press and a release both on the label, with no leave in between, may open the page.
INSTANTIATE_TEST_SUITE_P(
    Mouse, HelpLinkGestures,
    ::testing::Values(GestureCase{"click", {{'m', true}, {'p', true}, {'r', true}}, 1},
                      GestureCase{"press_then_leave", {{'m', true}, {'p', true}, {'m', false}, {'r', false}}, 0},
                      // Leaving ends the press; coming back does not make it a click.
                      GestureCase{"leave_and_return", {{'m', true}, {'p', true}, {'m', false}, {'m', true}, {'r', true}}, 0},
                      GestureCase{"press_elsewhere", {{'p', false}, {'m', true}, {'r', true}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HelpLink, TheHiddenLinkOfTheRulesViewReactsToNothing)
{
    // The Rules view hides the link. Moving off and back gives the hidden label a fresh enter
    // before the click on its spot.
    button(*help, QStringLiteral("Rules"))->click();
    QTest::mouseMove(help.get(), off);
    QTest::mouseMove(help.get(), on);
    QTest::mouseClick(help.get(), Qt::LeftButton, {}, on);
    EXPECT_TRUE(fake.urls.opened.isEmpty());
    EXPECT_TRUE(fake.messages.shown.empty());
}

// The help texts that ship with the program -------------------------------------------

class ShippedHelpText : public ::testing::TestWithParam<const char*> {
protected:
    // ASSERT_* cannot be used in a function that returns a value, so EXPECT_TRUE is used. A failed
    // open yields an empty array, which the test's isEmpty assertion then stops on.
    QByteArray bytes() const
    {
        QFile f(QStringLiteral(PAKTA_DATA_DIR "/") + QLatin1String(GetParam()));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        return f.readAll();
    }
};

TEST_P(ShippedHelpText, IsWindows1252WithCrLfLineEnds)
{
    const QByteArray b = bytes();
    ASSERT_FALSE(b.isEmpty());
    EXPECT_TRUE(b.endsWith("\r\n"));
    // Every line feed must follow a carriage return, and every carriage return must precede a line
    // feed. Every other byte must be printable: at least 0x20 and not 0x7F.
    for (qsizetype i = 0; i < b.size(); ++i) {
        const auto c = static_cast<unsigned char>(b[i]);
        SCOPED_TRACE(i);
        if (c == '\n')
            EXPECT_TRUE(i > 0 && b[i - 1] == '\r') << "a bare line feed";
        else if (c == '\r')
            EXPECT_TRUE(i + 1 < b.size() && b[i + 1] == '\n') << "a bare carriage return";
        else
            EXPECT_TRUE(c >= 0x20 && c != 0x7F) << "control byte " << int(c);
        // Bytes that Windows-1252 leaves undefined.
        EXPECT_TRUE(c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D) << "byte " << int(c);
    }
    // A file saved as UTF-8 by mistake reads as "â€œ" and the like.
    const QString text = helpText::decode(b);
    // Both checks look for characters that appear when UTF-8 lead bytes are read one byte per
    // character.
    EXPECT_FALSE(text.contains(QStringLiteral("\u00E2\u20AC"))) << "UTF-8 read as Windows-1252";
    EXPECT_FALSE(text.contains(QChar(0x00C3))) << "UTF-8 read as Windows-1252";
}

INSTANTIATE_TEST_SUITE_P(Files, ShippedHelpText, ::testing::Values("rules.txt", "hwd.txt"));

TEST_F(HelpDialogTest, TheShippedAboutTextNamesVersionLicenceAndHomePage)
{
    // Points the fake at the data directory, so the dialog reads the files the program ships with.
    fake.files.dir = QStringLiteral(PAKTA_DATA_DIR);
    const auto help = open(View::About);
    const QString shown = text(*help);
    EXPECT_TRUE(shown.contains(QStringLiteral("Version " PAKTA_VERSION))) << "the program's version";
    EXPECT_TRUE(shown.contains(QStringLiteral("GPL-3.0-or-later")));
    // The home page is taken from HelpDialog::makerHomePage, so the About text and the link cannot
    // drift apart unnoticed.
    EXPECT_TRUE(shown.contains(HelpDialog::makerHomePage().toString()));
    EXPECT_TRUE(shown.contains(QStringLiteral("Wine")));
    button(*help, QStringLiteral("Rules"))->click();
    EXPECT_TRUE(text(*help).contains(QStringLiteral("“Dominoes do not total 12”")));
}

}  // namespace
}  // namespace pakta
