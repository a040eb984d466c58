// Writing matches into the history and reading them back.
#include "history/history_database.h"
#include "history/history_failure.h"
#include "history/match_recorder.h"
#include "history/stored_match.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

using namespace mavo::history;

using Totals = std::array<int, 4>;

namespace {

using Kind = MatchInput::Kind;

int Count(const HistoryDatabase& history, const QString& sql) {
    QSqlQuery query(history.Connection());
    if (!query.exec(sql) || !query.next())
        return -1;
    return query.value(0).toInt();
}

} // namespace

class MatchRecorderTest : public QObject {
    Q_OBJECT
private slots:
    void matchComesBackAsItWasWritten() {
        QTemporaryDir dir;
        HistoryDatabase history(dir.path() + QStringLiteral("/history.sqlite"));
        MatchRecorder recorder(history);
        const std::uint64_t seed = 0xfedcba9876543210ULL; // above the signed range
        recorder.StartMatch(seed, "Zoë", "classic");
        const std::vector<MatchInput> played{{Kind::Contract, 3, {}},
                                             {Kind::Card, 17, {}},
                                             {Kind::Name, -1, "Zoë 2"},
                                             {Kind::Opponents, -1, "strong"},
                                             {Kind::Card, 0, {}}};
        for (const MatchInput& input : played)
            recorder.RecordInput(input);
        recorder.RecordContract(1, 0, 3, {-10, 20, 0, -50});
        recorder.RecordContract(2, 1, 0, {390, 220, 100, -50});

        const std::optional<StoredMatch> match = LoadMatch(history, *recorder.MatchId());
        QVERIFY(match);
        QCOMPARE(match->seed, seed);
        QCOMPARE(match->summary.player, QStringLiteral("Zoë"));
        QCOMPARE(match->summary.opponents, QStringLiteral("mixed"));
        QCOMPARE(match->summary.state, match_state::InPlay);
        QCOMPARE(match->summary.contractsPlayed, 2);
        QCOMPARE(match->summary.playerTotal, 390);
        QVERIFY(!match->summary.playerPlace);
        QVERIFY(match->summary.startedUtc.endsWith('Z'));
        QVERIFY(match->summary.lastPlayedUtc >= match->summary.startedUtc);
        // The opponents the match began with come first.
        std::vector<MatchInput> expected{{Kind::Opponents, -1, "classic"}};
        expected.insert(expected.end(), played.begin(), played.end());
        QVERIFY(match->inputs == expected);
        QCOMPARE(match->contracts.size(), std::size_t{2});
        const StoredContract second{2, 1, 0, {400, 200, 100, 0}, {390, 220, 100, -50}};
        QVERIFY(match->contracts[1] == second);
    }

    void continuedMatchGoesOnWhereItStopped() {
        QTemporaryDir dir;
        HistoryDatabase history(dir.path() + QStringLiteral("/history.sqlite"));
        qint64 id = 0;
        {
            MatchRecorder first(history);
            first.StartMatch(5, "You", "classic");
            id = *first.MatchId();
            first.RecordInput({Kind::Card, 1, {}});
            first.RecordContract(1, 0, 2, {10, 20, 30, 40});
        }
        MatchRecorder recorder(history);
        recorder.ResumeMatch(*LoadMatch(history, id));
        // The replay finishes contract 1 again: it is in the history already.
        recorder.RecordContract(1, 0, 2, {10, 20, 30, 40});
        recorder.RecordInput({Kind::Card, 2, {}});
        recorder.RecordContract(2, 1, 5, {15, 20, 30, 135});
        const StoredMatch match = *LoadMatch(history, id);
        QCOMPARE(match.inputs.size(), std::size_t{3});
        QVERIFY(match.inputs.back() == (MatchInput{Kind::Card, 2, {}}));
        QCOMPARE(match.contracts.size(), std::size_t{2});
        QVERIFY(match.contracts[1] == (StoredContract{2, 1, 5, {5, 0, 0, 95}, {15, 20, 30, 135}}));
        QCOMPARE(match.summary.contractsPlayed, 2);
    }

