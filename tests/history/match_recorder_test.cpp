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

using Move = MatchMove::Kind;
// The player sits at seat 0 and the three computer seats share one kind, for tests where the kinds
// themselves do not matter.
const SeatKinds Classic{HumanKind, "classic", "classic", "classic"};

// Gives the first column of the first row, read on the history's own connection. A query that
// fails or returns no row gives -1, which no row count can equal, so a mistyped query fails the
// comparison. An SQL null, such as max() over an empty table, reads as 0.
int Count(const HistoryDatabase& history, const QString& sql) {
    QSqlQuery query(history.Connection());
    if (!query.exec(sql) || !query.next())
        return -1;
    return query.value(0).toInt();
}

} // namespace

// Every test opens its own database in its own temporary directory, so no rows pass from one test
// to the next. The directory is declared before the database and is therefore destroyed after it,
// once the file is closed.
class MatchRecorderTest : public QObject {
    Q_OBJECT
private slots:
    void matchComesBackAsItWasWritten() {
        QTemporaryDir dir;
        HistoryDatabase history(dir.path() + QStringLiteral("/history.sqlite"));
        MatchRecorder recorder(history);
        const std::uint64_t seed = 0xfedcba9876543210ULL; // above the signed range
        const SeatKinds kinds{HumanKind, "classic", "classic", "classic"};
        recorder.StartMatch(seed, "Zoë", kinds);
        mavo::DealtHands deal{};
        // Deals all 32 cards in falling order, with card % 4 as the seat and card / 4 as the slot.
        // Card 5, for example, puts 26 into slot 1 of seat 1. No value occurs twice, so hands or
        // slots swapped in storage would show in the comparison.
        for (int card = 0; card < 32; ++card)
            deal[card % 4][card / 4] = 31 - card;
        recorder.RecordDeal(1, deal);
        // Card and contract moves carry a number and no text; name and player moves carry a text
        // and -1. Card 0 is among them because it is a real card and must not come back as a
        // missing value.
        const std::vector<MatchMove> played{
            {0, Move::Contract, 3, {}},   {0, Move::Card, 17, {}},         {1, Move::Card, 30, {}},
            {0, Move::Name, -1, "Zoë 2"}, {2, Move::Player, -1, "strong"}, {3, Move::Card, 0, {}}};
        // One call for each move, so the numbering has to carry on from call to call. The
        // comparison with the whole vector below also checks the order.
        for (const MatchMove& move : played)
            recorder.RecordMoves({&move, 1});
        recorder.RecordContract(1, 0, 3, {-10, 20, 0, -50});
        recorder.RecordContract(2, 1, 0, {390, 220, 100, -50});

        const std::optional<StoredMatch> match = LoadMatch(history, *recorder.MatchId());
        QVERIFY(match);
        // SQLite integers are signed 64-bit values, so this seed has to survive the way through a
        // negative number and back.
        QCOMPARE(match->seed, seed);
        QCOMPARE(match->summary.player, QStringLiteral("Zoë"));
        // A computer seat's player changed: the opponents are mixed.
        QCOMPARE(match->summary.opponents, QStringLiteral("mixed"));
        QCOMPARE(match->summary.state, match_state::InPlay);
        QCOMPARE(match->summary.contractsPlayed, 2);
        QCOMPARE(match->summary.playerTotal, 390);
        // The place stays unset while the match is in play, even though totals are already known.
        QVERIFY(!match->summary.playerPlace);
        QVERIFY(match->summary.startedUtc.endsWith('Z'));
        // Both times can fall on the same instant in a test this quick, so equality has to be
        // allowed.
        QVERIFY(match->summary.lastPlayedUtc >= match->summary.startedUtc);
        QVERIFY(match->KeepsMoves());
        QVERIFY(match->seatKinds == kinds);
        QVERIFY(match->moves == played);
        QVERIFY(match->inputs.empty());
        QCOMPARE(match->deals.size(), std::size_t{1});
        QVERIFY(match->deals[0] == deal);
        QCOMPARE(match->contracts.size(), std::size_t{2});
        // The recorder is given running totals, and the points of a contract are the difference
        // from the totals before it: 390 - (-10) = 400, 220 - 20 = 200, 100 - 0 = 100 and -50 -
        // (-50) = 0.
        const StoredContract second{2, 1, 0, {400, 200, 100, 0}, {390, 220, 100, -50}};
        QVERIFY(match->contracts[1] == second);
    }

