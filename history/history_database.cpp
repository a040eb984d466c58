#include "history/history_database.h"

#include "history/history_failure.h"
#include "history/history_schema.h"
#include "history/sql_statement.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <iterator>
#include <utility>

namespace mavo::history {

namespace {

const QString Driver = QStringLiteral("QSQLITE");
// Every SQLite file begins with these 16 bytes.
const QByteArray SqliteMagic("SQLite format 3\0", 16);

QString NextConnectionName() {
    static QAtomicInteger<int> counter;
    return QStringLiteral("mavo-history-%1").arg(counter.fetchAndAddRelaxed(1));
}

// What the file says about itself.
struct FileIdentity {
    int applicationId = 0;
    int version = 0;
    QStringList tables;

    bool Has(const char* table) const { return tables.contains(QLatin1String(table)); }
};

FileIdentity IdentityOf(const QSqlDatabase& database, const QString& path) {
    FileIdentity identity;
    QSqlQuery id = ExecuteText(database, QStringLiteral("PRAGMA application_id"), path);
    if (id.next())
        identity.applicationId = id.value(0).toInt();
    QSqlQuery version = ExecuteText(database, QStringLiteral("PRAGMA user_version"), path);
    if (version.next())
        identity.version = version.value(0).toInt();
    QSqlQuery tables = ExecuteText(
        database,
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                       "'sqlite%'"),
        path);
    while (tables.next())
        identity.tables.append(tables.value(0).toString());
    return identity;
}

bool IsEmpty(const FileIdentity& identity) {
    return identity.applicationId == 0 && identity.version == 0 && identity.tables.isEmpty();
}

// Every table that the file's version has made is there.
bool HasItsTables(const FileIdentity& identity) {
    return std::all_of(std::begin(HistoryTables), std::end(HistoryTables),
                       [&](const HistoryTable& table) {
                           return table.sinceVersion > identity.version || identity.Has(table.name);
                       });
}

// Throws unless the file is empty (nothing to lose) or a history this build can use.
void CheckIdentity(const FileIdentity& identity, const QString& path) {
    if (IsEmpty(identity))
        return;
    if (identity.applicationId != ApplicationId)
        throw HistoryFailure(
            HistoryFailure::Kind::NotAHistory, path,
            QCoreApplication::translate("HistoryFailure", "another program's database"));
    if (identity.version > SchemaVersion)
        throw HistoryFailure(
            HistoryFailure::Kind::NewerVersion, path,
            QCoreApplication::translate("HistoryFailure",
                                        "history version %1; this version reads up to %2")
                .arg(identity.version)
                .arg(SchemaVersion));
    if (identity.version >= 1 && !HasItsTables(identity))
        throw HistoryFailure(HistoryFailure::Kind::NotAHistory, path,
                             QCoreApplication::translate("HistoryFailure", "tables are missing"));
}

// Throws unless what bears the name is a regular file, or a link to one: SQLite would
// otherwise write its journal beside a device (or beside a link's missing target) and use
// the device itself as the history. A name that is not there at all is fine.
void CheckRegularFile(const QString& path) {
    const QFileInfo info(path);
    if (info.isFile() || (!info.exists() && !info.isSymLink()))
        return;
    throw HistoryFailure(HistoryFailure::Kind::NotAHistory, path,
                         QCoreApplication::translate("HistoryFailure", "not a regular file"));
}

// The connect options and name of a read-only connection that leaves nothing beside the
// file. Where no write-ahead log and no shared-memory index stand beside it, no copy of
// the game has the file open and all of it is in the file itself: SQLite is told that the
// file does not change, and makes neither of the two. Otherwise the ones there are used.
void ReadWithoutSideFiles(QSqlDatabase& database, const QString& path) {
    const bool sideFiles = QFileInfo::exists(path + QStringLiteral("-wal")) ||
                           QFileInfo::exists(path + QStringLiteral("-shm"));
    QString options = QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1")
                          .arg(HistoryDatabase::BusyTimeoutMs);
    if (sideFiles) {
        database.setDatabaseName(path);
    } else {
        QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
        url.setQuery(QStringLiteral("mode=ro&immutable=1"));
        database.setDatabaseName(url.toString(QUrl::FullyEncoded));
        options += QStringLiteral(";QSQLITE_OPEN_URI");
    }
    database.setConnectOptions(options);
}

// Throws unless SQLite's quick check of every page finds nothing wrong.
void CheckPages(const QSqlDatabase& database, const QString& path) {
    QSqlQuery check = ExecuteText(database, QStringLiteral("PRAGMA quick_check"), path);
    QString verdict;
    if (check.next())
        verdict = check.value(0).toString();
    if (verdict != QLatin1String("ok"))
        throw HistoryFailure(HistoryFailure::Kind::NotAHistory, path, verdict);
}

// Removes a connection once every handle on it is gone.
void DropConnection(const QString& name) {
    {
        QSqlDatabase database = QSqlDatabase::database(name, false);
        if (database.isOpen())
            database.close();
    }
    QSqlDatabase::removeDatabase(name);
}

} // namespace

HistoryDatabase::HistoryDatabase(QString path, Access access)
    : path_(std::move(path)), access_(access) {
    if (path_.isEmpty())
        throw HistoryFailure(access_ == Access::Read ? HistoryFailure::Kind::CannotRead
                                                     : HistoryFailure::Kind::CannotWrite,
                             path_,
                             QCoreApplication::translate("HistoryFailure", "no data folder"));
    CheckRegularFile(path_);
    if (access_ == Access::Read) {
        OpenForReading();
        return;
    }
    if (QFileInfo(path_).size() > 0)
        InspectExistingFile();
    OpenForWriting();
}

