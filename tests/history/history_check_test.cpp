// mavo-history-check as a program: it reads a history and changes nothing, whatever the
// file's version; a file that is not there is an error.
#include "history/stored_match.h"
#include "support/history_fixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A status of -1 stands for a run without an exit code of its own, so it matches neither the 0 nor
// the 2 that the tests expect.
struct Run {
    int status = -1;
    QString out;
    QString err;
};

Run Check(const QString& path) {
    QProcess process;
    process.start(QStringLiteral(MAVO_HISTORY_CHECK_PATH), {path});
    // The wait is also false when the program could not be started, so both that and a run longer
    // than 30 seconds give the default Run: status -1 and no text.
    if (!process.waitForFinished(30000))
        return {};
    // The exit code means something only after a normal exit; a crash is turned into -1.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// A file that cannot be opened reads as empty, just like a file of no bytes, so equal contents
// alone do not prove that the file is still there; the comparison of Entries does.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hidden and system entries are listed too, so that a side file of any such kind shows up in the
// comparison.
QStringList Entries(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System |
                               QDir::Hidden);
}

} // namespace

class HistoryCheckTest : public QObject {
    Q_OBJECT
private slots:
    void missingFileIsAnErrorAndIsNotMade() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("history.sqlite"));
        const Run run = Check(path);
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains(path), qPrintable(run.err));
        QVERIFY(!run.out.contains(QLatin1String("ok")));
        QCOMPARE(Entries(dir.path()), QStringList());
    }

    // Each file is checked as it stands and left byte for byte, with nothing beside it.
    void fileIsReadAndLeftAsItIs_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("finished");
        QTest::newRow("empty") << QStringLiteral("empty") << QStringLiteral("0");
        QTest::newRow("version 2") << QStringLiteral("version 2") << QStringLiteral("1");
        QTest::newRow("current") << QStringLiteral("current") << QStringLiteral("1");
    }
    void fileIsReadAndLeftAsItIs() {
        QFETCH(QString, kind);
        QFETCH(QString, finished);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("history.sqlite"));
        mavo::history::StoredMatch match;
        match.summary.player = QStringLiteral("Ann");
        match.summary.opponents = QStringLiteral("classic");
        match.summary.state = QStringLiteral("finished");
        match.contracts = mavo::fixture::RowsFromPoints({{50, 0, 0, 0}});
        if (kind == QLatin1String("empty")) {
            // Opening for writing creates the file, and the temporary QFile closes it at once with
            // no bytes in it. SQLite reads such a file as a database without tables, hence the 0
            // finished matches expected.
            QVERIFY(QFile(path).open(QIODevice::WriteOnly));
        } else if (kind == QLatin1String("version 2")) {
            mavo::fixture::MakeVersion2History(path, match);
        } else {
            {
                // The inner block destroys this handle before removeDatabase, since Qt warns about
                // a connection removed while a QSqlDatabase still refers to it.
                QSqlDatabase database = mavo::fixture::OpenHistory(path, QStringLiteral("make"));
                mavo::fixture::MatchFixture fixture;
                fixture.place = 1;
                fixture.contracts = match.contracts;
                mavo::fixture::AddMatch(database, fixture);
                database.close();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("make"));
        }
        // Both are taken once the file has been made, so whatever the making left beside it
        // belongs to the starting state.
        const QByteArray before = Contents(path);
        const QStringList beside = Entries(dir.path());

        const Run run = Check(path);
        QVERIFY2(run.status == 0, qPrintable(run.err));
        QVERIFY2(run.out.contains(QLatin1String("integrity_check: ok")), qPrintable(run.out));
        QVERIFY2(run.out.contains(QStringLiteral("finished matches: ") + finished),
                 qPrintable(run.out));
        QCOMPARE(Contents(path), before);
        QCOMPARE(Entries(dir.path()), beside);
    }
};

QTEST_GUILESS_MAIN(HistoryCheckTest)
#include "history_check_test.moc"
