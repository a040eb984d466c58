// How long the Strong level takes to decide, measured in the thread's own CPU time so
// that other work on the machine does not count: whole matches with Strong seats among
// Classic ones, every decision timed, then the mean, median, 99th percentile and worst
// of each kind of decision.
//
//   strong_decision_bench [MATCHES] [SEED]      (defaults: 200 matches, seed 1)
#include "bench/latency_summary.h"
#include "bench/silent_table.h"
#include "engine/players/strong_player.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The Strong player with a stopwatch on each decision.
class TimedStrong : public mavo::ComputerPlayer {
public:
    std::vector<double> trick, lay, contract;

    int TrickCard(const mavo::SeatView& view) override {
        return Timed(trick, [&] { return strong_.TrickCard(view); });
    }
    int LayoutCard(const mavo::SeatView& view) override {
        return Timed(lay, [&] { return strong_.LayoutCard(view); });
    }
    int Contract(const mavo::SeatView& view) override {
        return Timed(contract, [&] { return strong_.Contract(view); });
    }

private:
    template <typename Decide> int Timed(std::vector<double>& times, Decide decide) {
        const double start = ThreadMilliseconds();
        const int decision = decide();
        times.push_back(ThreadMilliseconds() - start);
        return decision;
    }

    mavo::players::StrongPlayer strong_;
};

void Report(const char* kind, const std::vector<double>& times) {
    if (times.empty())
        return;
    const auto summary = mavo::bench::Summarise(times);
    std::printf("%-9s %8zu decisions  mean %7.3f ms  median %7.3f ms  p99 %7.3f ms  max %7.3f ms\n",
                kind, summary.count, summary.mean, summary.median, summary.p99, summary.max);
}

} // namespace

int main(int argc, char** argv) {
    const int matches = argc > 1 ? std::atoi(argv[1]) : 200;
    const auto seed = static_cast<std::uint32_t>(argc > 2 ? std::atoi(argv[2]) : 1);
    mavo::bench::SilentHost host;
    mavo::SeededRandom random(seed);
    mavo::MavoTable table(host, random);
    host.table = &table;
    TimedStrong timed;
    table.SetComputerPlayer(1, &timed);
    table.SetComputerPlayer(3, &timed);
    // The human seat plays the Classic first fit by presses on its first legal card.
    for (int match = 0; match < matches; ++match)
        mavo::bench::PlayMatchPressingFirstLegal(table);

    std::vector<double> all = timed.trick;
    all.insert(all.end(), timed.lay.begin(), timed.lay.end());
    all.insert(all.end(), timed.contract.begin(), timed.contract.end());
    std::printf("Strong at seats 1 and 3 among Classic seats, %d matches, seed %u\n", matches,
                seed);
    Report("trick", timed.trick);
    Report("layout", timed.lay);
    Report("contract", timed.contract);
    Report("all", all);
    return 0;
}
