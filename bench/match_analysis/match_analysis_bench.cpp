// How long the Watch window's Analyse takes for one whole match, and whether the window
// keeps answering meanwhile. A match of 32 contracts is played on the engine and written
// as the game writes it. First every one of the player's decisions is weighed by the
// Strong level's search (the analysis's own budget) on this one thread: the CPU time of
// each run. Then the Watch window analyses the same match in a history of its own while
// this thread steps it (Right, the table drawn) as fast as it can: the analysis's wall
// time, and each step's time while it runs. Pin it to one core so that the analysis and
// the window share it:
//
//   QT_QPA_PLATFORM=offscreen taskset -c 0 match_analysis_bench [SEED] [RUNS]
#include "history/history_database.h"
#include "history/match_analysis.h"
#include "support/played_match.h"
#include "ui/card_images.h"
#include "ui/watch_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Weighs the whole match on this thread, `runs` times; the worst CPU time.
double AnalyseHere(const mavo::history::StoredMatch& match, int runs) {
    double worst = 0.0;
    for (int run = 0; run < runs; ++run) {
        int weighed = 0;
        int costly = 0;
        double lost = 0.0;
        const double start = ThreadCpuSeconds();
        const QString problem =
            mavo::history::AnalyseMatch(match, {}, mavo::history::AnalysisBudget(),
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
            std::exit(1);
        }
        std::printf("run %d: %.2f s CPU, %d decisions weighed, %d costly (%.0f points)\n", run + 1,
                    seconds, weighed, costly, lost);
    }
    return worst;
}

// Analyses in the window while stepping it; returns false when the window did not answer.
bool AnalyseInWindow(const QString& path, qint64 id) {
    CardImages images;
    mavo::WatchWindow window(path, id, mavo::WatchLook{}, images, nullptr);
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return false;
    QWidget* table = window.findChild<QWidget*>(QStringLiteral("tblWatched"));
    std::vector<double> steps;
    QElapsedTimer analysis;
    analysis.start();
    QTest::keyClick(&window, Qt::Key_A);
    while (window.Analysing()) {
        QElapsedTimer step;
        step.start();
        QTest::keyClick(&window, window.CurrentStep() + 1 < window.Steps().steps.size()
                                     ? Qt::Key_Right
                                     : Qt::Key_Home);
        table->repaint();
        QCoreApplication::processEvents();
        steps.push_back(static_cast<double>(step.nsecsElapsed()) / 1e6);
    }
    const double seconds = static_cast<double>(analysis.nsecsElapsed()) / 1e9;
    if (steps.empty())
        return false;
    std::sort(steps.begin(), steps.end());
    std::printf("in the window: the analysis took %.2f s of wall time; meanwhile %zu steps drawn, "
                "median %.2f ms, p99 %.2f ms, worst %.2f ms\n",
                seconds, steps.size(), steps[steps.size() / 2],
                steps[std::min(steps.size() - 1, steps.size() * 99 / 100)], steps.back());
    std::printf("decisions weighed in the window: %zu of %d\n", window.Analysis().decisions.size(),
                window.DecisionsToWeigh());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const std::uint64_t seed = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 7;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("history.sqlite"));
    qint64 id = 0;
    std::optional<mavo::history::StoredMatch> match;
    {
        const mavo::history::HistoryDatabase history(path);
        id = mavo::fixture::PlayIntoHistory(history, seed, mavo::ContractsPerMatch).id;
        match = mavo::history::LoadMatch(history, id);
    }
    if (!match) {
        std::fprintf(stderr, "the match was not written\n");
        return 1;
    }
    const double worst = AnalyseHere(*match, runs);
    std::printf("worst of %d runs: %.2f s CPU for one whole match\n", runs, worst);
    if (!AnalyseInWindow(path, id)) {
        std::fprintf(stderr, "the Watch window did not answer\n");
        return 1;
    }
    return 0;
}
