// mavo --export-history FILE: the history at its usual place written as CSV, with no window
// and no display (the program runs here with neither DISPLAY nor a Qt platform set).
#include "history/history_export.h"
#include "support/history_fixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run {
    int status = -1;
    QByteArray out;
    QString err;
};

} // namespace

class ExportHistoryCommandTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        QVERIFY(dir_.isValid());
        QDir(dir_.path()).mkpath(QStringLiteral("data/Mavo"));
        history_ = dir_.filePath(QStringLiteral("data/Mavo/history.sqlite"));
    }
    void cleanup() {
        QDir(dir_.filePath(QStringLiteral("data"))).removeRecursively();
        QFile::remove(dir_.filePath(QStringLiteral("out.csv")));
    }

    void writesEveryFinishedContract() {
        MakeHistory();
        const QString target = dir_.filePath(QStringLiteral("out.csv"));
        const Run run = Mavo({QStringLiteral("--export-history"), target});
        QCOMPARE(run.status, 0);
        QVERIFY(run.out.isEmpty());
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        // The header, two contracts of the finished match, and the end of the last line.
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], QByteArray(mavo::history::HistoryCsvHeader) + '\r');
        QVERIFY(lines[1].contains(",Ann,classic,1,0,Mavo,"));
        QVERIFY(lines[2].contains(",Ann,classic,2,1,Wist,"));

        // "-" writes the same text to standard output.
        const Run toOutput = Mavo({QStringLiteral("--export-history"), QStringLiteral("-")});
        QCOMPARE(toOutput.status, 0);
        QVERIFY(file.seek(0));
        QCOMPARE(toOutput.out, file.readAll());
    }

    void noHistoryIsAnErrorAndWritesNothing() {
        const QString target = dir_.filePath(QStringLiteral("out.csv"));
        const Run run = Mavo({QStringLiteral("--export-history"), target});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(history_), qPrintable(run.err));
        QVERIFY(!QFile::exists(target));
        QVERIFY(!QFile::exists(history_));
    }

    void damagedHistoryIsLeftAsItIs() {
        QFile damaged(history_);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        const QByteArray bytes("these bytes are no history at all, and stay as they are\n");
        damaged.write(bytes);
        damaged.close();
        const QString target = dir_.filePath(QStringLiteral("out.csv"));
        const Run run = Mavo({QStringLiteral("--export-history"), target});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(history_), qPrintable(run.err));
        QVERIFY(!QFile::exists(target));
        QVERIFY(damaged.open(QIODevice::ReadOnly));
        QCOMPARE(damaged.readAll(), bytes);
    }

    void wrongCommandLinesShowTheUsage_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no file") << QStringList{QStringLiteral("--export-history")};
        QTest::newRow("two files") << QStringList{QStringLiteral("--export-history"),
                                                  QStringLiteral("a.csv"), QStringLiteral("b.csv")};
        QTest::newRow("option after")
            << QStringList{QStringLiteral("a.csv"), QStringLiteral("--export-history")};
    }
    void wrongCommandLinesShowTheUsage() {
        QFETCH(QStringList, arguments);
        const Run run = Mavo(arguments);
        QCOMPARE(run.status, 2);
        QVERIFY(run.err.contains(QStringLiteral("usage: mavo --export-history FILE")));
    }

private:
    void MakeHistory() {
        {
            QSqlDatabase database = mavo::fixture::OpenHistory(history_, QStringLiteral("make"));
            mavo::fixture::MatchFixture finished;
            finished.player = QStringLiteral("Ann");
            finished.place = 1;
            finished.contracts = mavo::fixture::RowsFromPoints({{50, 0, 0, 0}, {100, 0, 50, 0}});
            mavo::fixture::AddMatch(database, finished);
            mavo::fixture::MatchFixture unfinished;
            unfinished.state = QStringLiteral("in_play");
            unfinished.contracts = mavo::fixture::RowsFromPoints({{1, 2, 3, 4}});
            mavo::fixture::AddMatch(database, unfinished);
            database.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("make"));
    }

    Run Mavo(const QStringList& arguments) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dir_.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           dir_.filePath(QStringLiteral("config")));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(dir_.path());
        process.start(QStringLiteral(MAVO_PATH), arguments);
        if (!process.waitForFinished(30000))
            return {};
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                process.readAllStandardOutput(), QString::fromUtf8(process.readAllStandardError())};
    }

    QTemporaryDir dir_;
    QString history_;
};

QTEST_GUILESS_MAIN(ExportHistoryCommandTest)
#include "export_history_command_test.moc"
