// Whole matches on the engine, from the New command to its last contract.
//
//   BM_WholeMatch              as mavo-sim plays it: the simulated human's presses (not
//                              all of them legal), the trace's host with nobody listening
//   BM_WholeMatchLegalPresses  the table's runner, which shows every event through its
//                              host (a silent one), and a human pressing a legal card
//   BM_WholeMatchSilent        the match on its own: the silent runner, every seat's
//                              player asked, no events made, nothing shown
//
// In all three the seats play the Classic first fit and choose at random, so the last two
// play the same matches.
#include "bench/silent_table.h"
#include "engine/match/silent_runner.h"
#include "engine/players/classic_player.h"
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

void BM_WholeMatchSilent(benchmark::State& state) {
    mavo::SeededRandom random(1);
    mavo::Match match(random);
    mavo::ClassicPlayer classic(random);
    mavo::SilentRunner runner(match);
    for (int seat = 0; seat < mavo::SeatCount; ++seat)
        runner.SetPlayer(seat, &classic);
    for (auto _ : state)
        runner.PlayMatch();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WholeMatchSilent)->Unit(benchmark::kMicrosecond);

} // namespace
