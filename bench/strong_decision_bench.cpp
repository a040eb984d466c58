// How long a level takes to decide, measured in the thread's own CPU time so that other
// work on the machine does not count: whole matches with two seats of the level among
// Classic ones, every decision timed, then the mean, median, 99th percentile and worst
// of each kind of decision.
//
//   strong_decision_bench [MATCHES] [SEED] [KIND]   (defaults: 200 matches, seed 1, strong)
//
// KIND is any kind of mavo-sim's --players (casual, strong, expert...); the Expert level
// reads MAVO_EXPERT_BUDGET as it does at the table.
#include "bench/latency_summary.h"
#include "engine/match/silent_runner.h"
#include "engine/players/classic_player.h"
#include "engine/players/player_kinds.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// A player with a stopwatch on each decision.
class TimedPlayer : public mavo::ComputerPlayer {
public:
    explicit TimedPlayer(std::unique_ptr<mavo::ComputerPlayer> player)
        : player_(std::move(player)) {}

    std::vector<double> trick, lay, contract;

    int TrickCard(const mavo::SeatView& view) override {
        return Timed(trick, [&] { return player_->TrickCard(view); });
    }
    int LayoutCard(const mavo::SeatView& view) override {
        return Timed(lay, [&] { return player_->LayoutCard(view); });
    }
    int Contract(const mavo::SeatView& view) override {
        return Timed(contract, [&] { return player_->Contract(view); });
    }

private:
    template <typename Decide> int Timed(std::vector<double>& times, Decide decide) {
        const double start = ThreadMilliseconds();
        const int decision = decide();
        times.push_back(ThreadMilliseconds() - start);
        return decision;
    }

    std::unique_ptr<mavo::ComputerPlayer> player_;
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
    const char* kindName = argc > 3 ? argv[3] : "strong";
    const mavo::players::PlayerKind* kind = mavo::players::FindPlayerKind(kindName);
    if (kind == nullptr) {
        std::fprintf(stderr, "strong_decision_bench: no player kind '%s'\n", kindName);
        return 2;
    }
    mavo::SeededRandom random(seed);
    mavo::Match table(random);
    mavo::ClassicPlayer classic(random);
    TimedPlayer timed(kind->make({random, seed}));
    mavo::SilentRunner runner(table);
    runner.SetPlayer(0, &classic);
    runner.SetPlayer(1, &timed);
    runner.SetPlayer(2, &classic);
    runner.SetPlayer(3, &timed);
    for (int match = 0; match < matches; ++match)
        runner.PlayMatch();

    std::vector<double> all = timed.trick;
    all.insert(all.end(), timed.lay.begin(), timed.lay.end());
    all.insert(all.end(), timed.contract.begin(), timed.contract.end());
    std::printf("%s at seats 1 and 3 among Classic seats, %d matches, seed %u\n", kindName, matches,
                seed);
    Report("trick", timed.trick);
    Report("layout", timed.lay);
    Report("contract", timed.contract);
    Report("all", all);
    return 0;
}
