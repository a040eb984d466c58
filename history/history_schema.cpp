#include "history/history_schema.h"

#include "history/sql_statement.h"

namespace mavo::history {

namespace {

// Version 1. The matches and contracts tables are read by the History window, the score
// sheet and the statistics as well; the inputs are read only to replay a match.
constexpr const char* Version1[] = {
    R"(CREATE TABLE matches (
        id               INTEGER PRIMARY KEY,
        started_utc      TEXT NOT NULL,
        last_played_utc  TEXT NOT NULL,
        player           TEXT NOT NULL,
        opponents        TEXT NOT NULL,
        state            TEXT NOT NULL,
        seed             INTEGER NOT NULL,
        contracts_played INTEGER NOT NULL DEFAULT 0,
        player_total     INTEGER NOT NULL DEFAULT 0,
        player_place     INTEGER,
        note             TEXT
    ))",
    "CREATE INDEX matches_newest ON matches(started_utc DESC)",
    R"(CREATE TABLE contracts (
        match_id INTEGER NOT NULL REFERENCES matches(id) ON DELETE CASCADE,
        number   INTEGER NOT NULL,
        chooser  INTEGER NOT NULL,
        contract INTEGER NOT NULL,
        points_0 INTEGER NOT NULL, points_1 INTEGER NOT NULL,
        points_2 INTEGER NOT NULL, points_3 INTEGER NOT NULL,
        total_0  INTEGER NOT NULL, total_1  INTEGER NOT NULL,
        total_2  INTEGER NOT NULL, total_3  INTEGER NOT NULL,
        PRIMARY KEY (match_id, number)
    ) WITHOUT ROWID)",
    // Every input that decided a match, numbered from 0 in the order given: the player's
    // contracts and cards ('contract', 'card': value), and the changes that alter play
    // ('name', 'opponents': text). Input 0 is the opponents' kind the match began with.
    R"(CREATE TABLE inputs (
        match_id INTEGER NOT NULL REFERENCES matches(id) ON DELETE CASCADE,
        number   INTEGER NOT NULL,
        kind     TEXT NOT NULL CHECK (kind IN ('contract', 'card', 'name', 'opponents')),
        value    INTEGER,
        text     TEXT,
        PRIMARY KEY (match_id, number)
    ) WITHOUT ROWID)",
};

// Version 2. The statistics' mean points per contract read this index in order instead of
// sorting every contract of the history.
constexpr const char* Version2[] = {
    "CREATE INDEX contracts_by_contract ON contracts(contract, points_0, points_1, points_2, "
    "points_3)",
};

constexpr Migration Steps[] = {
    {1, Version1},
    {2, Version2},
};

} // namespace

std::span<const Migration> Migrations() {
    return Steps;
}

void Migrate(const QSqlDatabase& database, int from, std::span<const Migration> steps,
             const QString& path) {
    for (const Migration& step : steps) {
        if (step.toVersion <= from)
            continue;
        for (const char* statement : step.statements)
            ExecuteText(database, QString::fromUtf8(statement), path);
        // A pragma takes no bound values; the version is this program's own constant.
        ExecuteText(database, QStringLiteral("PRAGMA user_version = %1").arg(step.toVersion), path);
    }
}

} // namespace mavo::history