HistoryDatabase::~HistoryDatabase() {
    if (!connectionName_.isEmpty())
        DropConnection(connectionName_);
}

QSqlDatabase HistoryDatabase::Connection() const {
    return QSqlDatabase::database(connectionName_, false);
}

void HistoryDatabase::InspectExistingFile() {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        throw HistoryFailure(access_ == Access::Read ? HistoryFailure::Kind::CannotRead
                                                     : HistoryFailure::Kind::CannotWrite,
                             path_, file.errorString());
    if (file.read(SqliteMagic.size()) != SqliteMagic)
        throw HistoryFailure(
            HistoryFailure::Kind::NotAHistory, path_,
            QCoreApplication::translate("HistoryFailure", "not an SQLite database"));
    file.close();

    // A read-only connection sees the file as SQLite does (its write-ahead log included)
    // and cannot change it.
    const QString name = NextConnectionName();
    try {
        FileIdentity identity;
        {
            QSqlDatabase database = QSqlDatabase::addDatabase(Driver, name);
            ReadWithoutSideFiles(database, path_);
            if (!database.open())
                throw FailureOf(database.lastError(), path_);
            identity = IdentityOf(database, path_);
            CheckIdentity(identity, path_);
            // A damaged page is found before anything is written into the file: the
            // identity above reads the first page only.
            if (access_ == Access::Write)
                CheckPages(database, path_);
        }
        DropConnection(name);
        version_ = identity.version;
    } catch (...) {
        DropConnection(name);
        throw;
    }
}

void HistoryDatabase::OpenForReading() {
    if (!QFileInfo::exists(path_))
        throw HistoryFailure(
            HistoryFailure::Kind::CannotRead, path_,
            QCoreApplication::translate("HistoryFailure", "there is no such file"));
    if (QFileInfo(path_).size() > 0)
        InspectExistingFile();
    connectionName_ = NextConnectionName();
    try {
        QSqlDatabase database = QSqlDatabase::addDatabase(Driver, connectionName_);
        ReadWithoutSideFiles(database, path_);
        if (!database.open())
            throw FailureOf(database.lastError(), path_);
        // The file may have changed since it was inspected: what is read is checked again.
        const FileIdentity identity = IdentityOf(database, path_);
        CheckIdentity(identity, path_);
        version_ = identity.version;
    } catch (...) {
        DropConnection(connectionName_);
        connectionName_.clear();
        throw;
    }
}

void HistoryDatabase::OpenForWriting() {
    const QFileInfo file(path_);
    if (!QDir().mkpath(file.absolutePath()))
        throw HistoryFailure(
            HistoryFailure::Kind::CannotWrite, path_,
            QCoreApplication::translate("HistoryFailure", "the folder %1 cannot be made")
                .arg(file.absolutePath()));

    connectionName_ = NextConnectionName();
    try {
        QSqlDatabase database = QSqlDatabase::addDatabase(Driver, connectionName_);
        database.setDatabaseName(path_);
        database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
        if (!database.open())
            throw FailureOf(database.lastError(), path_);
        ExecuteText(database, QStringLiteral("PRAGMA foreign_keys = ON"), path_);
        // A write-ahead log: a commit appends to the log, and a killed program leaves every
        // committed transaction behind. NORMAL syncs at checkpoints, not at every commit:
        // a power cut may lose the last inputs but never damages the file.
        ExecuteText(database, QStringLiteral("PRAGMA journal_mode = WAL"), path_);
        ExecuteText(database, QStringLiteral("PRAGMA synchronous = NORMAL"), path_);
        PrepareSchema();
    } catch (...) {
        DropConnection(connectionName_);
        connectionName_.clear();
        throw;
    }
}

QString HistoryDatabase::BackupPath(const QString& path, int version) {
    return path + QStringLiteral(".version-%1").arg(version);
}

void HistoryDatabase::PrepareSchema() {
    const QSqlDatabase database = Connection();
    WriteTransaction transaction(database, path_);
    // Checked again under the write lock: another copy of the game may have made the file
    // since it was inspected.
    const FileIdentity identity = IdentityOf(database, path_);
    CheckIdentity(identity, path_);
    version_ = SchemaVersion;
    if (identity.version >= SchemaVersion) {
        transaction.Commit();
        return;
    }
    if (IsEmpty(identity)) {
        ExecuteText(database, QStringLiteral("PRAGMA application_id = %1").arg(ApplicationId),
                    path_);
        Migrate(database, identity.version, Migrations(), path_);
        transaction.Commit();
        return;
    }
    // An older history is brought up to date in place. Until that has committed a copy of
    // it stays beside it, taken under the write lock, so that nothing else writes meanwhile.
    const QString backup = BackupPath(path_, identity.version);
    CopyFileWithLog(backup);
    Migrate(database, identity.version, Migrations(), path_);
    transaction.Commit();
    for (const char* suffix : {"", "-wal"})
        QFile::remove(backup + QLatin1String(suffix));
}

void HistoryDatabase::CopyFileWithLog(const QString& backup) const {
    // The committed transactions not yet in the file itself are in its write-ahead log:
    // the file and its log together are the history, and are copied together.
    for (const char* suffix : {"", "-wal"}) {
        const QString from = path_ + QLatin1String(suffix);
        const QString to = backup + QLatin1String(suffix);
        QFile::remove(to);
        if (*suffix != '\0' && QFileInfo(from).size() == 0)
            continue;
        QFile source(from);
        if (!source.copy(to))
            throw HistoryFailure(HistoryFailure::Kind::CannotWrite, path_,
                                 QStringLiteral("%1: %2").arg(to, source.errorString()));
    }
}

} // namespace mavo::history
