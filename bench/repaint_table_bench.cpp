// The cost of one full repaint of the table onto the retained surface. The worst case is
// the layout contract with every card laid and a full hand: 40 card pictures and a caption
// and a name; a trick contract draws 15 pictures and six texts.
#include "engine/random_source.h"
#include "ui/tfrm_mavo.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

TfrmMavo* Window = nullptr;

void FullHand(TfrmMavo& window) {
    window.Seats[0].Cards = {0, 9, 18, 27, 4, 13, 22, 31};
}

void BM_RepaintTableLayoutAllLaid(benchmark::State& state) {
    Window->CurrentGame = mavo::MavoLayout;
    Window->Laid.fill(true);
    FullHand(*Window);
    Window->GameCaption = "Current Game: Mavo";
    for (auto _ : state)
        Window->RepaintTable();
    state.counters["images"] = 40;
}
BENCHMARK(BM_RepaintTableLayoutAllLaid);

void BM_RepaintTableTrickContract(benchmark::State& state) {
    Window->CurrentGame = mavo::Total;
    Window->Laid.fill(false);
    FullHand(*Window);
    Window->Trick = {8, 31, 15, mavo::NoCard};
    Window->GameCaption = "Current Game: Total";
    Window->HandCaption = "Hand: Sandra";
    for (auto _ : state)
        Window->RepaintTable();
    state.counters["images"] = 15;
}
BENCHMARK(BM_RepaintTableTrickContract);

} // namespace

int main(int argc, char* argv[]) {
    // No display is needed to draw onto the surface.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    mavo::SeededRandom random(1);
    // The window keeps its records file in a directory of its own.
    const QTemporaryDir directory;
    TfrmMavo window(random, (directory.path() + QStringLiteral("/mavo")).toStdString());
    Window = &window;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
