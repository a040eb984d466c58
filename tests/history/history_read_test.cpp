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

using namespace mavo;
using mavo::fixture::MatchFixture;

namespace {

// Three contracts with the given player's points; the computer seats share the rest.
std::vector<ContractRow> ThreeContracts(int first, int second, int third) {
    return fixture::RowsFromPoints({{first, 10, 20, 30}, {second, 0, 0, 0}, {third, -10, 50, 0}});
}

} // namespace

class HistoryReadTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        QVERIFY(dir_.isValid());
        database_ = fixture::OpenHistory(dir_.filePath(QStringLiteral("history.sqlite")),
                                         QString::fromLatin1(QTest::currentTestFunction()));
    }
    void cleanup() {
        const QString name = database_.connectionName();
        database_.close();
        database_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        QFile::remove(dir_.filePath(QStringLiteral("history.sqlite")));
    }

    void emptyHistoryHasNoTotals() {
        const HistoryRead<HistoryStatistics> read = LoadHistoryStatistics(database_);
        QVERIFY2(read.Value, qPrintable(read.Error));
        QCOMPARE(read.Value->Played, 0);
        QCOMPARE(read.Value->Finished, 0);
        QVERIFY(!read.Value->MeanTotal && !read.Value->BestTotal && !read.Value->WorstTotal);
        QVERIFY(read.Value->ByOpponents.empty());
        QVERIFY(read.Value->Totals.empty());
        for (const ContractComparison& contract : read.Value->Contracts)
            QCOMPARE(contract.Played, 0);
    }

    void statisticsCountFinishedMatchesAndEveryContract() {
        // Inserted out of time order: the time line is sorted by start.
        MatchFixture late{QStringLiteral("2026-03-01T10:00:00.000Z"),
                          QStringLiteral("Ann"),
                          QStringLiteral("classic"),
                          QStringLiteral("finished"),
                          3,
                          ThreeContracts(-50, 0, 10)};
        MatchFixture early{QStringLiteral("2026-01-01T10:00:00.000Z"),
                           QStringLiteral("Ann"),
                           QStringLiteral("classic"),
                           QStringLiteral("finished"),
                           1,
                           ThreeContracts(100, 20, 30)};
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
        MatchFixture abandoned{QStringLiteral("2026-04-02T10:00:00.000Z"),
                               QStringLiteral("Ann"),
                               QStringLiteral("classic"),
                               QStringLiteral("abandoned"),
                               0,
                               {}};
        for (const MatchFixture* match : {&late, &early, &strong, &inPlay, &abandoned})
            fixture::AddMatch(database_, *match);

        const HistoryRead<HistoryStatistics> read = LoadHistoryStatistics(database_);
        QVERIFY2(read.Value, qPrintable(read.Error));
        const HistoryStatistics& statistics = *read.Value;
        QCOMPARE(statistics.Played, 5);
        QCOMPARE(statistics.Finished, 3);
        QCOMPARE(statistics.Won, 2);
        QCOMPARE(statistics.ByOpponents.size(), std::size_t(2));
        QCOMPARE(statistics.ByOpponents[0].Opponents, QStringLiteral("classic"));
        QCOMPARE(statistics.ByOpponents[0].Finished, 2);
        QCOMPARE(statistics.ByOpponents[0].Won, 1);
        QCOMPARE(statistics.ByOpponents[1].Opponents, QStringLiteral("strong"));
        QCOMPARE(statistics.ByOpponents[1].Won, 1);
        // Totals -40, 150 and 120.
        QCOMPARE(*statistics.MeanTotal, (-40 + 150 + 120) / 3.0);
        QCOMPARE(*statistics.BestTotal, 150);
        QCOMPARE(*statistics.WorstTotal, -40);
        QCOMPARE(statistics.Totals.size(), std::size_t(3));
        QCOMPARE(statistics.Totals[0].Total, 150);
        QCOMPARE(statistics.Totals[0].Started, QDateTime(QDate(2026, 1, 1), QTime(10, 0), Qt::UTC));
        QCOMPARE(statistics.Totals[1].Total, 120);
        QCOMPARE(statistics.Totals[2].Total, -40);
        // Contract 0 is every first contract: -50, 100, 40 and the unfinished 400.
        QCOMPARE(statistics.Contracts[0].Played, 4);
        QCOMPARE(statistics.Contracts[0].PlayerMean, (-50 + 100 + 40 + 400) / 4.0);
        QCOMPARE(statistics.Contracts[0].FieldMean, (3 * 60) / 4.0 / 3.0);
        QCOMPARE(statistics.Contracts[3].Played, 0);
    }

    void matchContractsComeInPlayingOrder() {
        std::vector<ContractRow> rows = ThreeContracts(5, 6, 7);
        MatchFixture match;
        match.Contracts = {rows[2], rows[0], rows[1]};
        const qint64 id = fixture::AddMatch(database_, match);
        fixture::AddMatch(database_, MatchFixture{});

        const HistoryRead<std::vector<ContractRow>> read = LoadMatchContracts(database_, id);
        QVERIFY2(read.Value, qPrintable(read.Error));
        QCOMPARE(*read.Value, rows);
        const HistoryRead<std::vector<ContractRow>> none = LoadMatchContracts(database_, id + 99);
        QVERIFY(none.Value && none.Value->empty());
    }

    void foreignDatabaseGivesAReason() {
        QSqlQuery(database_).exec(QStringLiteral("DROP TABLE contracts"));
        const HistoryRead<HistoryStatistics> statistics = LoadHistoryStatistics(database_);
        QVERIFY(!statistics.Value);
        QVERIFY(statistics.Error.contains(QStringLiteral("contracts")));
        QVERIFY(!LoadMatchContracts(database_, 1).Value);
    }

    void csvFieldsAreQuotedOnlyWhereNeeded_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("plain") << QStringLiteral("Heart King") << QByteArray("Heart King");
        QTest::newRow("empty") << QString() << QByteArray();
        QTest::newRow("comma") << QStringLiteral("Smith, Ann") << QByteArray("\"Smith, Ann\"");
        QTest::newRow("quote") << QStringLiteral("Ann \"Ace\"")
                               << QByteArray("\"Ann \"\"Ace\"\"\"");
        QTest::newRow("line feed") << QStringLiteral("a\nb") << QByteArray("\"a\nb\"");
        QTest::newRow("return") << QStringLiteral("a\rb") << QByteArray("\"a\rb\"");
        QTest::newRow("utf-8") << QStringLiteral("Zoë 🂡")
                               << QByteArray("Zo\xc3\xab \xf0\x9f\x82\xa1");
    }
    void csvFieldsAreQuotedOnlyWhereNeeded() {
        QFETCH(QString, text);
        QFETCH(QByteArray, field);
        QCOMPARE(CsvField(text), field);
    }

    void exportWritesEveryContractOfFinishedMatchesOldestFirst() {
        MatchFixture newer{QStringLiteral("2026-02-01T10:00:00.000Z"),
                           QStringLiteral("Zoë, \"Ace\""),
                           QStringLiteral("strong"),
                           QStringLiteral("finished"),
                           1,
                           fixture::RowsFromPoints({{400, 0, -5, 0}})};
        MatchFixture older{QStringLiteral("2026-01-01T10:00:00.000Z"),
                           QStringLiteral("Ann"),
                           QStringLiteral("classic"),
                           QStringLiteral("finished"),
                           2,
                           fixture::RowsFromPoints({{10, 20, 30, 40}, {-1, -2, -3, -4}})};
        older.Contracts[1].Contract = 5;
        MatchFixture unfinished{QStringLiteral("2025-01-01T10:00:00.000Z"),
                                QStringLiteral("Ann"),
                                QStringLiteral("classic"),
                                QStringLiteral("in_play"),
                                0,
                                fixture::RowsFromPoints({{1, 1, 1, 1}})};
        const qint64 newerId = fixture::AddMatch(database_, newer);
        const qint64 olderId = fixture::AddMatch(database_, older);
        fixture::AddMatch(database_, unfinished);

        QBuffer out;
        out.open(QIODevice::WriteOnly);
        QCOMPARE(WriteHistoryCsv(database_, out), QString());
        const QByteArray expected =
            QByteArray("match,started,player,opponents,number,chooser,contract,"
                       "points_0,points_1,points_2,points_3,total_0,total_1,total_2,total_3\r\n") +
            QByteArray::number(olderId) +
            ",2026-01-01T10:00:00.000Z,Ann,classic,1,0,Mavo,10,20,30,40,10,20,30,40\r\n" +
            QByteArray::number(olderId) +
            ",2026-01-01T10:00:00.000Z,Ann,classic,2,1,Heart King,-1,-2,-3,-4,9,18,27,36\r\n" +
            QByteArray::number(newerId) +
            ",2026-02-01T10:00:00.000Z,\"Zo\xc3\xab, \"\"Ace\"\"\",strong,1,0,Mavo,"
            "400,0,-5,0,400,0,-5,0\r\n";
        QCOMPARE(out.data(), expected);
    }

    void exportLeavesTheOldFileWhenItCannotComplete() {
        const QString path = dir_.filePath(QStringLiteral("out.csv"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("kept");
        old.close();
        QSqlQuery(database_).exec(QStringLiteral("DROP TABLE contracts"));
        QVERIFY(!ExportHistoryCsv(database_, path).isEmpty());
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("kept"));

        const QString nowhere = dir_.filePath(QStringLiteral("missing/out.csv"));
        QVERIFY(!ExportHistoryCsv(database_, nowhere).isEmpty());
        QVERIFY(!QFile::exists(nowhere));
    }

private:
    QTemporaryDir dir_;
    QSqlDatabase database_;
};

QTEST_GUILESS_MAIN(HistoryReadTest)
#include "history_read_test.moc"
