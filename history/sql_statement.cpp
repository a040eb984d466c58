/*
 * Runs SQL through Qt and throws a HistoryFailure when a statement fails, so callers need not
 * check results. WriteTransaction builds on the same helpers, except for its rollback.
 */
#include "history/sql_statement.h"

namespace mavo::history {

namespace {

// SQLite's primary result codes that mean the file itself is not a sound database.
constexpr int SqliteCorrupt = 11;
constexpr int SqliteNotADatabase = 26;

} // namespace

HistoryFailure FailureOf(const QSqlError& error, const QString& path) {
    // Extended codes carry the primary one in their low byte: 267 & 0xff is 11. Text that is no
    // number gives 0 and leaves this flag false, so it falls to CannotWrite.
    bool numeric = false;
    // The driver gives SQLite's code as text; the low byte is the primary code.
    const int code = error.nativeErrorCode().toInt(&numeric) & 0xff;
    QString detail = error.databaseText();
    if (detail.isEmpty())
        detail = error.driverText();
    if (numeric && (code == SqliteCorrupt || code == SqliteNotADatabase))
        return {HistoryFailure::Kind::NotAHistory, path, detail};
    return {HistoryFailure::Kind::CannotWrite, path, detail};
}

QSqlQuery Prepare(const QSqlDatabase& database, const QString& sql, const QString& path) {
    QSqlQuery query(database);
    if (!query.prepare(sql))
        throw FailureOf(query.lastError(), path);
    return query;
}

void Execute(QSqlQuery& query, const QString& path) {
    if (!query.exec())
        throw FailureOf(query.lastError(), path);
}

QSqlQuery ExecuteText(const QSqlDatabase& database, const QString& sql, const QString& path) {
    QSqlQuery query(database);
    if (!query.exec(sql))
        throw FailureOf(query.lastError(), path);
    return query;
}

WriteTransaction::WriteTransaction(const QSqlDatabase& database, const QString& path)
    : database_(database), path_(path) {
    // If this throws, the destructor does not run, so no rollback follows a transaction that never
    // began.
    ExecuteText(database_, QStringLiteral("BEGIN IMMEDIATE"), path_);
}

WriteTransaction::~WriteTransaction() {
    if (open_) {
        // The result is ignored: throwing here while another exception unwinds would end the
        // program.
        QSqlQuery rollback(database_);
        rollback.exec(QStringLiteral("ROLLBACK"));
    }
}

void WriteTransaction::Commit() {
    ExecuteText(database_, QStringLiteral("COMMIT"), path_);
    // Reached only when COMMIT succeeded; otherwise the destructor still rolls back.
    open_ = false;
}

} // namespace mavo::history
