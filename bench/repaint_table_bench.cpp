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
//   BM_RepaintAidsTrickContract / AidsLayoutAllLaid Table Aids on, the human's turn: the sorted
//                                                   hand with cards dimmed, seat names at the
//                                                   trick, counts, the pointer, a notice
#include "bench/measured_window.h"
#include "ui/table_view.h"

#include <QAction>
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
    Window->CardTable().Captions.Game = mavo::MavoLayout;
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
    Window->CardTable().Captions = {mavo::Total, 2, "Sandra"};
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

// Table Aids on, the human to play with a press on a card it may not play behind it: the
// refusal's notice is on the table and every card it may not play is dimmed.
void SetUpAids() {
    PlaceTable(false, QSize(632, 430));
    QAction* aids = Window->findChild<QAction*>("miTableAids");
    if (!aids->isChecked())
        aids->trigger();
    mavo::MavoTable& table = Window->CardTable();
    table.AcceptClicks = true;
    table.ChoosePending = false;
    Window->RepaintTable();
    for (int slot = 0; slot < mavo::HandSize; ++slot) {
        const mavo::layout::Point centre = mavo::layout::HandSlotCentre(slot);
        if (!Window->IsLegalClick(centre.x, centre.y)) {
            Window->FormMouseDown(centre.x, centre.y);
            break;
        }
    }
}

void TearDownAids() {
    Window->findChild<QAction*>("miTableAids")->trigger();
    Window->CardTable().AcceptClicks = false;
}

void BM_RepaintAidsTrickContract(benchmark::State& state) {
    mavo::MavoTable& table = Window->CardTable();
    table.CurrentGame = mavo::Total;
    table.Laid.fill(false);
    FullHand(*Window);
    // Jack, Sandra and Ben have played; the human holds one heart, so seven cards are dimmed.
    table.Leader = 1;
    table.Trick = {8, 31, 15, mavo::NoCard};
    table.Seats[0].Cards = {0, 9, 18, 27, 12, 13, 22, 30};
    table.Captions = {mavo::Total, 2, "Sandra"};
    SetUpAids();
    for (auto _ : state)
        Window->RepaintTable();
    state.counters["images"] = 15;
    TearDownAids();
}
BENCHMARK(BM_RepaintAidsTrickContract);

void BM_RepaintAidsLayoutAllLaid(benchmark::State& state) {
    // The notice comes from a press on a card that cannot be laid beside the jacks alone;
    // then every card is laid, the most pictures the layout contract draws.
    SetUpLayoutAllLaid();
    Window->CardTable().Laid.fill(false);
    for (int suit = 0; suit < 4; ++suit)
        Window->CardTable().Laid[mavo::CardOf(suit, mavo::JackRank)] = true;
    SetUpAids();
    Window->CardTable().Laid.fill(true);
    for (auto _ : state)
        Window->RepaintTable();
    state.counters["images"] = 40;
    TearDownAids();
}
BENCHMARK(BM_RepaintAidsLayoutAllLaid);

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
