// Opening the history: a new file, the same file again, and files that must be left alone.
#include "history/history_database.h"
#include "history/history_failure.h"
#include "history/history_schema.h"
#include "history/sql_statement.h"
#include "ui/ordinary_user.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using mavo::history::HistoryDatabase;
using mavo::history::HistoryFailure;

namespace {

QVariant Pragma(const HistoryDatabase& history, const char* name) {
    QSqlQuery query(history.Connection());
    if (!query.exec(QStringLiteral("PRAGMA %1").arg(QLatin1String(name))) || !query.next())
        return {};
    return query.value(0);
}

// An unopenable file and an empty one both give an empty array.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An SQLite file made by plain SQLite statements on a connection of its own.
void MakeSqliteFile(const QString& path, const QStringList& statements) {
    // One fixed name serves every call, because the connection is removed again before the
    // function ends.
    const QString name = QStringLiteral("maker");
    {
        // The handle and the query live in this inner block so that both are gone before
        // removeDatabase; Qt warns about a connection still in use otherwise.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(path);
        // A failed check returns from this helper only; the calling test is marked as failed but
        // goes on.
        QVERIFY(database.open());
        QSqlQuery query(database);
        // The order matters to callers: the journal mode is set first, so the tables after it are
        // written through the write-ahead log.
        for (const QString& statement : statements)
            QVERIFY2(query.exec(statement), qPrintable(statement));
        // Closing the last connection folds a write-ahead log into the main file and removes the
        // log, so the bytes read afterwards are the whole database.
        database.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// The names SQLite makes beside a database file.
const QStringList SideFiles{QStringLiteral("-journal"), QStringLiteral("-wal"),
                            QStringLiteral("-shm")};

// Gives the suffixes found instead of a yes or no, so a failed comparison with an empty list shows
// which file was left. The suffix is added to the path as given: for a link this looks beside the
// link, not beside its target.
QStringList SideFilesOf(const QString& path) {
    QStringList found;
    for (const QString& suffix : SideFiles)
        if (QFile::exists(path + suffix))
            found.append(suffix);
    return found;
}

} // namespace

// The tests share no state: each works in a temporary folder of its own. Where opening must fail,
// QFAIL stands right after the constructor, so a history that opens without throwing ends the test
// there.
class HistoryDatabaseTest : public QObject {
    Q_OBJECT
private slots:
    void newFileIsMadeWithItsFolderAndOpensAgain() {
        QTemporaryDir dir;
        // Neither "deeper" nor "Mavo" exists yet, so opening has to make both levels of folder.
        const QString path = dir.path() + QStringLiteral("/deeper/Mavo/history.sqlite");
        {
            // The block ends this history's life before the file is opened again below.
            HistoryDatabase history(path);
            QCOMPARE(Pragma(history, "journal_mode").toString(), QStringLiteral("wal"));
            QCOMPARE(Pragma(history, "user_version").toInt(), mavo::history::SchemaVersion);
            QCOMPARE(Pragma(history, "application_id").toInt(), mavo::history::ApplicationId);
            // SQLite keeps foreign_keys and busy_timeout per connection, not in the file, so they
            // have to be set at every opening; user_version and application_id are stored in the
            // file.
            QCOMPARE(Pragma(history, "foreign_keys").toInt(), 1);
            QCOMPARE(Pragma(history, "busy_timeout").toInt(), HistoryDatabase::BusyTimeoutMs);
            // This row is the mark that tells a reopened file from one made anew.
            QSqlQuery insert(history.Connection());
            QVERIFY(insert.exec(
                "INSERT INTO matches (started_utc, last_played_utc, player, opponents, state, "
                "seed) VALUES ('a', 'a', 'You', 'classic', 'in_play', 1)"));
        }
        // Two copies of the game keep it open at once.
        HistoryDatabase first(path);
        HistoryDatabase second(path);
        // Counting through the second history shows that it opened beside the first. One row means
        // that neither opening emptied or rebuilt the tables.
        QSqlQuery count(second.Connection());
        QVERIFY(count.exec("SELECT count(*) FROM matches") && count.next());
        QCOMPARE(count.value(0).toInt(), 1);
    }

    // SQLite takes a file of zero bytes for a database without content, so this one is given the
    // schema and not refused like the files in the next test.
    void emptyFileBecomesAHistory() {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/history.sqlite");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        HistoryDatabase history(path);
        QCOMPARE(Pragma(history, "user_version").toInt(), mavo::history::SchemaVersion);
    }

    // Each row fills one of the first two columns: a list of statements, or raw bytes when the
    // list is empty.
    void unusableFileIsLeftByteForByte_data() {
        QTest::addColumn<QStringList>("sqlite"); // statements that make an SQLite file
        QTest::addColumn<QByteArray>("bytes");   // or the file's bytes
        QTest::addColumn<int>("kind");
        // The kind is passed as an int, which test columns can hold without registering the enum.
        const int notAHistory = int(HistoryFailure::Kind::NotAHistory);
        QTest::newRow("text") << QStringList() << QByteArray("my notes\n") << notAHistory;
        // The length is given because the 16 bytes include the zero at the end of the header text.
        // With the 4080 bytes added next the file has 4096: a right beginning, followed by header
        // fields that make no sense.
        QByteArray damaged("SQLite format 3\0", 16);
        damaged.append(QByteArray(4080, '\x5a'));
        QTest::newRow("damaged") << QStringList() << damaged << notAHistory;
        QTest::newRow("another program's")
            << QStringList{"CREATE TABLE notes (text TEXT)", "INSERT INTO notes VALUES ('x')"}
            << QByteArray() << notAHistory;
        // The version and a table name look right, but no application_id is set, so those two
        // alone must not make the file a history.
        QTest::newRow("another program's, same table names")
            << QStringList{"CREATE TABLE matches (x)", "PRAGMA user_version = 1"} << QByteArray()
            << notAHistory;
        // Only one table is there, as in the row "ours, tables gone", yet another kind is
        // expected: the version has to be judged before the tables are looked for.
        QTest::newRow("newer version")
            << QStringList{QStringLiteral("PRAGMA application_id = %1")
                               .arg(mavo::history::ApplicationId),
                           "CREATE TABLE matches (x)", "PRAGMA user_version = 9"}
            << QByteArray() << int(HistoryFailure::Kind::NewerVersion);
        // As a newer game leaves it: with a write-ahead log, folded into the file at its end.
        QTest::newRow("newer version, write-ahead log")
            << QStringList{"PRAGMA journal_mode = WAL",
                           QStringLiteral("PRAGMA application_id = %1")
                               .arg(mavo::history::ApplicationId),
                           "CREATE TABLE matches (x)", "PRAGMA user_version = 9"}
            << QByteArray() << int(HistoryFailure::Kind::NewerVersion);
        // Even reading a database in this mode normally makes -wal and -shm files beside it, so
        // this row also tests that the look at a foreign file leaves none.
        QTest::newRow("another program's, write-ahead log")
            << QStringList{"PRAGMA journal_mode = WAL", "CREATE TABLE notes (text TEXT)"}
            << QByteArray() << notAHistory;
        QTest::newRow("ours, tables gone")
            << QStringList{QStringLiteral("PRAGMA application_id = %1")
                               .arg(mavo::history::ApplicationId),
                           "CREATE TABLE matches (x)", "PRAGMA user_version = 1"}
            << QByteArray() << notAHistory;
        // The same three tables are enough for the version 1 file in readingChangesNothing. Here
        // the file claims version 3, so the tables asked for depend on the version.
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
            // The file object ends with this branch, which closes it and writes out its buffer
            // before the bytes are read for comparison.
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
        QCOMPARE(SideFilesOf(path), QStringList());
    }

    // A history whose first page is sound passes the look at what the file is; a damaged
    // page further in is found before anything is written into it.
    void damagedPageIsFoundBeforeAnyWrite_data() {
        QTest::addColumn<int>("page"); // counted from 1
        // The matches table's root and the contracts table's root.
        QTest::newRow("matches") << 2;
        // Page 1 holds the file header and SQLite's schema table, which stay sound here. Root
        // pages are handed out as tables are made, so a change to the schema's order can move both
        // numbers.
        QTest::newRow("contracts") << 4;
    }
    void damagedPageIsFoundBeforeAnyWrite() {
        QFETCH(int, page);
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/history.sqlite");
        int pageSize = 0;
        {
            // This history has to be closed before the damage is done. A page still held in a
            // write-ahead log would be read in place of the damaged one, which is why the side
            // files are checked below.
            HistoryDatabase history(path);
            pageSize = Pragma(history, "page_size").toInt();
        }
        QVERIFY(pageSize > 0);
        QCOMPARE(SideFilesOf(path), QStringList());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.size() >= qint64(page) * pageSize);
        // Pages count from 1 and offsets from 0: with pages of 4096 bytes, page 2 starts at 4096
        // and page 4 at 12288. The size check above makes sure that the page lies wholly within
        // the file, so the write does not lengthen it.
        QVERIFY(file.seek(qint64(page - 1) * pageSize));
        // The first byte of a table's page gives its type, and this value is none of SQLite's
        // types, so the page cannot be read as part of a table.
        file.write(QByteArray(pageSize, '\x5a'));
        file.close();
        const QByteArray before = Contents(path);

        try {
            HistoryDatabase history(path);
            QFAIL("a history with a damaged page was opened for writing");
        } catch (const HistoryFailure& failure) {
            QCOMPARE(failure.kind(), HistoryFailure::Kind::NotAHistory);
            QVERIFY(failure.Message().contains(path));
            QVERIFY(!failure.detail().isEmpty());
        }
        QCOMPARE(Contents(path), before);
        QCOMPARE(SideFilesOf(path), QStringList());
    }

    // Only a regular file, or a link to one, is taken for the history: SQLite would use a
    // device as the file and write its journal beside it.
    void onlyARegularFileIsOpened_data() {
        QTest::addColumn<QString>("what");
        QTest::newRow("link to a zero device") << QStringLiteral("zero device");
        // Opening or reading a FIFO can wait for a partner that never comes, so the kind of file
        // has to be known before SQLite gets it; a late check could show as a test that hangs.
        QTest::newRow("link to a FIFO") << QStringLiteral("fifo");
        QTest::newRow("link to a folder") << QStringLiteral("folder");
        // Opening with leave to create would follow the link and make its target.
        QTest::newRow("link to nothing") << QStringLiteral("nothing");
        QTest::newRow("FIFO") << QStringLiteral("fifo itself");
    }
    void onlyARegularFileIsOpened() {
        QFETCH(QString, what);
        QTemporaryDir dir;
        const QString target = dir.path() + QStringLiteral("/target");
        QString path = dir.path() + QStringLiteral("/history.sqlite");
        // The skip ends this row only; the other rows still run.
        if (what == QLatin1String("zero device")) {
            // A device of its own in the temporary folder: only that one can be harmed.
            if (::mknod(QFile::encodeName(target).constData(), S_IFCHR | 0666, makedev(1, 5)) != 0)
                QSKIP("no device can be made here (only root can)");
        } else if (what.startsWith(QLatin1String("fifo"))) {
            // Both FIFO rows come here; they differ in whether the path is a link to it or the
            // FIFO itself.
            QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
        } else if (what == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(target));
        }
        if (what == QLatin1String("fifo itself"))
            path = target;
        else
            QVERIFY(QFile::link(target, path));

        for (const auto access : {HistoryDatabase::Access::Write, HistoryDatabase::Access::Read}) {
            try {
                HistoryDatabase history(path, access);
                QFAIL("what is not a regular file was opened");
            } catch (const HistoryFailure& failure) {
                // A link to nothing is refused as the wrong kind of file in both modes, unlike a
                // path with nothing at all, which gives CannotRead when opened for reading.
                QCOMPARE(failure.kind(), HistoryFailure::Kind::NotAHistory);
                QVERIFY2(failure.Message().contains(path), qPrintable(failure.Message()));
            }
        }
        // Nothing was made: no file at the link's target, nothing beside the link or it.
        QCOMPARE(SideFilesOf(path), QStringList());
        QCOMPARE(SideFilesOf(target), QStringList());
        QCOMPARE(QFileInfo::exists(target), what != QLatin1String("nothing"));
        // QDir::System is needed to list FIFOs, devices and broken links. A link and its target
        // make two entries; the bare FIFO and the link to nothing make one.
        QCOMPARE(QDir(dir.path())
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)
                     .size(),
                 what == QLatin1String("fifo itself") || what == QLatin1String("nothing") ? 1 : 2);
    }

    // Reading takes the file as it is: a missing one is not made, and an older or empty
    // one is read as it stands, neither brought up to date nor given files beside it.
    void readingChangesNothing() {
        QTemporaryDir dir;
        const QString missing = dir.path() + QStringLiteral("/history.sqlite");
        try {
            HistoryDatabase history(missing, HistoryDatabase::Access::Read);
            QFAIL("a missing history was opened for reading");
        } catch (const HistoryFailure& failure) {
            QCOMPARE(failure.kind(), HistoryFailure::Kind::CannotRead);
            QVERIFY(failure.Message().contains(missing));
        }
        // No database, journal or other file may appear when a reading fails.
        QVERIFY(QDir(dir.path()).isEmpty());

        const QString empty = dir.path() + QStringLiteral("/empty.sqlite");
        // The temporary QFile closes at the end of the statement and leaves a file of zero bytes.
        QVERIFY(QFile(empty).open(QIODevice::WriteOnly));
        {
            HistoryDatabase history(empty, HistoryDatabase::Access::Read);
            // A database without content has user_version 0, and the size check below shows that
            // no schema was written to change that.
            QCOMPARE(history.Version(), 0);
        }
        QCOMPARE(QFileInfo(empty).size(), 0);

        const QString older = dir.path() + QStringLiteral("/older.sqlite");
        // The tables have a single column x, so the file can be read only if opening asks for the
        // tables and not for today's columns.
        MakeSqliteFile(
            older,
            {"PRAGMA journal_mode = WAL",
             QStringLiteral("PRAGMA application_id = %1").arg(mavo::history::ApplicationId),
             "CREATE TABLE matches (x)", "CREATE TABLE contracts (x)", "CREATE TABLE inputs (x)",
             "INSERT INTO matches VALUES (7)", "PRAGMA user_version = 1"});
        const QByteArray before = Contents(older);
        {
            HistoryDatabase history(older, HistoryDatabase::Access::Read);
            QCOMPARE(history.Version(), 1);
            QSqlQuery read(history.Connection());
            QVERIFY(read.exec("SELECT x FROM matches") && read.next());
            QCOMPARE(read.value(0).toInt(), 7);
            QSqlQuery write(history.Connection());
            // The connection itself has to refuse the write; it is not left to callers to hold
            // back.
            QVERIFY(!write.exec("INSERT INTO matches VALUES (8)"));
        }
        QCOMPARE(Contents(older), before);
        QCOMPARE(SideFilesOf(older), QStringList());
        QVERIFY(!QFile::exists(HistoryDatabase::BackupPath(older, 1)));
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
            // The detail gives the version found in the file, 9, while the message puts it in
            // words.
            QVERIFY(failure.detail().contains(QLatin1String("9")));
        }
    }

    void readOnlyFolderCannotBeWritten() {
        // Permission bits do not hold root back, so the test means something only for an ordinary
        // user. When the helper answers true, the rest is left out in this process.
        if (RerunAsOrdinaryUser())
            return;
        QTemporaryDir dir;
        // The folder can be listed and entered, but nothing can be made in it, so making "Mavo"
        // already fails.
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        const QString path = dir.path() + QStringLiteral("/Mavo/history.sqlite");
        try {
            HistoryDatabase history(path);
            QFAIL("a history was made in a read-only folder");
        } catch (const HistoryFailure& failure) {
            QCOMPARE(failure.kind(), HistoryFailure::Kind::CannotWrite);
            QVERIFY(failure.Message().contains(path));
        }
        // The write permission is given back before QTemporaryDir clears the folder away.
        QVERIFY(QFile::setPermissions(dir.path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    void migrationsRunTheStepsAfterTheFileVersion() {
        QTemporaryDir dir;
        HistoryDatabase history(dir.path() + QStringLiteral("/history.sqlite"));
        static constexpr const char* Later[] = {"CREATE TABLE later (x)"};
        static constexpr const char* Again[] = {"CREATE TABLE matches (x)"}; // would fail
        const mavo::history::Migration steps[] = {{1, Again}, {2, Later}};
        // Told that the file is at version 1, Migrate has to pass over step 1, whose table already
        // exists, run step 2 and leave 2 as the file's version.
        mavo::history::Migrate(history.Connection(), 1, steps, history.Path());
        QCOMPARE(Pragma(history, "user_version").toInt(), 2);
        QSqlQuery later(history.Connection());
        QVERIFY(later.exec("SELECT count(*) FROM later"));
    }
};

// QSqlDatabase needs an application object, but nothing here needs a display.
QTEST_GUILESS_MAIN(HistoryDatabaseTest)
#include "history_database_test.moc"
