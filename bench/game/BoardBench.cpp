// How long New Game and single clicks take on the real board window, headless.
#include "forms/DialogFont.h"
#include "game/frm_brd.h"
#include "platform/QtServices.h"
#include "support/Deals.h"
#include "support/FakeServices.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace pakta {
namespace {

using testing::FakeServices;

struct Fixture {
    FakeServices fake;
    GameModule game;
    std::unique_ptr<frm_brd> board = LoadForm<frm_brd>(game);
    void Deal() { fake.random.SetValues(testing::DrawsForDeal(testing::StraightWinDeal())); board->mnu_new_Click(); }
};

void NewGame(benchmark::State& state)
{
    Fixture f;
    ClockRandom random;  // the real shuffle and reseed
    ScopedServices realRandom(Services{.random = &random});
    for (auto _ : state)
        f.board->mnu_new_Click();
}
BENCHMARK(NewGame);

void ClickSelectAndCancel(benchmark::State& state)
{
    Fixture f;
    f.Deal();
    for (auto _ : state) {
        f.board->img_brdarray_Click(21);  // select
        f.board->img_brdarray_Click(21);  // cancel
    }
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(ClickSelectAndCancel);

void ClickPairAndMove(benchmark::State& state)
{
    // The first fourteen steps of the straight win: pairs and one move, then a fresh deal
    // outside the timing.
    Fixture f;
    const auto clicks = testing::StraightWinClicks();
    for (auto _ : state) {
        state.PauseTiming();
        f.Deal();
        state.ResumeTiming();
        for (std::size_t i = 0; i + 1 < clicks.size(); ++i) {
            f.board->img_brdarray_Click(static_cast<std::int16_t>(clicks[i].first));
            f.board->img_brdarray_Click(static_cast<std::int16_t>(clicks[i].second));
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(2 * (clicks.size() - 1)) * state.iterations());
}
BENCHMARK(ClickPairAndMove);

}  // namespace
}  // namespace pakta

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    pakta::InstallDialogFont();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
