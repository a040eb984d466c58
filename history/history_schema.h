#pragma once

#include <QSqlDatabase>
#include <QString>

#include <cstdint>
#include <span>

namespace mavo::history {

// The schema version this build writes and reads (PRAGMA user_version).
inline constexpr int SchemaVersion = 5;
// The version that counts each match's undos (matches.undos).
inline constexpr int UndosVersion = 4;
// The version that keeps the analyses of the Watch window (decision_costs).
inline constexpr int AnalysisVersion = 5;
// Marks the file as this game's history (PRAGMA application_id, the bytes "Mavo"), so
// that another program's SQLite file is told apart from a history.
inline constexpr std::int32_t ApplicationId = 0x4d61766f;

// One step of the schema: the statements that bring version toVersion - 1 to toVersion.
struct Migration {
    int toVersion;
    std::span<const char* const> statements;
};

// Every step from an empty file (version 0) to SchemaVersion, in order.
std::span<const Migration> Migrations();

// Runs the steps after version `from`, each followed by its user_version, inside the
// caller's write transaction. Throws HistoryFailure when a statement fails.
void Migrate(const QSqlDatabase& database, int from, std::span<const Migration> steps,
             const QString& path);

// Whether the matches table has the undos column: a history read as it is may be older.
bool HasUndosColumn(const QSqlDatabase& database);
// Whether the history keeps analyses (the decision_costs table).
bool HasAnalysisTable(const QSqlDatabase& database);

// The tables of the history, each with the version that made it.
struct HistoryTable {
    const char* name;
    int sinceVersion;
};
inline constexpr HistoryTable HistoryTables[] = {
    {"matches", 1}, {"contracts", 1}, {"inputs", 1},         {"seats", 3},
    {"deals", 3},   {"moves", 3},     {"decision_costs", 5},
};

} // namespace mavo::history
