// How long the Watch window's Analyse takes for one whole match on one core: a match of 32
// contracts played on the engine and written as the game writes it, read back, and every
// one of the player's decisions weighed by the Strong level's search (the analysis's own
// budget), on this one thread. Prints the CPU time of each run, the decisions weighed and
// the costly ones found.
//
//   taskset -c 0 match_analysis_bench [SEED] [RUNS]
#include "history/history_database.h"
#include "history/match_analysis.h"
#include "support/played_match.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const std::uint64_t seed = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 7;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 3;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("history.sqlite"));
    const mavo::history::HistoryDatabase history(path);
    const mavo::fixture::PlayedMatch played =
        mavo::fixture::PlayIntoHistory(history, seed, mavo::ContractsPerMatch);
    const std::optional<mavo::history::StoredMatch> match =
        mavo::history::LoadMatch(history, played.id);
    if (!match) {
        std::fprintf(stderr, "the match was not written\n");
        return 1;
    }
    double worst = 0.0;
    for (int run = 0; run < runs; ++run) {
        int weighed = 0;
        double lost = 0.0;
        int costly = 0;
        const double start = ThreadCpuSeconds();
        const QString problem =
            mavo::history::AnalyseMatch(*match, {}, mavo::history::AnalysisBudget(),
                                        [&](const mavo::history::DecisionCost& cost, int, int) {
                                            ++weighed;
                                            if (cost.Cost() > mavo::history::CostlyDecisionPoints) {
                                                ++costly;
                                                lost += cost.Cost();
                                            }
                                        });
        const double seconds = ThreadCpuSeconds() - start;
        worst = std::max(worst, seconds);
        if (!problem.isEmpty()) {
            std::fprintf(stderr, "%s\n", problem.toStdString().c_str());
            return 1;
        }
        std::printf("run %d: %.2f s CPU, %d decisions weighed, %d costly (%.0f points)\n", run + 1,
                    seconds, weighed, costly, lost);
    }
    std::printf("worst of %d runs: %.2f s CPU for one whole match\n", runs, worst);
    return 0;
}
