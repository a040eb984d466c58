// The history's read-only side: the statistics, a match's contracts and the CSV export,
// on small databases written with the history's schema.
#include "history/history_export.h"
#include "history/history_statistics.h"
#include "support/history_fixture.h"

#include <QBuffer>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace mavo;
using namespace mavo::history;
using mavo::fixture::MatchFixture;

namespace {

// Three contracts with the given player's points; the computer seats share the rest.
std::vector<StoredContract> ThreeContracts(int first, int second, int third) {
    // Each inner list is one contract, with seats 0 to 3 in order and the player in seat 0. The
    // computer seats together get 60, 0 and 40 points, whatever the arguments are; the player's
    // total is the sum of the three arguments.
    return fixture::RowsFromPoints({{first, 10, 20, 30}, {second, 0, 0, 0}, {third, -10, 50, 0}});
}

} // namespace

// Each test starts with an empty history in the shared folder: init opens it and cleanup deletes
// it. The tests put matches in through the fixture and read them back through the functions under
// test, so a figure can be worked out from the points written in the test itself.
class HistoryReadTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and again before every data row.
    void init() {
        QVERIFY(dir_.isValid());
        // The connection is named after the test. Data rows of one test share that name, which
        // works because cleanup removes the connection between them.
        database_ = fixture::OpenHistory(dir_.filePath(QStringLiteral("history.sqlite")),
                                         QString::fromLatin1(QTest::currentTestFunction()));
    }
    void cleanup() {
        // The name is taken first, because the empty handle assigned below no longer knows it.
        const QString name = database_.connectionName();
        database_.close();
        // The field holds a reference to the connection. It has to be let go before
        // removeDatabase, which would otherwise warn that the connection is still in use.
        database_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        // Without this the next test would open the same path and find this one's matches.
        QFile::remove(dir_.filePath(QStringLiteral("history.sqlite")));
    }

    void emptyHistoryHasNoTotals() {
        const HistoryRead<HistoryStatistics> read = LoadHistoryStatistics(database_);
        QVERIFY2(read.value, qPrintable(read.error));
        QCOMPARE(read.value->played, 0);
        QCOMPARE(read.value->finished, 0);
        // The three totals are optional: without a finished match there is no mean to divide out,
        // and a 0 would look like a real result.
        QVERIFY(!read.value->meanTotal && !read.value->bestTotal && !read.value->worstTotal);
        QVERIFY(read.value->byOpponents.empty());
        QVERIFY(read.value->totals.empty());
        // The comparison keeps its entries even when nothing was played, so callers have to look
        // at the count before they use a mean.
        for (const ContractComparison& contract : read.value->contracts)
            QCOMPARE(contract.played, 0);
    }

    void statisticsCountFinishedMatchesAndEveryContract() {
        // Inserted out of time order: the time line is sorted by start.
        MatchFixture late{QStringLiteral("2026-03-01T10:00:00.000Z"),
                          QStringLiteral("Ann"),
                          QStringLiteral("classic"),
                          QStringLiteral("finished"),
                          3,
                          ThreeContracts(-50, 0, 10)};
        // Added second but started first, so it has to lead the time line. The total is 100 + 20 +
        // 30 = 150, and place 1 makes it a win.
        MatchFixture early{QStringLiteral("2026-01-01T10:00:00.000Z"),
                           QStringLiteral("Ann"),
                           QStringLiteral("classic"),
                           QStringLiteral("finished"),
                           1,
                           ThreeContracts(100, 20, 30)};
        // The only match against "strong", with a total of 120 and a win, so it forms a group of
        // its own.
        MatchFixture strong{QStringLiteral("2026-02-01T10:00:00.000Z"),
                            QStringLiteral("Ann"),
                            QStringLiteral("strong"),
                            QStringLiteral("finished"),
                            1,
                            ThreeContracts(40, 40, 40)};
        // Not finished: its contracts count in the comparison, not in totals or wins.
        MatchFixture inPlay{QStringLiteral("2026-04-01T10:00:00.000Z"),
                            QStringLiteral("Ann"),
                            QStringLiteral("classic"),
                            QStringLiteral("in_play"),
                            0,
                            fixture::RowsFromPoints({{400, 0, 0, 0}})};
        // Without contracts it counts among the matches played and nowhere else.
        MatchFixture abandoned{QStringLiteral("2026-04-02T10:00:00.000Z"),
                               QStringLiteral("Ann"),
                               QStringLiteral("classic"),
                               QStringLiteral("abandoned"),
                               0,
                               {}};
        for (const MatchFixture* match : {&late, &early, &strong, &inPlay, &abandoned})
            fixture::AddMatch(database_, *match);

        const HistoryRead<HistoryStatistics> read = LoadHistoryStatistics(database_);
        QVERIFY2(read.value, qPrintable(read.error));
        const HistoryStatistics& statistics = *read.value;
        // Played takes in all five matches whatever their state; finished leaves out the one in
        // play and the abandoned one. The two wins are the matches with place 1; the late one came
        // third.
        QCOMPARE(statistics.played, 5);
        QCOMPARE(statistics.finished, 3);
        QCOMPARE(statistics.won, 2);
        QCOMPARE(statistics.byOpponents.size(), std::size_t(2));
        QCOMPARE(statistics.byOpponents[0].opponents, QStringLiteral("classic"));
        // The group counts finished matches only: early and late, not the two other "classic"
        // matches.
        QCOMPARE(statistics.byOpponents[0].finished, 2);
        QCOMPARE(statistics.byOpponents[0].won, 1);
        QCOMPARE(statistics.byOpponents[1].opponents, QStringLiteral("strong"));
        QCOMPARE(statistics.byOpponents[1].won, 1);
        // Totals -40, 150 and 120.
        QCOMPARE(*statistics.meanTotal, (-40 + 150 + 120) / 3.0);
        QCOMPARE(*statistics.bestTotal, 150);
        QCOMPARE(*statistics.worstTotal, -40);
        // There is one entry for each finished match, in the order January 150, February 120,
        // March -40, though March was added first.
        QCOMPARE(statistics.totals.size(), std::size_t(3));
        QCOMPARE(statistics.totals[0].total, 150);
        // The Z at the end of the stored text has to be read as UTC; taken as local time, the
        // moment would shift with the machine's time zone.
        QCOMPARE(statistics.totals[0].started, QDateTime(QDate(2026, 1, 1), QTime(10, 0), Qt::UTC));
        QCOMPARE(statistics.totals[1].total, 120);
        QCOMPARE(statistics.totals[2].total, -40);
        // Contract 0 is every first contract: -50, 100, 40 and the unfinished 400.
        QCOMPARE(statistics.contracts[0].played, 4);
        // The sum is 490, so the mean over four contracts is 122.5.
        QCOMPARE(statistics.contracts[0].playerMean, (-50 + 100 + 40 + 400) / 4.0);
        // The other three seats got 60 points together in each finished match and 0 in the
        // unfinished one: 180 over four contracts is 45, and over three seats 15 for each.
        QCOMPARE(statistics.contracts[0].fieldMean, (3 * 60) / 4.0 / 3.0);
        // No match here has a fourth contract, so this entry stays at zero.
        QCOMPARE(statistics.contracts[3].played, 0);

        // Leaving out the matches with Undo leaves them out of every figure; counting them
        // (the default) changes nothing.
        QSqlQuery mark(database_);
        // The start time picks out the early match, the one with the total of 150, so leaving it
        // out changes the count, the wins, the best total and the means.
        QVERIFY(mark.exec(QStringLiteral("UPDATE matches SET undos = 2 WHERE player = 'Ann' "
                                         "AND started_utc = '2026-01-01T10:00:00.000Z'")));
        QCOMPARE(LoadHistoryStatistics(database_).value->finished, 3);
        const HistoryRead<HistoryStatistics> without =
            LoadHistoryStatistics(database_, UndoneMatches::LeftOut);
        QVERIFY2(without.value, qPrintable(without.error));
        QCOMPARE(without.value->played, 4);
        QCOMPARE(without.value->finished, 2);
        // Of the two wins only the one against "strong" is left; "classic" keeps the late match,
        // which came third.
        QCOMPARE(without.value->won, 1);
        QCOMPARE(without.value->byOpponents[0].finished, 1);
        QCOMPARE(without.value->byOpponents[0].won, 0);
        // The totals left are -40 and 120, which give a mean of 40.
        QCOMPARE(*without.value->meanTotal, (-40 + 120) / 2.0);
        QCOMPARE(*without.value->bestTotal, 120);
        QCOMPARE(without.value->totals.size(), std::size_t(2));
        QCOMPARE(without.value->totals[0].total, 120);
        QCOMPARE(without.value->contracts[0].played, 3);
        // Without the 100 the sum is 390 over three contracts, so the mean is 130. The unfinished
        // match still counts here.
        QCOMPARE(without.value->contracts[0].playerMean, (-50 + 40 + 400) / 3.0);
    }

    // SQLite keeps whatever number a column is given: totals and points so large that their
    // sum or mean overflows give no finite figure, and none is handed on as one.
    void storedValuesBeyondAnyMatchGiveNoInfiniteFigures() {
        // Three equal matches with a total of 10 + 20 + 30 = 60 each; two of them are spoilt below
        // and one stays as the measure.
        for (int match = 0; match < 3; ++match) {
            MatchFixture finished;
            finished.place = 1;
            finished.contracts = ThreeContracts(10, 20, 30);
            fixture::AddMatch(database_, finished);
        }
        QSqlQuery query(database_);
        // A double ends near 1.8e308, so each value fits but the sum of two does not. The ids
        // start at 1 in the new file, so the first two matches are changed.
        QVERIFY(query.exec(QStringLiteral("UPDATE matches SET player_total = 1e308 WHERE id < 3")));
        // Here the sums overflow upwards for two seats and downwards for another; adding such
        // infinities of opposite sign would give no number at all. The stored number counts from
        // 1, so this is entry 0 of the comparison.
        QVERIFY(query.exec(QStringLiteral("UPDATE contracts SET points_0 = 1e308, "
                                          "points_1 = 1e308, points_2 = -1e308 WHERE number = 1")));
        // These products overflow inside SQLite, so the column itself holds an infinity before
        // anything is summed.
        QVERIFY(query.exec(QStringLiteral("UPDATE contracts SET points_0 = 9e307 * 9, "
                                          "points_3 = 1e308 * 10 WHERE number = 2")));

        const HistoryRead<HistoryStatistics> read = LoadHistoryStatistics(database_);
        QVERIFY2(read.value, qPrintable(read.error));
        const HistoryStatistics& statistics = *read.value;
        QCOMPARE(statistics.finished, 3);
        // The mean may be missing, but if it is there it has to be finite.
        QVERIFY(!statistics.meanTotal || std::isfinite(*statistics.meanTotal));
        for (const ContractComparison& contract : statistics.contracts) {
            // These two means are plain numbers and cannot be missing, so they have to be finite
            // even when the stored points are not.
            QVERIFY2(std::isfinite(contract.playerMean),
                     qPrintable(QString::number(contract.contract)));
            QVERIFY2(std::isfinite(contract.fieldMean),
                     qPrintable(QString::number(contract.contract)));
        }
        // Only the one total a match can reach stays on the time line.
        QCOMPARE(statistics.totals.size(), std::size_t(1));
        QCOMPARE(statistics.totals[0].total, 60);
        QVERIFY(!statistics.bestTotal || *statistics.bestTotal == 60);
        // The third contract of each match is as stored.
        QCOMPARE(statistics.contracts[2].playerMean, 30.0);
    }

    void matchContractsComeInPlayingOrder() {
        std::vector<StoredContract> rows = ThreeContracts(5, 6, 7);
        MatchFixture match;
        // The rows go in as third, first, second, so reading them back in the order of insertion
        // would fail the comparison below.
        match.contracts = {rows[2], rows[0], rows[1]};
        const qint64 id = fixture::AddMatch(database_, match);
        // A second match makes sure that the contracts are chosen by the match's id.
        fixture::AddMatch(database_, MatchFixture{});

        const HistoryRead<std::vector<StoredContract>> read = LoadMatchContracts(database_, id);
        QVERIFY2(read.value, qPrintable(read.error));
        QCOMPARE(*read.value, rows);
        // An id that no match has is not an error: the value is there and the list is empty.
        const HistoryRead<std::vector<StoredContract>> none =
            LoadMatchContracts(database_, id + 99);
        QVERIFY(none.value && none.value->empty());
    }

    void foreignDatabaseGivesAReason() {
        // Taking away one table stands for a database that is not a history. Both readers then
        // have to give no value instead of empty figures, which would look like a history without
        // matches.
        QSqlQuery(database_).exec(QStringLiteral("DROP TABLE contracts"));
        const HistoryRead<HistoryStatistics> statistics = LoadHistoryStatistics(database_);
        QVERIFY(!statistics.value);
        // The reason names the missing table, so it says more than that reading failed.
        QVERIFY(statistics.error.contains(QStringLiteral("contracts")));
        QVERIFY(!LoadMatchContracts(database_, 1).value);
    }

    void csvFieldsAreQuotedOnlyWhereNeeded_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("plain") << QStringLiteral("Heart King") << QByteArray("Heart King");
        // A null string gives an empty field, without a pair of quotes.
        QTest::newRow("empty") << QString() << QByteArray();
        QTest::newRow("comma") << QStringLiteral("Smith, Ann") << QByteArray("\"Smith, Ann\"");
        // Quotes inside the text are doubled and the whole is put in quotes, so the field ends in
        // three: two for the one in the text and one that closes it.
        QTest::newRow("quote") << QStringLiteral("Ann \"Ace\"")
                               << QByteArray("\"Ann \"\"Ace\"\"\"");
        // The line feed stays as it is inside the quotes; it is not replaced or escaped.
        QTest::newRow("line feed") << QStringLiteral("a\nb") << QByteArray("\"a\nb\"");
        QTest::newRow("return") << QStringLiteral("a\rb") << QByteArray("\"a\rb\"");
        // Characters beyond ASCII are written as UTF-8 and are no reason for quotes.
        QTest::newRow("utf-8") << QStringLiteral("Zoë 🂡")
                               << QByteArray("Zo\xc3\xab \xf0\x9f\x82\xa1");
    }
    void csvFieldsAreQuotedOnlyWhereNeeded() {
        QFETCH(QString, text);
        QFETCH(QByteArray, field);
        QCOMPARE(CsvField(text), field);
    }

    // A field that starts as a formula does in a spreadsheet (=, +, -, @, a tab or a
    // carriage return) is written quoted, behind a single quote, so that it is read as text
    // and never run. The same characters further in change nothing.
    void csvFieldsThatASpreadsheetWouldRunAreWrittenAsText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("equals") << QStringLiteral("=1+2") << QByteArray("\"'=1+2\"");
        // Both rules meet here: the single quote goes in front, then the inner quotes are doubled
        // and the whole is quoted because of what it holds.
        QTest::newRow("formula with a comma")
            << QStringLiteral("=HYPERLINK(\"http://x\",\"y\")")
            << QByteArray("\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\"");
        QTest::newRow("plus") << QStringLiteral("+49 30") << QByteArray("\"'+49 30\"");
        // CsvField sees only text, so even a plain negative number is marked. Columns of numbers
        // therefore must not go through it, as the export test below checks.
        QTest::newRow("minus") << QStringLiteral("-5") << QByteArray("\"'-5\"");
        QTest::newRow("at") << QStringLiteral("@SUM(A1)") << QByteArray("\"'@SUM(A1)\"");
        QTest::newRow("tab") << QStringLiteral("\t=1") << QByteArray("\"'\t=1\"");
        QTest::newRow("carriage return") << QStringLiteral("\r=1") << QByteArray("\"'\r=1\"");
        QTest::newRow("only the character") << QStringLiteral("=") << QByteArray("\"'=\"");
        QTest::newRow("later in the text")
            << QStringLiteral("Ann=Bo-Cy+Di@") << QByteArray("Ann=Bo-Cy+Di@");
        // Only the very first character decides; a space before the equals sign leaves the field
        // as it is.
        QTest::newRow("after a space") << QStringLiteral(" =1") << QByteArray(" =1");
        // A single quote in front is not one of the marked characters, so no second one is added.
        QTest::newRow("a quote already") << QStringLiteral("'=1") << QByteArray("'=1");
    }
    void csvFieldsThatASpreadsheetWouldRunAreWrittenAsText() {
        QFETCH(QString, text);
        QFETCH(QByteArray, field);
        QCOMPARE(CsvField(text), field);
    }

    // In the whole file a formula as the name is text, and negative points stay numbers.
    void exportWritesAFormulaNameAsTextAndPointsAsNumbers() {
        MatchFixture match{QStringLiteral("2026-03-01T10:00:00.000Z"),
                           QStringLiteral("-2+3"),
                           QStringLiteral("classic"),
                           QStringLiteral("finished"),
                           3,
                           fixture::RowsFromPoints({{-50, 0, 0, -20}})};
        const qint64 id = fixture::AddMatch(database_, match);
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        // An empty string means success; otherwise the string holds the reason.
        QCOMPARE(WriteHistoryCsv(database_, out), QString());
        // Splitting gives the header, the one contract and an empty piece after the last line
        // feed, so three. Lines end in a return and a line feed, which is why the expected line
        // still ends in the return.
        const QList<QByteArray> lines = out.data().split('\n');
        QCOMPARE(lines.size(), 3);
        // With a single contract the running totals equal its points, so the four numbers appear
        // twice; the last 0 is the number of undos.
        QCOMPARE(lines[1], QByteArray::number(id) +
                               ",2026-03-01T10:00:00.000Z,\"'-2+3\",classic,1,0,Mavo,"
                               "-50,0,0,-20,-50,0,0,-20,0\r");
    }

    void exportWritesEveryContractOfFinishedMatchesInTheOrderTheyStarted() {
        // The name holds a comma, quotes and a letter beyond ASCII, so one field tests all three
        // at once. The last value is the number of undos, 2.
        MatchFixture newer{QStringLiteral("2026-02-01T10:00:00.000Z"),
                           QStringLiteral("Zoë, \"Ace\""),
                           QStringLiteral("strong"),
                           QStringLiteral("finished"),
                           1,
                           fixture::RowsFromPoints({{400, 0, -5, 0}}),
                           2};
        MatchFixture older{QStringLiteral("2026-01-01T10:00:00.000Z"),
                           QStringLiteral("Ann"),
                           QStringLiteral("classic"),
                           QStringLiteral("finished"),
                           2,
                           fixture::RowsFromPoints({{10, 20, 30, 40}, {-1, -2, -3, -4}})};
        // The second row would otherwise keep the contract the fixture gave it. The export has to
        // write the name that belongs to the stored contract, here "Heart King", whatever its
        // place in the match.
        older.contracts[1].contract = 5;
        // It started before the other two, so it would come first if unfinished matches were not
        // left out.
        MatchFixture unfinished{QStringLiteral("2025-01-01T10:00:00.000Z"),
                                QStringLiteral("Ann"),
                                QStringLiteral("classic"),
                                QStringLiteral("in_play"),
                                0,
                                fixture::RowsFromPoints({{1, 1, 1, 1}})};
        const qint64 olderId = fixture::AddMatch(database_, older);
        const qint64 newerId = fixture::AddMatch(database_, newer);
        fixture::AddMatch(database_, unfinished);

        QBuffer out;
        out.open(QIODevice::WriteOnly);
        QCOMPARE(WriteHistoryCsv(database_, out), QString());
        // The totals run on within a match: after 10, 20, 30, 40 the second contract's -1, -2, -3,
        // -4 give 9, 18, 27, 36. They start afresh with the next match, and the undos stand on
        // each line of their match.
        const QByteArray expected =
            QByteArray("match,started,player,opponents,number,chooser,contract,"
                       "points_0,points_1,points_2,points_3,total_0,total_1,total_2,total_3,"
                       "undos\r\n") +
            QByteArray::number(olderId) +
            ",2026-01-01T10:00:00.000Z,Ann,classic,1,0,Mavo,10,20,30,40,10,20,30,40,0\r\n" +
            QByteArray::number(olderId) +
            ",2026-01-01T10:00:00.000Z,Ann,classic,2,1,Heart King,-1,-2,-3,-4,9,18,27,36,0\r\n" +
            QByteArray::number(newerId) +
            ",2026-02-01T10:00:00.000Z,\"Zo\xc3\xab, \"\"Ace\"\"\",strong,1,0,Mavo,"
            "400,0,-5,0,400,0,-5,0,2\r\n";
        QCOMPARE(out.data(), expected);
    }

    void exportLeavesTheOldFileWhenItCannotComplete() {
        const QString path = dir_.filePath(QStringLiteral("out.csv"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("kept");
        old.close();
        // The export can now fail only after it was given the path, so this tests that the old
        // file is not emptied before the new one is complete.
        QSqlQuery(database_).exec(QStringLiteral("DROP TABLE contracts"));
        QVERIFY(!ExportHistoryCsv(database_, path).isEmpty());
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("kept"));

        // The folder "missing" does not exist. The export has to give a reason and not make the
        // folder itself.
        const QString nowhere = dir_.filePath(QStringLiteral("missing/out.csv"));
        QVERIFY(!ExportHistoryCsv(database_, nowhere).isEmpty());
        QVERIFY(!QFile::exists(nowhere));
    }

private:
    // The folder lasts as long as the test object and is shared by all tests; only the history
    // file in it is renewed each time.
    QTemporaryDir dir_;
    // Open between init and cleanup only.
    QSqlDatabase database_;
};

QTEST_GUILESS_MAIN(HistoryReadTest)
#include "history_read_test.moc"
