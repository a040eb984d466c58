#pragma once

#include "history/history_database.h"
#include "history/match_input.h"
#include "history/stored_match.h"

#include <QSqlQuery>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace mavo::history {

// Writes the match on the table into the history as it is played: the match and its
// seats when it starts, then every deal, every seat's move and every finished contract,
// each in a transaction of its own, so that a program killed at any moment loses at most
// the move in hand. A match written before version 3 that is continued goes on keeping
// what it kept: the player's inputs. Every write throws HistoryFailure when it fails;
// nothing of it is then half written.
class MatchRecorder {
public:
    explicit MatchRecorder(const HistoryDatabase& database);

    // A new match in play, with the deal generator's seed (its state as the match
    // starts), the player's name and who plays each seat.
    void StartMatch(std::uint64_t seed, const std::string& player, const SeatKinds& kinds);
    // Goes on writing a stored match that is being continued.
    void ResumeMatch(const StoredMatch& match);
    // Stops writing: the match stays as it is (in play, unless it has finished).
    void LeaveMatch() { matchId_.reset(); }
    // The match on the table is given up for a new one.
    void AbandonMatch();

    // The match being written, if any.
    std::optional<qint64> MatchId() const { return matchId_; }
    // The match keeps every seat's moves and its deals (it was started since version 3).
    bool KeepsMoves() const { return keepsMoves_; }
    // Who plays each seat now, as the history has it.
    const SeatKinds& Kinds() const { return kinds_; }
    // The deals written of the match so far.
    int DealsWritten() const { return dealsWritten_; }

    // A match that keeps its moves: the deal of contract `number` (1..32).
    void RecordDeal(int number, const DealtHands& hands);
    // A match that keeps its moves: moves after the last one, written together.
    void RecordMoves(std::span<const MatchMove> moves);
    // Undo: the stored moves from number `fromMove` on are removed and the match's undos
    // counted, in one transaction, so that the history holds the match as it now stands.
    // Only for a match that keeps its moves, and only for moves it has.
    void TakeBack(int fromMove);
    // A match written before version 3: one of the player's inputs.
    void RecordInput(const MatchInput& input);
    // A contract has ended: its number 1..32 (the contracts played so far), its chooser,
    // the contract, and the four seats' totals after it. The 32nd finishes the match. A
    // contract the match has already (replayed when a match is continued) is not written
    // again.
    void RecordContract(int number, int chooser, int contract, const std::array<int, 4>& totals);

    static constexpr int MatchContracts = 32;

private:
    void StampLastPlayed(const QString& now);
    // The computer seats' kind for the matches table: theirs, or "mixed" once they have
    // differed.
    QString OpponentsText() const;

    const HistoryDatabase& database_;
    std::optional<qint64> matchId_;
    bool keepsMoves_ = false;
    int nextInput_ = 0;
    int nextMove_ = 0;
    int dealsWritten_ = 0;
    int contractsWritten_ = 0;
    std::array<int, 4> totals_{};
    SeatKinds kinds_;
    bool mixed_ = false;
    QSqlQuery insertInput_;
    QSqlQuery insertMove_;
    QSqlQuery stampLastPlayed_;
};

// The kind a human seat has in the history.
inline constexpr const char* HumanKind = "human";
// The other seats of a match kept by a friend's game at a remote table: it keeps the
// contracts' points it was told, not the moves, so it is neither continued nor watched.
inline constexpr const char* FriendsKind = "friends";
// A seat a friend took at a table this game hosted.
inline constexpr const char* RemoteKind = "remote";

// The time as the history writes it: ISO 8601 in UTC with milliseconds.
QString UtcNow();

// The player's place among the four totals: 1 + the seats with a higher total, so that
// ties share the better place.
int PlaceOf(const std::array<int, 4>& totals);

} // namespace mavo::history
