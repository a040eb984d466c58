// How long one write into the history takes, as the game writes while a match is played:
// every deal, every seat's move (a contract, a card) and every contract's end in a
// transaction of its own, on a history file that already holds many matches. Wall time,
// since the write waits for the file system.
//
//   history_write_bench [MATCHES] [DIR]    (defaults: 200 matches, a fresh folder in the
//                                           data directory, removed afterwards)
#include "bench/latency_summary.h"
#include "history/history_database.h"
#include "history/match_recorder.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using mavo::history::MatchMove;

void Report(const char* kind, const std::vector<double>& times) {
    const auto summary = mavo::bench::Summarise(times);
    std::printf("%-10s %8zu writes  mean %6.3f ms  median %6.3f ms  p99 %6.3f ms  max %6.3f ms\n",
                kind, summary.count, summary.mean, summary.median, summary.p99, summary.max);
}

template <typename Write> void Timed(std::vector<double>& times, Write write) {
    const auto start = Clock::now();
    write();
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const int matches = argc > 1 ? std::atoi(argv[1]) : 200;
    // Where the game keeps its history, so that the figures are of that file system.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QDir().mkpath(data);
    QTemporaryDir scratch(data + QStringLiteral("/mavo-history-bench-XXXXXX"));
    if (argc <= 2 && !scratch.isValid()) {
        std::fprintf(stderr, "history_write_bench: no scratch folder in %s\n", qPrintable(data));
        return 1;
    }
    const QString dir = argc > 2 ? QString::fromLocal8Bit(argv[2]) : scratch.path();
    mavo::history::HistoryDatabase history(dir + QStringLiteral("/history.sqlite"));
    mavo::history::MatchRecorder recorder(history);

    std::vector<double> moves;
    std::vector<double> deals;
    std::vector<double> contracts;
    std::vector<double> starts;
    const mavo::history::SeatKinds kinds{mavo::history::HumanKind, "classic", "classic", "classic"};
    mavo::DealtHands hands{};
    for (int card = 0; card < mavo::DeckSize; ++card)
        hands[card / mavo::HandSize][card % mavo::HandSize] = card;
    for (int match = 0; match < matches; ++match) {
        Timed(starts, [&] { recorder.StartMatch(0x9e3779b97f4a7c15ULL + match, "You", kinds); });
        std::array<int, 4> totals{};
        for (int number = 1; number <= 32; ++number) {
            Timed(deals, [&] { recorder.RecordDeal(number, hands); });
            const MatchMove contract{(number - 1) % 4, MatchMove::Kind::Contract, 2, {}};
            Timed(moves, [&] { recorder.RecordMoves({&contract, 1}); });
            // Every seat's cards, as in a contract played to its last trick.
            for (int card = 0; card < 32; ++card) {
                const MatchMove move{card % 4, MatchMove::Kind::Card, card, {}};
                Timed(moves, [&] { recorder.RecordMoves({&move, 1}); });
            }
            for (int seat = 0; seat < 4; ++seat)
                totals[seat] += 50 * ((number + seat) % 3) - 40;
            Timed(contracts, [&] { recorder.RecordContract(number, (number - 1) % 4, 1, totals); });
        }
    }
    std::printf("history %s, %d matches\n", qPrintable(history.Path()), matches);
    Report("move", moves);
    Report("deal", deals);
    Report("contract", contracts);
    Report("new match", starts);
    return 0;
}
