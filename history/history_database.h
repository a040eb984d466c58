#pragma once

#include <QSqlDatabase>
#include <QString>

namespace mavo::history {

// The open history file. Opening makes the file (and its folder) when there is none, or
// checks that the file there is a history this build can read and brings an older one up
// to date. Every connection runs in WAL mode with foreign keys on and waits up to
// BusyTimeoutMs for a second copy of the game that is writing.
//
// A file that is not a history (damaged, or another program's) or that a newer version
// wrote is never changed: opening throws HistoryFailure before anything is written. A
// history of an older version is brought up to date in place, in one transaction; a copy
// of it (BackupPath) stays beside it until that has committed, and is then removed.
class HistoryDatabase {
public:
    static constexpr int BusyTimeoutMs = 5000;

    // Throws HistoryFailure.
    explicit HistoryDatabase(QString path);
    ~HistoryDatabase();
    HistoryDatabase(const HistoryDatabase&) = delete;
    HistoryDatabase& operator=(const HistoryDatabase&) = delete;

    const QString& Path() const { return path_; }
    // Where the copy of a history of that older version is kept while it is brought up to
    // date (its write-ahead log, if any, beside it with "-wal" added).
    static QString BackupPath(const QString& path, int version);
    // The connection, for the queries of the history's readers and writers.
    QSqlDatabase Connection() const;

private:
    // Reads what the file is without writing to it; throws when it is not usable.
    void InspectExistingFile() const;
    void OpenForWriting();
    // Inside the first write transaction: makes the schema of a new file, or checks and
    // brings up to date the schema found.
    void PrepareSchema();
    // Copies the file, and its write-ahead log if it holds anything, to backup.
    void CopyFileWithLog(const QString& backup) const;

    QString path_;
    QString connectionName_;
};

} // namespace mavo::history
