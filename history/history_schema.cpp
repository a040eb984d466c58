#include "history/history_schema.h"

#include "history/sql_statement.h"

#include <QSqlQuery>
#include <QVariant>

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

// Version 3. Every seat's moves and the deals, so that a match plays again from what is
// stored alone, whatever the computer players have become since. The matches and contracts
// tables stay as they are; the inputs stay for the matches written before, which are
// continued from their seed and the player's inputs.
constexpr const char* Version3[] = {
    // Who played each seat as the match began: 'human', or a kind of computer player.
    R"(CREATE TABLE seats (
        match_id INTEGER NOT NULL REFERENCES matches(id) ON DELETE CASCADE,
        seat     INTEGER NOT NULL CHECK (seat BETWEEN 0 AND 3),
        kind     TEXT NOT NULL,
        PRIMARY KEY (match_id, seat)
    ) WITHOUT ROWID)",
    // The hands of each contract as dealt: 32 bytes, the cards of seats 0..3 in slot order.
    R"(CREATE TABLE deals (
        match_id INTEGER NOT NULL REFERENCES matches(id) ON DELETE CASCADE,
        number   INTEGER NOT NULL CHECK (number BETWEEN 1 AND 32),
        cards    BLOB NOT NULL CHECK (length(cards) = 32),
        PRIMARY KEY (match_id, number)
    ) WITHOUT ROWID)",
    // Every seat's moves in play order, numbered from 0: its contracts and cards
    // ('contract', 'card': value), and the changes made between them: the player's name
    // ('name': text) and a seat's player ('player': text, the kind).
    R"(CREATE TABLE moves (
        match_id INTEGER NOT NULL REFERENCES matches(id) ON DELETE CASCADE,
        number   INTEGER NOT NULL,
        seat     INTEGER NOT NULL CHECK (seat BETWEEN 0 AND 3),
        kind     TEXT NOT NULL CHECK (kind IN ('contract', 'card', 'name', 'player')),
        value    INTEGER,
        text     TEXT,
        PRIMARY KEY (match_id, number)
    ) WITHOUT ROWID)",
};

// Version 4. How many times the player took a decision back (Undo) in the match: such a
// match is marked wherever it is shown, and the statistics can leave it out.
constexpr const char* Version4[] = {
    "ALTER TABLE matches ADD COLUMN undos INTEGER NOT NULL DEFAULT 0",
};

// Version 5. What the analysis in the Watch window found for each of the player's decisions
// (a stored move of seat 0), so that a match is analysed once: the contract it was made in,
// what was chosen and what was best (cards' numbers, or contracts), their expected points
// and how many choices there were. Rows of moves taken back go with them.
constexpr const char* Version5[] = {
    R"(CREATE TABLE decision_costs (
        match_id        INTEGER NOT NULL REFERENCES matches(id) ON DELETE CASCADE,
        move            INTEGER NOT NULL,
        kind            TEXT NOT NULL CHECK (kind IN ('contract', 'card')),
        contract_number INTEGER NOT NULL CHECK (contract_number BETWEEN 1 AND 32),
        contract        INTEGER NOT NULL,
        chosen          INTEGER NOT NULL,
        best            INTEGER NOT NULL,
        chosen_points   REAL NOT NULL,
        best_points     REAL NOT NULL,
        choices         INTEGER NOT NULL,
        PRIMARY KEY (match_id, move)
    ) WITHOUT ROWID)",
};

constexpr Migration Steps[] = {
    {1, Version1}, {2, Version2}, {3, Version3}, {4, Version4}, {5, Version5},
};

} // namespace

std::span<const Migration> Migrations() {
    return Steps;
}

bool HasUndosColumn(const QSqlDatabase& database) {
    QSqlQuery query(database);
    return query.exec(QStringLiteral(
               "SELECT count(*) FROM pragma_table_info('matches') WHERE name = 'undos'")) &&
           query.next() && query.value(0).toInt() == 1;
}

bool HasAnalysisTable(const QSqlDatabase& database) {
    QSqlQuery query(database);
    return query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' "
                                     "AND name = 'decision_costs'")) &&
           query.next() && query.value(0).toInt() == 1;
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
