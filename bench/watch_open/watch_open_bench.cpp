// How long the Watch window takes on a large history: from the press that opens it to the
// first table drawn (the match read from the file, played again into steps, the window
// built and the table drawn), and then the whole window drawn; and each step of the
// match afterwards, the key pressed through to the table drawn on the screen. Run it at
// each screen scale (QT_SCALE_FACTOR=1 and 2).
//
//   QT_QPA_PLATFORM=offscreen watch_open_bench [--generate MATCHES] HISTORY_FILE [RUNS]
// With --generate, the file is first filled with that many matches that keep every move:
// 25 whole matches played on the engine, written as the game writes them, then copied.
#include "history/history_database.h"
#include "support/played_match.h"
#include "ui/card_images.h"
#include "ui/watch_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <vector>

namespace {

constexpr int PlayedMatches = 25;

double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void Run(QSqlQuery& query, const QString& sql) {
    if (!query.exec(sql))
        throw std::runtime_error(query.lastError().text().toStdString());
}

// Whole matches, then copies of them under new ids until there are `matches`.
void Generate(const QString& path, int matches) {
    const mavo::history::HistoryDatabase history(path);
    for (int match = 0; match < PlayedMatches; ++match)
        mavo::fixture::PlayIntoHistory(history, 1000 + match, mavo::ContractsPerMatch);
    QSqlQuery query(history.Connection());
    Run(query, QStringLiteral("BEGIN"));
    const char* const tables[] = {"contracts", "seats", "deals", "moves", "inputs"};
    for (int copy = 1; copy * PlayedMatches < matches; ++copy) {
        const int offset = copy * PlayedMatches;
        const int count = std::min(PlayedMatches, matches - offset);
        Run(query, QStringLiteral("INSERT INTO matches SELECT id + %1, started_utc, "
                                  "last_played_utc, player, opponents, state, seed, "
                                  "contracts_played, player_total, player_place, note FROM "
                                  "matches WHERE id <= %2")
                       .arg(offset)
                       .arg(count));
        for (const char* table : tables) {
            Run(query, QStringLiteral("INSERT INTO %1 SELECT match_id + %2, * FROM (SELECT * "
                                      "FROM %1 WHERE match_id <= %3)")
                           .arg(QLatin1String(table))
                           .arg(offset)
                           .arg(count));
        }
    }
    Run(query, QStringLiteral("COMMIT"));
}

struct Figures {
    double median = 0;
    double p99 = 0;
    double worst = 0;
};

Figures Summary(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    const std::size_t p99 = std::min(samples.size() - 1, samples.size() * 99 / 100);
    return {samples[samples.size() / 2], samples[p99], samples.back()};
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QStringList arguments = QApplication::arguments().mid(1);
    int generate = 0;
    if (arguments.size() >= 2 && arguments[0] == QLatin1String("--generate")) {
        generate = arguments[1].toInt();
        arguments = arguments.mid(2);
    }
    if (arguments.isEmpty()) {
        std::fprintf(stderr, "usage: watch_open_bench [--generate MATCHES] HISTORY_FILE [RUNS]\n");
        return 2;
    }
    const QString path = arguments[0];
    const int runs = std::max(1, arguments.value(1, QStringLiteral("7")).toInt());
    try {
        if (generate > 0)
            Generate(path, generate);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "cannot write the history: %s\n", failure.what());
        return 1;
    }

    qint64 matches = 0;
    {
        const mavo::history::HistoryDatabase history(path,
                                                     mavo::history::HistoryDatabase::Access::Read);
        QSqlQuery count(history.Connection());
        if (count.exec(QStringLiteral("SELECT max(id) FROM matches")) && count.next())
            matches = count.value(0).toLongLong();
    }
    if (matches == 0) {
        std::fprintf(stderr, "the history holds no match\n");
        return 1;
    }
    // A match from the middle of the file.
    const qint64 id = matches / 2;
    CardImages images;
    const mavo::WatchLook look;

    std::vector<double> firstTable;
    std::vector<double> firstTableCpu;
    std::vector<double> wholeWindow;
    std::size_t stepCount = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer wall;
        const double cpu = ThreadCpuMs();
        wall.start();
        mavo::WatchWindow window(path, id, look, images, nullptr);
        window.show();
        QWidget* table = window.findChild<QWidget*>(QStringLiteral("tblWatched"));
        table->repaint();
        firstTable.push_back(static_cast<double>(wall.nsecsElapsed()) / 1e6);
        firstTableCpu.push_back(ThreadCpuMs() - cpu);
        window.repaint();
        wholeWindow.push_back(static_cast<double>(wall.nsecsElapsed()) / 1e6);
        stepCount = window.Steps().steps.size();
    }

    // Every step forward through the match, then every contract back.
    std::vector<double> steps;
    mavo::WatchWindow window(path, id, look, images, nullptr);
    window.show();
    QWidget* table = window.findChild<QWidget*>(QStringLiteral("tblWatched"));
    window.repaint();
    for (std::size_t step = 1; step < window.Steps().steps.size(); ++step) {
        QElapsedTimer wall;
        wall.start();
        QTest::keyClick(&window, Qt::Key_Right);
        table->repaint();
        steps.push_back(static_cast<double>(wall.nsecsElapsed()) / 1e6);
    }
    std::vector<double> contracts;
    for (int contract = 0; contract < mavo::ContractsPerMatch; ++contract) {
        QElapsedTimer wall;
        wall.start();
        QTest::keyClick(&window, Qt::Key_PageUp);
        window.repaint();
        contracts.push_back(static_cast<double>(wall.nsecsElapsed()) / 1e6);
    }

    const Figures open = Summary(firstTable);
    const Figures cpu = Summary(firstTableCpu);
    const Figures whole = Summary(wholeWindow);
    const Figures step = Summary(steps);
    const Figures back = Summary(contracts);
    std::printf("history %s: %lld matches, match %lld of %zu steps, device pixel ratio %.2f\n",
                qPrintable(path), static_cast<long long>(matches), static_cast<long long>(id),
                stepCount, window.devicePixelRatioF());
    std::printf("opened to the first table drawn: median %.1f ms (CPU %.1f ms), worst %.1f ms "
                "(%d runs)\n",
                open.median, cpu.median, open.worst, runs);
    std::printf("opened to the whole window drawn: median %.1f ms, worst %.1f ms\n", whole.median,
                whole.worst);
    std::printf("one step (Right, table drawn): median %.2f ms, p99 %.2f ms, worst %.2f ms "
                "(%zu steps)\n",
                step.median, step.p99, step.worst, steps.size());
    std::printf("one contract back (Page Up, window drawn with its score sheet): median %.2f ms, "
                "p99 %.2f ms, worst %.2f ms\n",
                back.median, back.p99, back.worst);
    return 0;
}
