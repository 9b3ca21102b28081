// SPDX-License-Identifier: GPL-3.0-or-later
// Bad files in place of the help texts and the example picture: each is read soundly, without a
// message, and its dialog still opens and closes. A hang fails through the test's CTest timeout.
#include "BadFiles.h"

#include "pictures/PictureBook.h"
#include "support/FakeSystemServices.h"
#include "ui/ExampleViewer.h"
#include "ui/HelpDialog.h"
#include "ui/HelpText.h"

#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>

#include <sys/stat.h>

#include <vector>

namespace pakta {
namespace {

using namespace badfiles;

enum class Read { Rules, About, Picture };

const char* relativePath(Read file)
{
    switch (file) {
    case Read::Rules: return "rules.txt";
    case Read::About: return "hwd.txt";
    case Read::Picture: return "SOUND/example.gif";
    }
    return "";
}

// The shared bad files, and a named pipe with no writer, which blocks a plain open for ever.
std::vector<Badness> badnesses()
{
    std::vector<Badness> all(std::begin(kBadnesses), std::end(kBadnesses));
    all.push_back({"pipe", [](const QString& path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path), 0600), 0); }});
    return all;
}

class DialogBadFile : public ::testing::TestWithParam<std::tuple<Read, int>> {
protected:
    DialogBadFile()
    {
        fake.files.dir = dir.path();
        QDir(dir.path()).mkdir(QStringLiteral("SOUND"));
    }

    Read file() const { return std::get<0>(GetParam()); }
    Badness bad() const { return badnesses().at(static_cast<std::size_t>(std::get<1>(GetParam()))); }
    QString path() const { return dir.filePath(QString::fromLatin1(relativePath(file()))); }

    // What the help dialog should show: the file's text up to the cap, or nothing when it
    // cannot be read as a regular file.
    QString expectedHelpText() const
    {
        QFile f(path());
        if (!QFileInfo(path()).isFile() || !f.open(QIODevice::ReadOnly))
            return {};
        return helpText::decode(f.read(helpText::maxFileBytes));
    }

    void checkHelp(HelpDialog::View view)
    {
        const QString expected = expectedHelpText();
        const bool cut = QFileInfo(path()).isFile() && QFileInfo(path()).size() > helpText::maxFileBytes;
        PictureBook pictures;
        HelpDialog help(view, pictures, fake.services, nullptr);
        help.show();
        // Raw: reading back as plain text would turn no-break spaces into spaces.
        const QString shown = help.findChild<QPlainTextEdit*>()->document()->toRawText();
        if (cut) {
            EXPECT_TRUE(WithoutLineEnds(shown).startsWith(WithoutLineEnds(expected)));
            EXPECT_TRUE(shown.contains(QStringLiteral("left out")));
        } else {
            EXPECT_EQ(WithoutLineEnds(shown), WithoutLineEnds(expected));
        }
        for (QPushButton* button : help.findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("OK"))
                button->click();
        }
        EXPECT_FALSE(help.isVisible()) << "OK closes the dialog";
    }

    void checkViewer()
    {
        const QImage loaded = ExampleViewer::loadPicture(path());
        if (!bad().picture) {
            EXPECT_TRUE(loaded.isNull()) << "nothing here is a picture";
        }
        ExampleViewer viewer(fake.services, nullptr);
        viewer.show();
        if (loaded.isNull()) {
            EXPECT_EQ(viewer.picture()->size(), QSize(0, 0)) << "an empty frame";
            EXPECT_FALSE(viewer.scrollBar()->isVisible()) << "nothing to scroll";
        } else {
            EXPECT_EQ(viewer.picture()->size(), loaded.size());
            EXPECT_EQ(viewer.scrollBar()->isVisible(), loaded.height() > 312);
            if (loaded.height() == 40000) {
                viewer.scrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
                EXPECT_EQ(viewer.picture()->y(), -32768) << "scrolls as far as the classic range reaches";
            }
        }
        viewer.close();
        EXPECT_FALSE(viewer.isVisible());
    }

    testing::FakeSystemServices fake;
    QTemporaryDir dir;
};

TEST_P(DialogBadFile, IsReadSoundlyWithoutAMessage)
{
    ASSERT_TRUE(dir.isValid());
    bad().make(path());
    if (IsSkipped() || HasFatalFailure())
        return;
    switch (file()) {
    case Read::Rules: checkHelp(HelpDialog::View::Rules); break;
    case Read::About: checkHelp(HelpDialog::View::About); break;
    case Read::Picture: checkViewer(); break;
    }
    EXPECT_TRUE(fake.messages.shown.empty()) << "bad files are not reported";
}

INSTANTIATE_TEST_SUITE_P(
    InPlaceOfReadFiles, DialogBadFile,
    ::testing::Combine(::testing::Values(Read::Rules, Read::About, Read::Picture),
                       ::testing::Range(0, static_cast<int>(badnesses().size()))),
    [](const auto& info) {
        std::string file = relativePath(std::get<0>(info.param));
        for (char& c : file)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return file + "_" + badnesses().at(static_cast<std::size_t>(std::get<1>(info.param))).name;
    });

}  // namespace
}  // namespace pakta