    void lastContractFinishesTheMatchWithItsPlace_data() {
        QTest::addColumn<Totals>("totals");
        QTest::addColumn<int>("place");
        QTest::newRow("first") << Totals{500, 100, 0, -20} << 1;
        QTest::newRow("shared first") << Totals{500, 500, 0, -20} << 1;
        QTest::newRow("shared third") << Totals{0, 500, 0, 800} << 3;
        QTest::newRow("last") << Totals{-900, 100, 0, -20} << 4;
    }
    void lastContractFinishesTheMatchWithItsPlace() {
        QFETCH(Totals, totals);
        QFETCH(int, place);
        QTemporaryDir dir;
        HistoryDatabase history(dir.path() + QStringLiteral("/history.sqlite"));
        MatchRecorder recorder(history);
        recorder.StartMatch(1, "You", "classic");
        const qint64 id = *recorder.MatchId();
        for (int number = 1; number <= MatchRecorder::MatchContracts; ++number)
            recorder.RecordContract(number, (number - 1) % 4, 1,
                                    number == 32 ? totals : std::array<int, 4>{});
        QVERIFY(!recorder.MatchId());
        const MatchSummary summary = LoadMatch(history, id)->summary;
        QCOMPARE(summary.state, match_state::Finished);
        QCOMPARE(summary.contractsPlayed, 32);
        QCOMPARE(summary.playerTotal, totals[0]);
        QCOMPARE(summary.playerPlace, std::optional<int>(place));
    }

    void listIsNewestFirstWithEveryState() {
        QTemporaryDir dir;
        HistoryDatabase history(dir.path() + QStringLiteral("/history.sqlite"));
        MatchRecorder recorder(history);
        recorder.StartMatch(1, "A", "classic");
        const qint64 abandoned = *recorder.MatchId();
        recorder.AbandonMatch();
        recorder.StartMatch(2, "B", "strong");
        const qint64 broken = *recorder.MatchId();
        recorder.LeaveMatch();
        MarkBroken(history, broken, QStringLiteral("the cards differ"));
        recorder.StartMatch(3, "C", "classic");
        const qint64 inPlay = *recorder.MatchId();

        const std::vector<MatchSummary> matches = ListMatches(history);
        QCOMPARE(matches.size(), std::size_t{3});
        QCOMPARE(matches[0].id, inPlay);
        QVERIFY(matches[0].Unfinished());
        QCOMPARE(matches[1].id, broken);
        QCOMPARE(matches[1].state, match_state::Broken);
        QCOMPARE(matches[1].note, QStringLiteral("the cards differ"));
        QVERIFY(!matches[1].Unfinished());
        QCOMPARE(matches[2].id, abandoned);
        QCOMPARE(matches[2].state, match_state::Abandoned);
        QVERIFY(!LoadMatch(history, inPlay + 100));
    }

    void failedWriteLeavesNothingHalfWritten() {
        QTemporaryDir dir;
        HistoryDatabase history(dir.path() + QStringLiteral("/history.sqlite"));
        MatchRecorder recorder(history);
        recorder.StartMatch(1, "You", "classic");
        recorder.RecordInput({Kind::Card, 5, {}});
        // A disk that is full: the file may grow no further.
        const int pages = Count(history, QStringLiteral("PRAGMA page_count"));
        QSqlQuery limit(history.Connection());
        QVERIFY(limit.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages)));
        int written = 2;
        bool threw = false;
        try {
            for (; written < 2000; ++written)
                recorder.RecordInput({Kind::Name, -1, std::string(500, 'x')});
        } catch (const HistoryFailure& failure) {
            threw = true;
            QCOMPARE(failure.kind(), HistoryFailure::Kind::CannotWrite);
        }
        QVERIFY(threw);
        // Every input before the failure, numbered without a gap, and none of the failed one.
        QCOMPARE(Count(history, QStringLiteral("SELECT count(*) FROM inputs")), written);
        QCOMPARE(Count(history, QStringLiteral("SELECT max(number) + 1 FROM inputs")), written);
    }

    void secondCopyWaitsForTheFirstOnesWrite() {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/history.sqlite");
        HistoryDatabase history(path);
        MatchRecorder recorder(history);
        recorder.StartMatch(1, "You", "classic");
        bool otherWrote = false;
        // The other copy holds the write lock for a while, then writes its own match.
        std::thread other([&] {
            HistoryDatabase second(path);
            {
                QSqlQuery lock(second.Connection());
                lock.exec(QStringLiteral("BEGIN IMMEDIATE"));
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                lock.exec(QStringLiteral("COMMIT"));
            }
            MatchRecorder theirs(second);
            theirs.StartMatch(2, "Other", "strong");
            otherWrote = true;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        for (int card = 0; card < 8; ++card)
            recorder.RecordInput({Kind::Card, card, {}});
        other.join();
        QVERIFY(otherWrote);
        QCOMPARE(Count(history, QStringLiteral("SELECT count(*) FROM matches")), 2);
        QCOMPARE(Count(history, QStringLiteral("SELECT count(*) FROM inputs")), 1 + 8 + 1);
    }
};

QTEST_GUILESS_MAIN(MatchRecorderTest)
#include "match_recorder_test.moc"
