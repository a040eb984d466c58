#pragma once

#include "history/history_failure.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

namespace mavo::history {

// What a failed statement means for the player: a damaged file, or one that cannot be
// written (full disk, read-only folder, locked for too long).
HistoryFailure FailureOf(const QSqlError& error, const QString& path);

// Statements whose failure throws HistoryFailure. Values are always bound, never written
// into the text.
QSqlQuery Prepare(const QSqlDatabase& database, const QString& sql, const QString& path);
void Execute(QSqlQuery& query, const QString& path);
// A statement without values (pragmas, transaction control, schema).
QSqlQuery ExecuteText(const QSqlDatabase& database, const QString& sql, const QString& path);

// One write transaction: BEGIN IMMEDIATE takes the write lock at once, so a second copy
// of the game that writes at the same moment waits (busy timeout) instead of failing
// halfway. Rolled back unless committed.
class WriteTransaction {
public:
    WriteTransaction(const QSqlDatabase& database, const QString& path);
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;

    void Commit();

private:
    QSqlDatabase database_;
    QString path_;
    bool open_ = true;
};

} // namespace mavo::history
