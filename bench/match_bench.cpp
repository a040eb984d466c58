// Whole matches on the engine, from the New command to "Game Over !!!": the simulated
// human presses, the computer seats answer, and the host stays silent (no trace, no
// records file), so the figure is the engine's own.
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
