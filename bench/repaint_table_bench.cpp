// The cost of one full repaint of the table onto the retained surface. The worst case is
// the layout contract with every card laid and a full hand: 40 card pictures and a caption
// and a name; a trick contract draws 15 pictures and six texts. Run with QT_SCALE_FACTOR=2
// (or 1.5) for the figures of a high-density screen.
//
//   BM_RepaintTableLayoutAllLaid / TrickContract   the table at its place, as it opens
//   BM_RepaintTableScaledTo1920x1080                Scale Table to Window on, the table area
//                                                   1920 x 1080 logical pixels
//   BM_FirstRepaintAfterSizeChange                  the same, the area changed between
//                                                   1920 x 1080 and 1600 x 900 before each
//                                                   repaint: every card drawn anew
#include "bench/measured_window.h"
#include "ui/table_view.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

TfrmMavo* Window = nullptr;

void FullHand(TfrmMavo& window) {
    window.CardTable().Seats[0].Cards = {0, 9, 18, 27, 4, 13, 22, 31};
}

void SetUpLayoutAllLaid() {
    Window->CardTable().CurrentGame = mavo::MavoLayout;
    Window->CardTable().Laid.fill(true);
    FullHand(*Window);
    Window->CardTable().GameCaption = "Current Game: Mavo";
}

// Scale Table to Window on or off, the table widget this large.
void PlaceTable(bool scaled, QSize table) {
    Window->Table()->SetScaleToWindow(scaled);
    Window->resize(Window->size() + table - Window->Table()->size());
    QApplication::processEvents();
}

void BM_RepaintTableLayoutAllLaid(benchmark::State& state) {
    PlaceTable(false, QSize(632, 430));
    SetUpLayoutAllLaid();
    for (auto _ : state)
        Window->RepaintTable();
    state.counters["images"] = 40;
}
BENCHMARK(BM_RepaintTableLayoutAllLaid);

void BM_RepaintTableTrickContract(benchmark::State& state) {
    PlaceTable(false, QSize(632, 430));
    Window->CardTable().CurrentGame = mavo::Total;
    Window->CardTable().Laid.fill(false);
    FullHand(*Window);
    Window->CardTable().Trick = {8, 31, 15, mavo::NoCard};
    Window->CardTable().GameCaption = "Current Game: Total";
    Window->CardTable().HandCaption = "Hand: Sandra";
    for (auto _ : state)
        Window->RepaintTable();
    state.counters["images"] = 15;
}
BENCHMARK(BM_RepaintTableTrickContract);

void BM_RepaintTableScaledTo1920x1080(benchmark::State& state) {
    PlaceTable(true, QSize(1920, 1080));
    SetUpLayoutAllLaid();
    Window->RepaintTable(); // the pictures for this size
    for (auto _ : state)
        Window->RepaintTable();
    state.counters["images"] = 40;
    state.counters["scale"] = Window->Viewport().Scale();
    PlaceTable(false, QSize(632, 430));
}
BENCHMARK(BM_RepaintTableScaledTo1920x1080);

void BM_FirstRepaintAfterSizeChange(benchmark::State& state) {
    SetUpLayoutAllLaid();
    bool large = false;
    for (auto _ : state) {
        state.PauseTiming();
        large = !large;
        PlaceTable(true, large ? QSize(1920, 1080) : QSize(1600, 900));
        state.ResumeTiming();
        Window->RepaintTable();
    }
    state.counters["images"] = 40;
    PlaceTable(false, QSize(632, 430));
}
BENCHMARK(BM_FirstRepaintAfterSizeChange)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[]) {
    const MeasuringEnvironment environment;
    QApplication application(argc, argv);
    MeasuredWindow measured;
    Window = &measured.window;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
