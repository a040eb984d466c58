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
    int historyTables = 0; // how many of HistoryTables it has
    int otherTables = 0;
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
    while (tables.next()) {
        const QString name = tables.value(0).toString();
        bool ours = false;
        for (const char* table : HistoryTables)
            ours = ours || name == QLatin1String(table);
        ++(ours ? identity.historyTables : identity.otherTables);
    }
    return identity;
}

bool IsEmpty(const FileIdentity& identity) {
    return identity.applicationId == 0 && identity.version == 0 && identity.historyTables == 0 &&
           identity.otherTables == 0;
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
    if (identity.version >= 1 &&
        identity.historyTables != static_cast<int>(std::size(HistoryTables)))
        throw HistoryFailure(HistoryFailure::Kind::NotAHistory, path,
                             QCoreApplication::translate("HistoryFailure", "tables are missing"));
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

HistoryDatabase::HistoryDatabase(QString path) : path_(std::move(path)) {
    if (path_.isEmpty())
        throw HistoryFailure(HistoryFailure::Kind::CannotWrite, path_,
                             QCoreApplication::translate("HistoryFailure", "no data folder"));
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

void HistoryDatabase::InspectExistingFile() const {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        throw HistoryFailure(HistoryFailure::Kind::CannotWrite, path_, file.errorString());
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
            database.setDatabaseName(path_);
            database.setConnectOptions(
                QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
            if (!database.open())
                throw FailureOf(database.lastError(), path_);
            identity = IdentityOf(database, path_);
        }
        DropConnection(name);
        CheckIdentity(identity, path_);
    } catch (...) {
        DropConnection(name);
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

void HistoryDatabase::PrepareSchema() {
    const QSqlDatabase database = Connection();
    WriteTransaction transaction(database, path_);
    // Checked again under the write lock: another copy of the game may have made the file
    // since it was inspected.
    const FileIdentity identity = IdentityOf(database, path_);
    CheckIdentity(identity, path_);
    if (identity.version < SchemaVersion) {
        if (IsEmpty(identity))
            ExecuteText(database, QStringLiteral("PRAGMA application_id = %1").arg(ApplicationId),
                        path_);
        Migrate(database, identity.version, Migrations(), path_);
    }
    transaction.Commit();
}

} // namespace mavo::history
