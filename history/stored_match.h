#pragma once

#include "history/history_database.h"
#include "history/match_input.h"

#include <QString>

class QSqlQuery;

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace mavo::history {

// The states a match passes through in the history.
namespace match_state {
inline const QString InPlay = QStringLiteral("in_play");
inline const QString Finished = QStringLiteral("finished");
inline const QString Abandoned = QStringLiteral("abandoned"); // a New replaced it
inline const QString Broken = QStringLiteral("broken");       // its replay disagreed
} // namespace match_state

// One row of the matches table.
struct MatchSummary {
    qint64 id = 0;
    QString startedUtc;
    QString lastPlayedUtc;
    QString player;
    QString opponents;
    QString state;
    int contractsPlayed = 0;
    int playerTotal = 0;
    std::optional<int> playerPlace;
    QString note;

    // In play: it can be continued.
    bool Unfinished() const { return state == match_state::InPlay; }
};

// One finished contract: its number 1..32, who chose it, the contract, and each seat's
// points in it and running total after it.
struct StoredContract {
    int number = 0;
    int chooser = 0;
    int contract = 0;
    std::array<int, 4> points{};
    std::array<int, 4> totals{};

    bool operator==(const StoredContract&) const = default;
};

// Everything needed to play a match again: its seed and inputs, and the contracts to
// check the replay against.
struct StoredMatch {
    MatchSummary summary;
    std::uint64_t seed = 0;
    std::vector<MatchInput> inputs;
    std::vector<StoredContract> contracts;
};

// Every match, newest first. Throws HistoryFailure.
std::vector<MatchSummary> ListMatches(const HistoryDatabase& database);

// One match with its inputs and contracts; nothing when there is no such match.
// Throws HistoryFailure.
std::optional<StoredMatch> LoadMatch(const HistoryDatabase& database, qint64 id);

// The contracts of one match in order: the statement (its one bound value is the match's
// id), and the contract on a row of its result.
QString MatchContractsStatement();
StoredContract ContractOf(const QSqlQuery& row);

// Notes that the match cannot be continued, and why; its inputs stay as they are.
void MarkBroken(const HistoryDatabase& database, qint64 id, const QString& note);

} // namespace mavo::history
