// Bad files in place of each of the four files the program reads: each is read soundly,
// without a message, and its window still opens and closes. A hang fails through the
// test's CTest timeout.
#include "BadFiles.h"

#include "example/ScrollerForm.h"
#include "forms/Controls.h"
#include "game/frm_win.h"
#include "help/frm_help.h"
#include "platform/QtServices.h"
#include "support/FakeServices.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <random>

namespace pakta {
namespace {

using testing::FakeServices;
using namespace badfiles;

enum class Shipped { Rules, About, Picture, Applause };

const char* RelativePath(Shipped file)
{
    switch (file) {
    case Shipped::Rules: return "rules.txt";
    case Shipped::About: return "hwd.txt";
    case Shipped::Picture: return "SOUND/example.gif";
    case Shipped::Applause: return "SOUND/APPLAUS.WAV";
    }
    return "";
}

class BadFile : public ::testing::TestWithParam<std::tuple<Shipped, int>> {
protected:
    BadFile()
    {
        fake.files.dir = dir.path();
        QDir(dir.path()).mkdir(QStringLiteral("SOUND"));
    }

    Shipped File() const { return std::get<0>(GetParam()); }
    const Badness& Bad() const { return kBadnesses[std::get<1>(GetParam())]; }
    QString Path() const { return dir.filePath(QString::fromLatin1(RelativePath(File()))); }

    // What the help window should show: the file's text up to the cap, or nothing when
    // it cannot be read as a file.
    QString ExpectedHelpText() const
    {
        QFile f(Path());
        if (!QFileInfo(Path()).isFile() || !f.open(QIODevice::ReadOnly))
            return {};
        return frm_help::DecodeHelpBytes(f.read(frm_help::kMaxHelpFileBytes));
    }

    void CheckHelp(std::int16_t aboutMode)
    {
        const QString expected = ExpectedHelpText();
        const bool cut = QFileInfo(Path()).size() > frm_help::kMaxHelpFileBytes;
        GameModule game;
        game.AboutMode = aboutMode;
        const auto help = LoadForm<frm_help>(game);
        help->Show();
        // Raw: reading back as plain text would turn no-break spaces into spaces.
        const QString shown = help->TextBoxControl(QStringLiteral("txt_help"))->document()->toRawText();
        if (cut) {
            EXPECT_TRUE(WithoutLineEnds(shown).startsWith(WithoutLineEnds(expected)));
            EXPECT_TRUE(shown.contains(QStringLiteral("left out")));
        } else {
            EXPECT_EQ(WithoutLineEnds(shown), WithoutLineEnds(expected));
        }
        help->ButtonArray(QStringLiteral("btn_help"))(4)->click();
        EXPECT_TRUE(help->IsUnloaded()) << "OK closes the window";
    }

    void CheckViewer()
    {
        const QPixmap loaded = ScrollerForm::LoadExamplePicture(Path());
        if (!Bad().picture) {
            EXPECT_TRUE(loaded.isNull()) << "nothing here is a picture";
        }
        const auto viewer = LoadForm<ScrollerForm>();
        viewer->Show();
        const PictureBox* inner = viewer->PictureBoxControl(QStringLiteral("picInner"));
        const VScrollBar* bar = viewer->ScrollBarControl(QStringLiteral("vbarScroller"));
        if (loaded.isNull()) {
            EXPECT_EQ(inner->size(), QSize(0, 0)) << "an empty frame";
            EXPECT_FALSE(bar->isVisibleTo(viewer.get())) << "nothing to scroll";
        } else {
            EXPECT_EQ(inner->size(), loaded.size());
            EXPECT_EQ(bar->isVisibleTo(viewer.get()), loaded.height() > 312);
            if (loaded.height() == 40000) {
                EXPECT_EQ(bar->Max(), -32768) << "scrolls as far as the 16-bit range reaches";
            }
        }
        viewer->close();
        EXPECT_TRUE(viewer->IsUnloaded());
    }

    void CheckApplause()
    {
        // The real sound service, as the program uses it; its loading runs on Qt's own threads.
        QtSound sound;
        const ScopedServices realSound(Services{.sound = &sound});
        const auto win = LoadForm<frm_win>();
        win->Show();
        sound.PlayAsync(Path());  // a second applause replaces the first
        const QDeadlineTimer settle(300);
        while (!settle.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        win->ButtonControl(QStringLiteral("btn_OK"))->click();
        EXPECT_TRUE(win->IsUnloaded());
    }

    FakeServices fake;
    QTemporaryDir dir;
};

TEST_P(BadFile, IsReadSoundlyWithoutAMessage)
{
    ASSERT_TRUE(dir.isValid());
    Bad().make(Path());
    if (IsSkipped() || HasFatalFailure())
        return;
    switch (File()) {
    case Shipped::Rules: CheckHelp(0); break;
    case Shipped::About: CheckHelp(1); break;
    case Shipped::Picture: CheckViewer(); break;
    case Shipped::Applause: CheckApplause(); break;
    }
    EXPECT_TRUE(fake.dialogs.shown.empty()) << "bad files are not reported";
}

INSTANTIATE_TEST_SUITE_P(
    InPlaceOfShippedFiles, BadFile,
    ::testing::Combine(::testing::Values(Shipped::Rules, Shipped::About, Shipped::Picture, Shipped::Applause),
                       ::testing::Range(0, static_cast<int>(std::size(kBadnesses)))),
    [](const auto& info) {
        std::string file = RelativePath(std::get<0>(info.param));
        for (char& c : file)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return file + "_" + kBadnesses[std::get<1>(info.param)].name;
    });

}  // namespace
}  // namespace pakta
