// SPDX-License-Identifier: GPL-3.0-or-later
// How long New Game and single clicks take on the board window, headless.
#include "pictures/PictureBook.h"
#include "platform/ClockRandom.h"
#include "support/FakeSystemServices.h"
#include "support/TestDeals.h"
#include "ui/BoardWindow.h"
#include "ui/DialogFont.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace pakta {
namespace {

struct Fixture {
    testing::FakeSystemServices fake;
    PictureBook pictures;
    std::unique_ptr<BoardWindow> board = std::make_unique<BoardWindow>(pictures, fake.services);
    void deal()
    {
        fake.random.setDraws(testing::drawsForDeal(testing::straightWinDeal()));
        board->newGame();
    }
};

void newGame(benchmark::State& state)
{
    ClockRandom random;  // the real shuffle and reseed
    testing::FakeSystemServices fake;
    SystemServices services{fake.metrics, random, fake.messages, fake.sound, fake.urls, fake.files, fake.accessibility};
    PictureBook pictures;
    BoardWindow board(pictures, services);
    for (auto _ : state)
        board.newGame();
}
BENCHMARK(newGame);

void clickSelectAndCancel(benchmark::State& state)
{
    Fixture f;
    f.deal();
    for (auto _ : state) {
        f.board->clickSlot(21);  // select
        f.board->clickSlot(21);  // cancel
    }
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(clickSelectAndCancel);

void clickPairAndMove(benchmark::State& state)
{
    // The first fourteen steps of the straight win: pairs and one move, then a fresh deal
    // outside the timing.
    Fixture f;
    const auto clicks = testing::straightWinClicks();
    for (auto _ : state) {
        state.PauseTiming();
        f.deal();
        state.ResumeTiming();
        for (std::size_t i = 0; i + 1 < clicks.size(); ++i) {
            f.board->clickSlot(clicks[i].first);
            f.board->clickSlot(clicks[i].second);
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(2 * (clicks.size() - 1)) * state.iterations());
}
BENCHMARK(clickPairAndMove);

}  // namespace
}  // namespace pakta

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    pakta::installDialogFont();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
