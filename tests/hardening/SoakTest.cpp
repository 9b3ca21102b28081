// Long play in one process: every window the board opens, opened and closed a thousand
// times, and a thousand games won. Memory in use must come back to where it stood after
// the first round: a leak of even a few kilobytes a round would show as megabytes.
#include "forms/Controls.h"
#include "game/frm_brd.h"
#include "game/frm_win.h"
#include "support/Deals.h"
#include "support/FakeServices.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <malloc.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <fstream>

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer's allocator interface, whose header gcc does not install.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace pakta {
namespace {

using testing::FakeServices;

constexpr int kRounds = 1000;
constexpr double kMarginMiB = 5.0;

struct Memory {
    double heapMiB;  // bytes the program holds on the heap
    double rssMiB;   // pages resident in memory
};

Memory MemoryInUse()
{
    constexpr double kMiB = 1024.0 * 1024.0;
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    const double rss = static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / kMiB;
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's allocator keeps freed blocks in quarantine, so resident pages grow
    // regardless; it counts what is really held.
    return {static_cast<double>(__sanitizer_get_current_allocated_bytes()) / kMiB, rss};
#else
    const struct mallinfo2 info = ::mallinfo2();
    return {static_cast<double>(info.uordblks + info.hblkhd) / kMiB, rss};
#endif
}

// Closes whatever window the board has opened as soon as its modal loop runs, the way a
// player would: with its close box, or the win dialog with its OK button.
void CloseWhenOpen(const frm_brd* board)
{
    QTimer::singleShot(0, [board] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* form = qobject_cast<Form*>(w);
            if (form == nullptr || form == board || !form->isVisible())
                continue;
            if (auto* win = qobject_cast<frm_win*>(form))
                win->ButtonControl(QStringLiteral("btn_OK"))->click();
            else
                form->close();
        }
    });
}

class Soak : public ::testing::Test {
protected:
    Soak()
    {
        // The shipped texts, picture and applause, so that every window reads real files.
        fake.files.dir = QStringLiteral(PAKTA_DATA_DIR);
        fake.sound.onPlay = [this] { CloseWhenOpen(board.get()); };
        board = LoadForm<frm_brd>(game);
        board->Show();
    }

    void WinAGame()
    {
        fake.random.SetValues(testing::DrawsForDeal(testing::StraightWinDeal()));
        board->mnu_new_Click();
        for (const auto& [a, b] : testing::StraightWinClicks()) {
            board->img_brdarray_Click(static_cast<std::int16_t>(a));
            board->img_brdarray_Click(static_cast<std::int16_t>(b));
        }
    }

    void Round()
    {
        CloseWhenOpen(board.get());
        board->mnu_rules_Click();
        CloseWhenOpen(board.get());
        board->mnu_about_Click();
        CloseWhenOpen(board.get());
        board->mnu_example_Click();
        const auto win = LoadForm<frm_win>();
        win->ShowModal();  // closed by the applause hook
        const auto playedBefore = fake.sound.played.size();
        WinAGame();
        ASSERT_EQ(fake.sound.played.size(), playedBefore + 1) << "the game was won";
        // The fakes' own records grow with every round; the program's memory is what counts.
        fake.sound.played.clear();
        fake.accessibility.told.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    FakeServices fake;
    GameModule game;
    std::unique_ptr<frm_brd> board;
};

TEST_F(Soak, AThousandRoundsOfEveryWindowAndAGameHoldNoMoreMemory)
{
    Round();
    Round();  // the second round still warms caches of fonts and pictures
    ASSERT_FALSE(HasFatalFailure());
    const Memory start = MemoryInUse();
    for (int round = 2; round < kRounds && !HasFatalFailure(); ++round)
        Round();
    const Memory end = MemoryInUse();
    std::printf("memory after round 2: heap %.2f MiB, resident %.2f MiB; after round %d: heap %.2f MiB, resident "
                "%.2f MiB\n",
                start.heapMiB, start.rssMiB, kRounds, end.heapMiB, end.rssMiB);
    RecordProperty("heap_start_mib", std::to_string(start.heapMiB));
    RecordProperty("heap_end_mib", std::to_string(end.heapMiB));
    RecordProperty("rss_start_mib", std::to_string(start.rssMiB));
    RecordProperty("rss_end_mib", std::to_string(end.rssMiB));
    // Held heap memory is the measure: resident pages also follow the allocator's
    // fragmentation and, sanitized, its quarantine, so they are only reported.
    EXPECT_LT(end.heapMiB - start.heapMiB, kMarginMiB);
    EXPECT_TRUE(fake.dialogs.shown.empty()) << "no pair was refused";
}

}  // namespace
}  // namespace pakta
