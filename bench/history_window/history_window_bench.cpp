// How long the History window takes to open on a large history, and then its Statistics
// tab, as the game opens them: the history file opened, its matches listed, the window
// built and drawn whole; then the statistics read and drawn with their charts. Each is
// timed over several runs (median and fastest, wall and this thread's CPU time).
//
//   QT_QPA_PLATFORM=offscreen history_window_bench HISTORY_FILE [RUNS]
#include "dialogs/history_dialog.h"
#include "dialogs/history_extras.h"
#include "history/history_database.h"
#include "history/stored_match.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTabWidget>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Sample {
    double wall = 0;
    double cpu = 0;
};

struct Stopwatch {
    QElapsedTimer wall;
    double cpuStart = ThreadCpuMs();
    Stopwatch() { wall.start(); }
    Sample Lap() {
        Sample sample{static_cast<double>(wall.nsecsElapsed()) / 1e6, ThreadCpuMs() - cpuStart};
        wall.restart();
        cpuStart = ThreadCpuMs();
        return sample;
    }
};

void Report(const char* what, std::vector<Sample> samples) {
    std::vector<double> wall;
    std::vector<double> cpu;
    for (const Sample& sample : samples) {
        wall.push_back(sample.wall);
        cpu.push_back(sample.cpu);
    }
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    std::printf("%s: median %.1f ms, fastest %.1f ms, median CPU %.1f ms (%zu runs)\n", what,
                wall[wall.size() / 2], wall.front(), cpu[cpu.size() / 2], wall.size());
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: history_window_bench HISTORY_FILE [RUNS]\n");
        return 2;
    }
    const int runs = std::max(1, arguments.value(2, QStringLiteral("5")).toInt());
    std::vector<Sample> opened;
    std::vector<Sample> statistics;
    std::size_t matches = 0;
    for (int run = 0; run < runs; ++run) {
        Stopwatch stopwatch;
        const mavo::history::HistoryDatabase database(arguments[1]);
        const std::vector<mavo::history::MatchSummary> list = mavo::history::ListMatches(database);
        mavo::HistoryDialog dialog(list, QString(), nullptr);
        mavo::AddStatisticsAndExport(dialog, database.Connection(), dialog.font());
        dialog.show();
        // Drawn whole, as the first paint on the screen draws it.
        dialog.grab();
        opened.push_back(stopwatch.Lap());
        dialog.Tabs()->setCurrentIndex(dialog.Tabs()->count() - 1);
        dialog.grab();
        statistics.push_back(stopwatch.Lap());
        matches = list.size();
    }
    std::printf("history %s: %zu matches\n", qPrintable(arguments[1]), matches);
    Report("History window opened and drawn", opened);
    Report("Statistics tab read and drawn", statistics);
    return 0;
}
