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
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <utility>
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
    // Each table's columns after its match's id.
    const std::pair<const char*, const char*> tables[] = {
        {"contracts", "number, chooser, contract, points_0, points_1, points_2, points_3, "
                      "total_0, total_1, total_2, total_3"},
        {"seats", "seat, kind"},
        {"deals", "number, cards"},
        {"moves", "number, seat, kind, value, text"},
        {"inputs", "number, kind, value, text"},
    };
    for (int copy = 1; copy * PlayedMatches < matches; ++copy) {
        const int offset = copy * PlayedMatches;
        const int count = std::min(PlayedMatches, matches - offset);
        Run(query, QStringLiteral("INSERT INTO matches SELECT id + %1, started_utc, "
                                  "last_played_utc, player, opponents, state, seed, "
                                  "contracts_played, player_total, player_place, note, undos FROM "
                                  "matches WHERE id <= %2")
                       .arg(offset)
                       .arg(count));
        for (const auto& [table, columns] : tables) {
            Run(query, QStringLiteral("INSERT INTO %1 SELECT match_id + %2, %3 FROM %1 WHERE "
                                      "match_id <= %4")
                           .arg(QLatin1String(table))
                           .arg(offset)
                           .arg(QLatin1String(columns))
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
    // The first run of the process pays for what the game has done before the History
    // window opens (the card pictures at the screen's size, the styles and fonts); it is
    // told on its own.
    double coldOpen = 0;
    for (int run = -1; run < runs; ++run) {
        QElapsedTimer wall;
        const double cpu = ThreadCpuMs();
        wall.start();
        mavo::WatchWindow window(path, id, look, images, nullptr);
        window.show();
        QWidget* table = window.findChild<QWidget*>(QStringLiteral("tblWatched"));
        table->repaint();
        const double opened = static_cast<double>(wall.nsecsElapsed()) / 1e6;
        const double openedCpu = ThreadCpuMs() - cpu;
        window.UpdateSheet();
        window.grab();
        const double whole = static_cast<double>(wall.nsecsElapsed()) / 1e6;
        stepCount = window.Steps().steps.size();
        if (run < 0) {
            coldOpen = opened;
            continue;
        }
        firstTable.push_back(opened);
        firstTableCpu.push_back(openedCpu);
        wholeWindow.push_back(whole);
    }

    // Every step forward through the match, then every contract back.
    std::vector<double> steps;
    mavo::WatchWindow window(path, id, look, images, nullptr);
    window.show();
    // The keys are the window's shortcuts: they reach only the active window.
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        std::fprintf(stderr, "the Watch window did not become active\n");
        return 1;
    }
    QWidget* table = window.findChild<QWidget*>(QStringLiteral("tblWatched"));
    window.repaint();
    std::vector<double> sheets;
    // On a busy machine the wall time counts other programs' turns too.
    std::vector<double> stepsCpu;
    for (std::size_t step = 1; step < window.Steps().steps.size(); ++step) {
        QElapsedTimer wall;
        const double cpu = ThreadCpuMs();
        wall.start();
        QTest::keyClick(&window, Qt::Key_Right);
        table->repaint();
        steps.push_back(static_cast<double>(wall.nsecsElapsed()) / 1e6);
        stepsCpu.push_back(ThreadCpuMs() - cpu);
        // The score sheet follows on the next turn of the event loop: timed on its own
        // where a contract has ended.
        const bool ended = window.Steps().steps[step].contractsEnded !=
                           window.Steps().steps[step - 1].contractsEnded;
        QElapsedTimer sheet;
        sheet.start();
        window.UpdateSheet();
        if (ended) {
            window.repaint();
            sheets.push_back(static_cast<double>(sheet.nsecsElapsed()) / 1e6);
        }
        if (std::getenv("WATCH_BENCH_SLOW") != nullptr && steps.back() > 5.0)
            std::fprintf(stderr, "step %zu (%d, contracts ended %d): %.2f ms\n", step,
                         int(window.Steps().steps[step].what),
                         int(window.Steps().steps[step].contractsEnded), steps.back());
    }
    if (window.CurrentStep() + 1 != window.Steps().steps.size()) {
        std::fprintf(stderr, "the steps did not follow the keys\n");
        return 1;
    }
    std::vector<double> contracts;
    for (int contract = 0; contract < mavo::ContractsPerMatch; ++contract) {
        QElapsedTimer wall;
        wall.start();
        QTest::keyClick(&window, Qt::Key_PageUp);
        window.UpdateSheet();
        window.repaint();
        contracts.push_back(static_cast<double>(wall.nsecsElapsed()) / 1e6);
    }

    const Figures open = Summary(firstTable);
    const Figures cpu = Summary(firstTableCpu);
    const Figures whole = Summary(wholeWindow);
    const Figures step = Summary(steps);
    const Figures back = Summary(contracts);
    const Figures sheet = Summary(sheets);
    const Figures stepCpu = Summary(stepsCpu);
    std::printf("history %s: %lld matches, match %lld of %zu steps, device pixel ratio %.2f\n",
                qPrintable(path), static_cast<long long>(matches), static_cast<long long>(id),
                stepCount, window.devicePixelRatioF());
    std::printf("opened to the first table drawn: median %.1f ms (CPU %.1f ms), worst %.1f ms "
                "(%d runs); the process's first open %.1f ms\n",
                open.median, cpu.median, open.worst, runs, coldOpen);
    std::printf("opened to the whole window drawn: median %.1f ms, worst %.1f ms\n", whole.median,
                whole.worst);
    std::printf("one step (Right, table drawn): median %.2f ms, p99 %.2f ms, worst %.2f ms "
                "(%zu steps); CPU median %.2f ms, p99 %.2f ms, worst %.2f ms\n",
                step.median, step.p99, step.worst, steps.size(), stepCpu.median, stepCpu.p99,
                stepCpu.worst);
    std::printf("score sheet after a contract's end (row added, window drawn): median %.2f ms, "
                "p99 %.2f ms, worst %.2f ms\n",
                sheet.median, sheet.p99, sheet.worst);
    std::printf("one contract back (Page Up, window drawn with its score sheet): median %.2f ms, "
                "p99 %.2f ms, worst %.2f ms\n",
                back.median, back.p99, back.worst);
    return 0;
}
