// mavo-history-check FILE: checks a history file as the game would use it, without
// changing it: the file is only read, and an older history is brought up to date (as the
// game does) in a copy of it in a temporary folder. The file must pass SQLite's integrity
// check, and every unfinished match must replay on the game's rules to its last input, as
// Continue replays it, in agreement with its stored contracts: a match that keeps every
// seat's moves from its deals and moves, one written before version 3 from its seed and
// the player's inputs.
// Prints one line per unfinished match; exit status 0 when all is well, 1 otherwise, 2 when
// the file cannot be opened as a history (a missing file among them).
#include "history/history_database.h"
#include "history/history_failure.h"
#include "history/history_schema.h"
#include "history/match_replay.h"
#include "history/stored_match.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <vector>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: mavo-history-check FILE\n");
        return 2;
    }
    using namespace mavo::history;
    try {
        const QString path = QString::fromLocal8Bit(argv[1]);
        const HistoryDatabase file(path, HistoryDatabase::Access::Read);
        QSqlQuery integrity(file.Connection());
        QString verdict = QStringLiteral("no answer");
        if (integrity.exec(QStringLiteral("PRAGMA integrity_check")) && integrity.next())
            verdict = integrity.value(0).toString();
        std::printf("integrity_check: %s\n", qPrintable(verdict));
        integrity.finish();
        bool good = verdict == QLatin1String("ok");

        // An older history is read as the game reads it once brought up to date: a copy of
        // it is, and the matches are read from the copy.
        QTemporaryDir scratch;
        std::unique_ptr<HistoryDatabase> updated;
        if (file.Version() > 0 && file.Version() < SchemaVersion) {
            const QString copy = scratch.filePath(QStringLiteral("history.sqlite"));
            QSqlQuery vacuum(file.Connection());
            vacuum.prepare(QStringLiteral("VACUUM INTO ?"));
            vacuum.addBindValue(copy);
            if (!scratch.isValid() || !vacuum.exec()) {
                std::fprintf(stderr,
                             "mavo-history-check: %s cannot be copied to be brought up "
                             "to date: %s\n",
                             qPrintable(path), qPrintable(vacuum.lastError().text()));
                return 2;
            }
            updated = std::make_unique<HistoryDatabase>(copy);
        }
        const HistoryDatabase& history = updated ? *updated : file;

        int finished = 0;
        // An empty file holds no history yet, and so no matches.
        const std::vector<MatchSummary> matches =
            file.Version() == 0 ? std::vector<MatchSummary>() : ListMatches(history);
        for (const MatchSummary& summary : matches) {
            if (!summary.Unfinished()) {
                finished += summary.state == match_state::Finished ? 1 : 0;
                continue;
            }
            const StoredMatch match = *LoadMatch(history, summary.id);
            try {
                const int contracts = VerifyReplay(match);
                if (match.KeepsMoves())
                    std::printf("match %lld in play: %zu moves, %zu deals, ", summary.id,
                                match.moves.size(), match.deals.size());
                else
                    std::printf("match %lld in play: %zu inputs, ", summary.id,
                                match.inputs.size());
                std::printf("%d contracts finished (%d stored): stands at its last input\n",
                            contracts, static_cast<int>(match.contracts.size()));
            } catch (const ReplayMismatch& mismatch) {
                std::printf("match %lld in play: cannot be continued: %s\n", summary.id,
                            qPrintable(mismatch.reason()));
                good = false;
            }
        }
        std::printf("finished matches: %d\n", finished);
        return good ? 0 : 1;
    } catch (const HistoryFailure& failure) {
        std::fprintf(stderr, "mavo-history-check: %s\n", failure.what());
        return 2;
    }
}
