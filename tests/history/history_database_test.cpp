// Opening the history: a new file, the same file again, and files that must be left alone.
#include "history/history_database.h"
#include "history/history_failure.h"
#include "history/history_schema.h"
#include "history/sql_statement.h"
#include "ui/ordinary_user.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using mavo::history::HistoryDatabase;
using mavo::history::HistoryFailure;

namespace {

QVariant Pragma(const HistoryDatabase& history, const char* name) {
    QSqlQuery query(history.Connection());
    if (!query.exec(QStringLiteral("PRAGMA %1").arg(QLatin1String(name))) || !query.next())
        return {};
    return query.value(0);
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An SQLite file made by plain SQLite statements on a connection of its own.
void MakeSqliteFile(const QString& path, const QStringList& statements) {
    const QString name = QStringLiteral("maker");
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(path);
        QVERIFY(database.open());
        QSqlQuery query(database);
        for (const QString& statement : statements)
            QVERIFY2(query.exec(statement), qPrintable(statement));
        database.close();
    }
    QSqlDatabase::removeDatabase(name);
}

} // namespace

class HistoryDatabaseTest : public QObject {
    Q_OBJECT
private slots:
    void newFileIsMadeWithItsFolderAndOpensAgain() {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/deeper/Mavo/history.sqlite");
        {
            HistoryDatabase history(path);
            QCOMPARE(Pragma(history, "journal_mode").toString(), QStringLiteral("wal"));
            QCOMPARE(Pragma(history, "user_version").toInt(), mavo::history::SchemaVersion);
            QCOMPARE(Pragma(history, "application_id").toInt(), mavo::history::ApplicationId);
            QCOMPARE(Pragma(history, "foreign_keys").toInt(), 1);
            QCOMPARE(Pragma(history, "busy_timeout").toInt(), HistoryDatabase::BusyTimeoutMs);
            QSqlQuery insert(history.Connection());
            QVERIFY(insert.exec(
                "INSERT INTO matches (started_utc, last_played_utc, player, opponents, state, "
                "seed) VALUES ('a', 'a', 'You', 'classic', 'in_play', 1)"));
        }
        // Two copies of the game keep it open at once.
        HistoryDatabase first(path);
        HistoryDatabase second(path);
        QSqlQuery count(second.Connection());
        QVERIFY(count.exec("SELECT count(*) FROM matches") && count.next());
        QCOMPARE(count.value(0).toInt(), 1);
    }

    void emptyFileBecomesAHistory() {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/history.sqlite");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        HistoryDatabase history(path);
        QCOMPARE(Pragma(history, "user_version").toInt(), mavo::history::SchemaVersion);
    }

    void unusableFileIsLeftByteForByte_data() {
        QTest::addColumn<QStringList>("sqlite"); // statements that make an SQLite file
        QTest::addColumn<QByteArray>("bytes");   // or the file's bytes
        QTest::addColumn<int>("kind");
        const int notAHistory = int(HistoryFailure::Kind::NotAHistory);
        QTest::newRow("text") << QStringList() << QByteArray("my notes\n") << notAHistory;
        QByteArray damaged("SQLite format 3\0", 16);
        damaged.append(QByteArray(4080, '\x5a'));
        QTest::newRow("damaged") << QStringList() << damaged << notAHistory;
        QTest::newRow("another program's")
            << QStringList{"CREATE TABLE notes (text TEXT)", "INSERT INTO notes VALUES ('x')"}
            << QByteArray() << notAHistory;
        QTest::newRow("another program's, same table names")
            << QStringList{"CREATE TABLE matches (x)", "PRAGMA user_version = 1"} << QByteArray()
            << notAHistory;
        QTest::newRow("newer version")
            << QStringList{QStringLiteral("PRAGMA application_id = %1")
                               .arg(mavo::history::ApplicationId),
                           "CREATE TABLE matches (x)", "PRAGMA user_version = 9"}
            << QByteArray() << int(HistoryFailure::Kind::NewerVersion);
        QTest::newRow("ours, tables gone")
            << QStringList{QStringLiteral("PRAGMA application_id = %1")
                               .arg(mavo::history::ApplicationId),
                           "CREATE TABLE matches (x)", "PRAGMA user_version = 1"}
            << QByteArray() << notAHistory;
        QTest::newRow("ours, version 3 without its own tables")
            << QStringList{QStringLiteral("PRAGMA application_id = %1")
                               .arg(mavo::history::ApplicationId),
                           "CREATE TABLE matches (x)", "CREATE TABLE contracts (x)",
                           "CREATE TABLE inputs (x)", "PRAGMA user_version = 3"}
            << QByteArray() << notAHistory;
    }
    void unusableFileIsLeftByteForByte() {
        QFETCH(QStringList, sqlite);
        QFETCH(QByteArray, bytes);
        QFETCH(int, kind);
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/history.sqlite");
        if (sqlite.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        } else {
            MakeSqliteFile(path, sqlite);
        }
        const QByteArray before = Contents(path);

        try {
            HistoryDatabase history(path);
            QFAIL("an unusable file was opened");
        } catch (const HistoryFailure& failure) {
            QCOMPARE(int(failure.kind()), kind);
            QVERIFY(failure.Message().contains(path));
            QVERIFY(!failure.detail().isEmpty());
        }
        QCOMPARE(Contents(path), before);
        // Nothing was left behind to stand in for the file either.
        QVERIFY(!QFile::exists(path + QStringLiteral("-journal")));
    }

    void newerVersionSaysSo() {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/history.sqlite");
        MakeSqliteFile(
            path, {QStringLiteral("PRAGMA application_id = %1").arg(mavo::history::ApplicationId),
                   "PRAGMA user_version = 9"});
        try {
            HistoryDatabase history(path);
            QFAIL("a newer history was opened");
        } catch (const HistoryFailure& failure) {
            QVERIFY2(failure.Message().contains(QLatin1String("newer version")),
                     qPrintable(failure.Message()));
            QVERIFY(failure.detail().contains(QLatin1String("9")));
        }
    }

    void readOnlyFolderCannotBeWritten() {
        if (RerunAsOrdinaryUser())
            return;
        QTemporaryDir dir;
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        const QString path = dir.path() + QStringLiteral("/Mavo/history.sqlite");
        try {
            HistoryDatabase history(path);
            QFAIL("a history was made in a read-only folder");
        } catch (const HistoryFailure& failure) {
            QCOMPARE(failure.kind(), HistoryFailure::Kind::CannotWrite);
            QVERIFY(failure.Message().contains(path));
        }
        QVERIFY(QFile::setPermissions(dir.path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    void migrationsRunTheStepsAfterTheFileVersion() {
        QTemporaryDir dir;
        HistoryDatabase history(dir.path() + QStringLiteral("/history.sqlite"));
        static constexpr const char* Later[] = {"CREATE TABLE later (x)"};
        static constexpr const char* Again[] = {"CREATE TABLE matches (x)"}; // would fail
        const mavo::history::Migration steps[] = {{1, Again}, {2, Later}};
        mavo::history::Migrate(history.Connection(), 1, steps, history.Path());
        QCOMPARE(Pragma(history, "user_version").toInt(), 2);
        QSqlQuery later(history.Connection());
        QVERIFY(later.exec("SELECT count(*) FROM later"));
    }
};

QTEST_GUILESS_MAIN(HistoryDatabaseTest)
#include "history_database_test.moc"
