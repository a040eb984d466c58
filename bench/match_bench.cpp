// Whole matches on the engine, from the New command to "Game Over !!!": the simulated
// human presses, the computer seats answer, and the host stays silent (no trace, no
// records file), so the figure is the engine's own.
#include "bench/silent_table.h"
#include "tools/sim/match_observer.h"
#include "tools/sim/simulation.h"

#include <benchmark/benchmark.h>

namespace {

void BM_WholeMatch(benchmark::State& state) {
    mavo::sim::MatchObserver silent;
    mavo::sim::SimulationSettings settings;
    settings.seed = 1;
    mavo::sim::Simulation simulation(settings, silent);
    for (auto _ : state)
        simulation.PlayMatch();
    state.SetItemsProcessed(state.iterations());
    state.counters["tricks/match"] = benchmark::Counter(
        static_cast<double>(simulation.TricksPlayed()) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_WholeMatch)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

// The engine's own cost: a silent host, and a human who always presses a legal card (the
// first one, as the computer seats play), so every press plays. Choosers pick at random.
void BM_WholeMatchLegalPresses(benchmark::State& state) {
    mavo::bench::SilentHost host;
    mavo::SeededRandom random(1);
    mavo::MavoTable table(host, random);
    host.table = &table;
    for (auto _ : state)
        mavo::bench::PlayMatchPressingFirstLegal(table);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WholeMatchLegalPresses)->Unit(benchmark::kMicrosecond);

} // namespace