    void seatsOfDifferentKindsAreMixedOpponents() {
        QTemporaryDir dir;
        HistoryDatabase history(dir.path() + QStringLiteral("/history.sqlite"));
        MatchRecorder recorder(history);
        // Seats 1 to 3 already differ when the match starts, so the opponents are mixed without
        // any change of player during play.
        recorder.StartMatch(1, "You", {"random", "classic", "strong", "classic"});
        QCOMPARE(ListMatches(history)[0].opponents, QStringLiteral("mixed"));
    }

    void continuedMatchGoesOnWhereItStopped() {
        QTemporaryDir dir;
        HistoryDatabase history(dir.path() + QStringLiteral("/history.sqlite"));
        qint64 id = 0;
        const mavo::DealtHands deal{};
        {
            // The first recorder is destroyed with the match still in play, and only the id leaves
            // this block. The second recorder has to find its place from what was stored.
            MatchRecorder first(history);
            first.StartMatch(5, "You", {HumanKind, "classic", "classic", "classic"});
            id = *first.MatchId();
            first.RecordDeal(1, deal);
            const MatchMove card{0, Move::Card, 1, {}};
            first.RecordMoves({&card, 1});
            first.RecordContract(1, 0, 2, {10, 20, 30, 40});
        }
        MatchRecorder recorder(history);
        recorder.ResumeMatch(*LoadMatch(history, id));
        // The replay finishes contract 1 again and deals its hands: the history has them.
        recorder.RecordDeal(1, deal);
        // Repeats a contract the history already holds. The sizes checked below would be larger
        // than two if the repeated deal or contract were stored again.
        recorder.RecordContract(1, 0, 2, {10, 20, 30, 40});
        const MatchMove card{0, Move::Card, 2, {}};
        recorder.RecordMoves({&card, 1});
        recorder.RecordDeal(2, deal);
        recorder.RecordContract(2, 1, 5, {15, 20, 30, 135});
        const StoredMatch match = *LoadMatch(history, id);
        QCOMPARE(match.moves.size(), std::size_t{2});
        QVERIFY(match.moves.back() == card);
        QCOMPARE(match.deals.size(), std::size_t{2});
        QCOMPARE(match.contracts.size(), std::size_t{2});
        // The points count from the totals of contract 1: 15 - 10 = 5, 20 - 20 = 0, 30 - 30 = 0
        // and 135 - 40 = 95. Counted from zero they would equal the totals.
        QVERIFY(match.contracts[1] == (StoredContract{2, 1, 5, {5, 0, 0, 95}, {15, 20, 30, 135}}));
        QCOMPARE(match.summary.contractsPlayed, 2);
        QCOMPARE(match.summary.opponents, QStringLiteral("classic"));
    }

