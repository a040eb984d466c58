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
// wrote is never changed: opening throws HistoryFailure before anything is written.
class HistoryDatabase {
public:
    static constexpr int BusyTimeoutMs = 5000;

    // Throws HistoryFailure.
    explicit HistoryDatabase(QString path);
    ~HistoryDatabase();
    HistoryDatabase(const HistoryDatabase&) = delete;
    HistoryDatabase& operator=(const HistoryDatabase&) = delete;

    const QString& Path() const { return path_; }
    // The connection, for the queries of the history's readers and writers.
    QSqlDatabase Connection() const;

private:
    // Reads what the file is without writing to it; throws when it is not usable.
    void InspectExistingFile() const;
    void OpenForWriting();
    // Inside the first write transaction: makes the schema of a new file, or checks and
    // brings up to date the schema found.
    void PrepareSchema();

    QString path_;
    QString connectionName_;
};

} // namespace mavo::history
