#pragma once

#include <QSqlDatabase>
#include <QString>

namespace mavo::history {

// The open history file. Opening makes the file (and its folder) when there is none, or
// checks that the file there is a history this build can read and brings an older one up
// to date. Every connection runs in WAL mode with foreign keys on and waits up to
// BusyTimeoutMs for a second copy of the game that is writing.
//
// A file that is not a history (damaged, or another program's), that a newer version wrote,
// or that is not a regular file (a device, a FIFO, a link to nothing) is never changed:
// opening throws HistoryFailure before anything is written, and nothing is made beside it.
// Before the first write, SQLite's quick check reads every page of the file. A
// history of an older version is brought up to date in place, in one transaction; a copy
// of it (BackupPath) stays beside it until that has committed, and is then removed.
//
// Opened for reading, the file is only read, whatever its version: it must be there (a
// missing one throws rather than being made), nothing is brought up to date and nothing
// is made beside it where no copy of the game has it open.
class HistoryDatabase {
public:
    static constexpr int BusyTimeoutMs = 5000;

    enum class Access { Write, Read };

    // Throws HistoryFailure.
    explicit HistoryDatabase(QString path, Access access = Access::Write);
    ~HistoryDatabase();
    HistoryDatabase(const HistoryDatabase&) = delete;
    HistoryDatabase& operator=(const HistoryDatabase&) = delete;

    const QString& Path() const { return path_; }
    // The file's schema version as opened: SchemaVersion once opened for writing; for
    // reading, the version found (0 for an empty file, which holds no tables at all).
    int Version() const { return version_; }
    // Where the copy of a history of that older version is kept while it is brought up to
    // date (its write-ahead log, if any, beside it with "-wal" added).
    static QString BackupPath(const QString& path, int version);
    // The connection, for the queries of the history's readers and writers.
    QSqlDatabase Connection() const;

private:
    // Reads what the file is without writing to it; throws when it is not usable. Before
    // a write, every page is checked as well.
    void InspectExistingFile();
    void OpenForReading();
    void OpenForWriting();
    // Inside the first write transaction: makes the schema of a new file, or checks and
    // brings up to date the schema found.
    void PrepareSchema();
    // Copies the file, and its write-ahead log if it holds anything, to backup.
    void CopyFileWithLog(const QString& backup) const;

    QString path_;
    Access access_;
    int version_ = 0;
    QString connectionName_;
};

} // namespace mavo::history
