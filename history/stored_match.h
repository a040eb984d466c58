#pragma once

#include "engine/match/match.h"
#include "history/history_database.h"
#include "history/match_input.h"

#include <QByteArray>
#include <QString>

class QSqlQuery;

#include <array>
#include <cstdint>
#include <optional>
#include <string>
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
    // How many times the player took a decision back (Game > Undo) in the match.
    int undos = 0;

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

// Who played each seat: "human", or a kind of computer player.
using SeatKinds = std::array<std::string, 4>;

// Everything needed to play a match again, and the contracts to check the replay against.
// A match written since version 3 keeps its seats' kinds, every seat's moves and every
// deal: those alone play it again. One written before keeps its seed and the player's
// inputs, which play it again only with the computer players it had.
struct StoredMatch {
    MatchSummary summary;
    std::uint64_t seed = 0;
    std::vector<MatchInput> inputs;
    SeatKinds seatKinds;
    std::vector<MatchMove> moves;
    std::vector<DealtHands> deals; // the deal of contract n at n - 1
    std::vector<StoredContract> contracts;

    bool KeepsMoves() const { return !seatKinds[0].empty(); }
};

// A deal as the deals table keeps it: one byte a card, seat by seat in slot order; and
// back (a card that is missing reads as NoCard).
QByteArray DealBytes(const DealtHands& hands);
DealtHands HandsOf(const QByteArray& bytes);
// Whether the four hands hold every card of the deck once.
bool IsWholeDeck(const DealtHands& hands);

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
