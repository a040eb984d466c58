// The history's read-only side on a large history: the statistics' queries and the CSV
// export of every finished match, each timed over several runs (median and fastest).
//
//   history_read_bench [--generate MATCHES] HISTORY_FILE [RUNS]
// With --generate, a history of that many finished matches is first written to the file.
#include "history/history_export.h"
#include "history/history_statistics.h"
#include "support/history_fixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

// All three are in milliseconds. The wall and CPU medians are picked from separately sorted lists,
// so they may come from different runs.
struct Figures {
    double median = 0;
    double fastest = 0;
    double medianCpu = 0;
};

// The thread's own CPU time in milliseconds: SQLite runs on this thread too, and on a
// busy machine the wall time counts other programs' turns.
double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Needs at least one run, since the figures are read from the lists without a check for empty;
// main raises its count to 1 for this. Whatever the callback does is inside the measured span,
// checks of its result included.
Figures Time(int runs, const std::function<void()>& run) {
    std::vector<double> times;
    std::vector<double> cpu;
    for (int index = 0; index < runs; ++index) {
        QElapsedTimer timer;
        const double cpuStart = ThreadCpuMs();
        timer.start();
        run();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        cpu.push_back(ThreadCpuMs() - cpuStart);
    }
    std::sort(times.begin(), times.end());
    std::sort(cpu.begin(), cpu.end());
    // The middle element after sorting: index 2 of 5 runs. An even count takes the upper of the
    // two middle values, so 4 runs also give index 2.
    return {times[times.size() / 2], times.front(), cpu[cpu.size() / 2]};
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    QStringList rest = arguments.mid(1);
    int generate = 0;
    // The option counts only as the first argument and with a value after it; alone, it would be
    // taken as the history file's path. A value that is not a number reads as 0, which generates
    // nothing.
    if (rest.size() >= 2 && rest[0] == QLatin1String("--generate")) {
        generate = rest[1].toInt();
        rest = rest.mid(2);
    }
    if (rest.isEmpty()) {
        std::fprintf(stderr,
                     "usage: history_read_bench [--generate MATCHES] HISTORY_FILE [RUNS]\n");
        return 2;
    }
    const QString path = rest[0];
    if (generate > 0) {
        QSqlDatabase database = mavo::fixture::OpenHistory(path, QStringLiteral("generate"));
        mavo::fixture::AddRandomMatches(database, generate, 1);
        database.close();
        // Qt wants no handle left on a connection when it is removed by name, so the variable is
        // emptied first.
        database = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("generate"));
        std::printf("generated %d matches\n", generate);
    }
    QTemporaryDir scratch;
    // Without RUNS the text "5" is parsed; a zero, negative or unreadable count becomes 1.
    const int runs = std::max(1, rest.value(1, QStringLiteral("5")).toInt());

    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    database.setDatabaseName(path);
    // Has to be set before open() to take effect. SQLite then refuses writes and does not create a
    // missing file, so a wrong path ends in the error below.
    database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!database.open()) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(path));
        return 1;
    }
    int finished = 0;
    const Figures statistics = Time(runs, [&] {
        const auto read = mavo::history::LoadHistoryStatistics(database);
        // qFatal ends the program at once, so a failed run never enters the figures.
        if (!read.value)
            qFatal("statistics: %s", qPrintable(read.error));
        finished = read.value->finished;
    });
    // Every run exports to this one path, in a directory deleted when main returns.
    const QString csv = scratch.filePath(QStringLiteral("history.csv"));
    const Figures exported = Time(runs, [&] {
        const QString error = mavo::history::ExportHistoryCsv(database, csv);
        if (!error.isEmpty())
            qFatal("export: %s", qPrintable(error));
    });
    std::printf("history %s: %d finished matches, %.1f MB\n", qPrintable(path), finished,
                static_cast<double>(QFileInfo(path).size()) / 1e6);
    std::printf(
        "statistics queries: median %.1f ms, fastest %.1f ms, median CPU %.1f ms (%d runs)\n",
        statistics.median, statistics.fastest, statistics.medianCpu, runs);
    std::printf("CSV export: median %.1f ms, fastest %.1f ms, median CPU %.1f ms (%d runs), %.1f "
                "MB written\n",
                exported.median, exported.fastest, exported.medianCpu, runs,
                static_cast<double>(QFileInfo(csv).size()) / 1e6);
    return 0;
}