    // The place is one more than the number of seats with a strictly higher total than seat 0. In
    // "shared third" the totals 500 and 800 lie above 0, which gives 3, and the tie with seat 2
    // costs nothing.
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
        recorder.StartMatch(1, "You", Classic);
        const qint64 id = *recorder.MatchId();
        // The totals stay at zero until contract 32, so the place can only come from the last
        // contract's totals.
        for (int number = 1; number <= MatchRecorder::MatchContracts; ++number)
            recorder.RecordContract(number, (number - 1) % 4, 1,
                                    number == 32 ? totals : std::array<int, 4>{});
        // Finishing the match makes the recorder let go of it, which is why the id was read before
        // the loop.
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
        recorder.StartMatch(1, "A", Classic);
        const qint64 abandoned = *recorder.MatchId();
        recorder.AbandonMatch();
        recorder.StartMatch(2, "B", {HumanKind, "strong", "strong", "strong"});
        const qint64 broken = *recorder.MatchId();
        recorder.LeaveMatch();
        // The state and the note are set through the history by id, after the recorder has left
        // the match.
        MarkBroken(history, broken, QStringLiteral("the cards differ"));
        recorder.StartMatch(3, "C", Classic);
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
        // An id that no match has gives an empty result, not an exception.
        QVERIFY(!LoadMatch(history, inPlay + 100));
    }

    void failedWriteLeavesNothingHalfWritten() {
        QTemporaryDir dir;
        HistoryDatabase history(dir.path() + QStringLiteral("/history.sqlite"));
        MatchRecorder recorder(history);
        recorder.StartMatch(1, "You", Classic);
        const MatchMove card{0, Move::Card, 5, {}};
        recorder.RecordMoves({&card, 1});
        // A disk that is full: the file may grow no further.
        const int pages = Count(history, QStringLiteral("PRAGMA page_count"));
        QSqlQuery limit(history.Connection());
        // SQLite keeps this limit for the connection, not in the file, so it is set on the
        // history's own connection. Space left in pages already allocated can still take some
        // moves, hence the loop until a write fails.
        QVERIFY(limit.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages)));
        // Starts at 1 for the card already stored and grows only after a write succeeds. If the
        // third name fails, it stands at 3: the card and two names.
        int written = 1;
        bool threw = false;
        try {
            // The upper bound ends the test if no write ever fails; the check of threw then
            // reports it.
            for (; written < 2000; ++written) {
                const MatchMove name{0, Move::Name, -1, std::string(500, 'x')};
                recorder.RecordMoves({&name, 1});
            }
        } catch (const HistoryFailure& failure) {
            threw = true;
            QCOMPARE(failure.kind(), HistoryFailure::Kind::CannotWrite);
        }
        QVERIFY(threw);
        // Every move before the failure, numbered without a gap, and none of the failed one.
        QCOMPARE(Count(history, QStringLiteral("SELECT count(*) FROM moves")), written);
        // Numbers start at 0, so the highest plus one equals the row count only when there is no
        // gap.
        QCOMPARE(Count(history, QStringLiteral("SELECT max(number) + 1 FROM moves")), written);
        // Nor a later one: the numbering goes on where the history stands.
        QSqlQuery unlimit(history.Connection());
        QVERIFY(unlimit.exec(QStringLiteral("PRAGMA max_page_count = 1000000")));
        // This move must take the number the failed one did not use up. Had that number been lost,
        // the result would be written + 2.
        recorder.RecordMoves({&card, 1});
        QCOMPARE(Count(history, QStringLiteral("SELECT max(number) + 1 FROM moves")), written + 1);
    }

    void secondCopyWaitsForTheFirstOnesWrite() {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/history.sqlite");
        HistoryDatabase history(path);
        MatchRecorder recorder(history);
        recorder.StartMatch(1, "You", Classic);
        bool otherWrote = false;
        // The other copy holds the write lock for a while, then writes its own match.
        std::thread other([&] {
            // Qt allows a database connection to be used only in the thread that created it, so
            // the second copy is opened inside the thread.
            HistoryDatabase second(path);
            {
                QSqlQuery lock(second.Connection());
                // BEGIN IMMEDIATE takes the write lock at once, without having to write anything
                // first.
                lock.exec(QStringLiteral("BEGIN IMMEDIATE"));
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                lock.exec(QStringLiteral("COMMIT"));
            }
            MatchRecorder theirs(second);
            theirs.StartMatch(2, "Other", {HumanKind, "strong", "strong", "strong"});
            otherWrote = true;
        });
        // The lock is held for about 300 ms and the writes here start after about 100 ms, so they
        // normally meet it and have to wait. The sleeps give no guarantee: if the other thread
        // starts late, the checks still hold but less waiting is tested.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        for (int card = 0; card < 8; ++card) {
            const MatchMove move{0, Move::Card, card, {}};
            recorder.RecordMoves({&move, 1});
        }
        // The join comes before the checks because otherWrote is a plain bool and the other
        // match's rows must be in place before they are counted.
        other.join();
        QVERIFY(otherWrote);
        QCOMPARE(Count(history, QStringLiteral("SELECT count(*) FROM matches")), 2);
        QCOMPARE(Count(history, QStringLiteral("SELECT count(*) FROM moves")), 8);
        QCOMPARE(Count(history, QStringLiteral("SELECT count(*) FROM seats")), 4 + 4);
    }
};

// Supplies a main with a QCoreApplication and no GUI. The moc output is included after it because
// the Q_OBJECT class is defined in a source file, not a header.
QTEST_GUILESS_MAIN(MatchRecorderTest)
#include "match_recorder_test.moc"
