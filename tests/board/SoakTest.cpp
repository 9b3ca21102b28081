// SPDX-License-Identifier: GPL-3.0-or-later
// Long play in one process: every window the board opens, opened and closed a thousand times,
// and a thousand games won. Memory in use must come back to where it stood after the first
// rounds: a leak of even a few kilobytes a round would show as megabytes.
#include "BoardWindowFixture.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>

#include <malloc.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <fstream>

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer's allocator interface, whose header gcc does not install.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace pakta::testing {
namespace {

constexpr int kRounds = 1000;
constexpr double kMarginMiB = 5.0;

struct Memory {
    double heapMiB;  // bytes the program holds on the heap
    double rssMiB;   // pages resident in memory
};

Memory memoryInUse()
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

// Closes the modal window the board has opened as soon as its loop runs, as a player would:
// the win dialog with its OK button, any other with its close box.
void closeWhenOpen()
{
    QTimer::singleShot(0, [] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* win = qobject_cast<WinDialog*>(modal))
            win->okButton()->click();
        else if (modal)
            modal->close();
    });
}

class Soak : public BoardWindowFixture {
protected:
    Soak()
    {
        // The shipped texts, picture and applause, so that every window reads real files.
        fake.files.dir = QStringLiteral(PAKTA_DATA_DIR);
        board->show();
    }

    void choose(const QString& caption)
    {
        for (QAction* top : board->menuBar()->actions()) {
            for (QAction* entry : top->menu()->actions()) {
                if (entry->text() == caption) {
                    // The entry's command runs once the trigger has returned, and the window
                    // closes once its loop runs.
                    entry->trigger();
                    closeWhenOpen();
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
                    return;
                }
            }
        }
        FAIL() << "no menu entry " << caption.toStdString();
    }

    void winAGame()
    {
        fake.random.setDraws(drawsForDeal(straightWinDeal()));
        board->newGame();
        for (const auto& [a, b] : straightWinClicks())
            pair(a, b);
    }

    void round()
    {
        ASSERT_NO_FATAL_FAILURE(choose(QStringLiteral("&Rules")));
        ASSERT_NO_FATAL_FAILURE(choose(QStringLiteral("&About...")));
        ASSERT_NO_FATAL_FAILURE(choose(QStringLiteral("&Example")));
        ASSERT_EQ(QApplication::activeModalWidget(), nullptr);
        const int winsBefore = winDialogs;
        winAGame();
        ASSERT_EQ(winDialogs, winsBefore + 1) << "the game was won";
        // The fakes' own records grow with every round; the program's memory is what counts.
        fake.sound.played.clear();
        fake.accessibility.told.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(Soak, AThousandRoundsOfEveryWindowAndAGameHoldNoMoreMemory)
{
    round();
    round();  // the second round still warms caches of fonts and pictures
    ASSERT_FALSE(HasFatalFailure());
    const Memory start = memoryInUse();
    for (int r = 2; r < kRounds && !HasFatalFailure(); ++r)
        round();
    const Memory end = memoryInUse();
    std::printf("memory after round 2: heap %.2f MiB, resident %.2f MiB; after round %d: heap %.2f MiB, resident "
                "%.2f MiB\n",
                start.heapMiB, start.rssMiB, kRounds, end.heapMiB, end.rssMiB);
    RecordProperty("heap_start_mib", std::to_string(start.heapMiB));
    RecordProperty("heap_end_mib", std::to_string(end.heapMiB));
    // Held heap memory is the measure: resident pages also follow the allocator's fragmentation
    // and, sanitized, its quarantine, so they are only reported.
    EXPECT_LT(end.heapMiB - start.heapMiB, kMarginMiB);
    EXPECT_TRUE(fake.messages.shown.empty()) << "no pair was refused";
}

}  // namespace
}  // namespace pakta::testing
