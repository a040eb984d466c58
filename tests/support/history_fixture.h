#pragma once

#include "history/stored_match.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <vector>

// History databases for tests and benchmarks, written with the history's schema.
namespace mavo::fixture {

struct MatchFixture {
    QString started = QStringLiteral("2026-12-16T07:05:09.123Z");
    QString player = QStringLiteral("You");
    QString opponents = QStringLiteral("classic");
    QString state = QStringLiteral("finished");
    int place = 0; // 0: none (a match not finished)
    std::vector<history::StoredContract> contracts;
    int undos = 0; // how many times Undo was used in it
};

// Opens (creating it as the game does if need be) a history database at path under its own
// connection name.
QSqlDatabase OpenHistory(const QString& path, const QString& connection);

// Adds a match with its contracts; returns its id.
qint64 AddMatch(QSqlDatabase& database, const MatchFixture& match);

// Contract rows with the given points (seat 0..3 each): the chooser goes round the seats,
// the n-th row's contract is n mod 8, the totals run.
std::vector<history::StoredContract> RowsFromPoints(const std::vector<std::array<int, 4>>& points);

// Adds `count` finished matches of 32 plausible contracts each, one a day from a fixed
// start, drawn from the seed.
void AddRandomMatches(QSqlDatabase& database, int count, unsigned seed);

// Writes a history of version 2 at path as that version made it (its own application id,
// a write-ahead log), holding the one match as id 1: its player, state, seed, inputs (the
// opponents' kind first) and contracts. The statements in `extra` follow. Throws
// std::runtime_error when a statement fails.
void MakeVersion2History(const QString& path, const history::StoredMatch& match,
                         const QStringList& extra = {});

} // namespace mavo::fixture
