// SPDX-License-Identifier: GPL-3.0-or-later
// Bad files in place of each file the program reads (the help texts, the example picture, the
// applause): each is read soundly, without a message, and its window still opens and closes.
// A hang fails through the test's CTest timeout.
#include "BadFiles.h"

#include "pictures/PictureBook.h"
#include "support/FakeSystemServices.h"
#include "ui/ExampleViewer.h"
#include "ui/HelpDialog.h"
#include "ui/HelpText.h"
#include "ui/WinDialog.h"
#include "platform/QtSoundPlayer.h"

#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>
#include <QCoreApplication>
#include <QDeadlineTimer>

#include <sys/stat.h>

#include <vector>

namespace pakta {
namespace {

using namespace badfiles;

enum class Read { Rules, About, Picture, Applause };

const char* relativePath(Read file)
{
    switch (file) {
    case Read::Rules: return "rules.txt";
    case Read::About: return "hwd.txt";
    case Read::Picture: return "SOUND/example.gif";
    case Read::Applause: return "SOUND/APPLAUS.WAV";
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

class BadFile : public ::testing::TestWithParam<std::tuple<Read, int>> {
protected:
    BadFile()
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

    void checkApplause()
    {
        // The real sound player, as the program uses it, with its helper: a lying header once
        // crashed the audio library.
        ASSERT_TRUE(QFile::link(QStringLiteral(PAKTA_HELPER), dir.filePath(QLatin1String(QtSoundPlayer::kHelperName))));
        QtSoundPlayer sound(fake.files);
        const SystemServices services{fake.metrics, fake.random, fake.messages, sound, fake.urls, fake.files, fake.accessibility};
        PictureBook pictures;
        WinDialog win(pictures, services, nullptr);
        win.show();
        sound.play(path());  // a second applause replaces the first
        const QDeadlineTimer settle(300);
        while (!settle.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        win.okButton()->click();
        EXPECT_FALSE(win.isVisible()) << "OK closes the dialog";
    }

    testing::FakeSystemServices fake;
    QTemporaryDir dir;
};

TEST_P(BadFile, IsReadSoundlyWithoutAMessage)
{
    ASSERT_TRUE(dir.isValid());
    bad().make(path());
    if (IsSkipped() || HasFatalFailure())
        return;
    switch (file()) {
    case Read::Rules: checkHelp(HelpDialog::View::Rules); break;
    case Read::About: checkHelp(HelpDialog::View::About); break;
    case Read::Picture: checkViewer(); break;
    case Read::Applause: checkApplause(); break;
    }
    EXPECT_TRUE(fake.messages.shown.empty()) << "bad files are not reported";
}

INSTANTIATE_TEST_SUITE_P(
    InPlaceOfReadFiles, BadFile,
    ::testing::Combine(::testing::Values(Read::Rules, Read::About, Read::Picture, Read::Applause),
                       ::testing::Range(0, static_cast<int>(badnesses().size()))),
    [](const auto& info) {
        std::string file = relativePath(std::get<0>(info.param));
        for (char& c : file)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return file + "_" + badnesses().at(static_cast<std::size_t>(std::get<1>(info.param))).name;
    });

}  // namespace
}  // namespace pakta
