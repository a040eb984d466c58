#pragma once

#include "engine/mavo_table.h"
#include "engine/random_source.h"
#include "history/stored_match.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

namespace mavo::history {

// The replay of a stored match does not agree with the history (the rules or the players
// have changed since, or the history was edited): the match cannot be continued.
class ReplayMismatch : public std::runtime_error {
public:
    explicit ReplayMismatch(const QString& reason, std::optional<std::size_t> input = {})
        : std::runtime_error(reason.toStdString()), reason_(reason), input_(input) {}
    const QString& reason() const { return reason_; }
    // The number of the stored input (or move) that does not fit, where one is to blame.
    std::optional<std::size_t> input() const { return input_; }

private:
    QString reason_;
    std::optional<std::size_t> input_;
};

class ReplaySeats;

// A stored match's inputs (its moves, for a match that keeps every seat's moves), handed
// out in the order they were given to a table that plays the match again, and its stored
// contracts, against which the replay is checked.
class ReplayScript {
public:
    explicit ReplayScript(const StoredMatch& match);

    const StoredMatch& Match() const { return match_; }
    // Every input has been played: the table stands at the player's next decision.
    bool Finished() const {
        return next_ >= (match_.KeepsMoves() ? match_.moves.size() : match_.inputs.size());
    }
    std::size_t InputsPlayed() const { return next_; }
    // The next input; only while not Finished, and only for a match without moves.
    const MatchInput& Take() { return match_.inputs[next_++]; }
    // The next move; only while not Finished, and only for a match that keeps its moves.
    const MatchMove& TakeMove() { return match_.moves[next_++]; }
    const MatchMove& NextMove() const { return match_.moves[next_]; }

    // The changes stored before the next move (the player's name) are made through these
    // seats; a seat's player that changed is not: the stored moves are played, whoever
    // plays the seats now.
    void UseSeats(ReplaySeats& seats) { seats_ = &seats; }
    void ApplyChanges();

    // The chooser of a replay asks for the player's contract: the stored one, or nothing
    // when the inputs are used up (choosing is then the player's next decision). Throws
    // ReplayMismatch when the next input is something else.
    std::optional<int> TakeContract();
    // A computer seat's stored move of the kind asked for (a contract, or a card's
    // number); nothing once the moves are used up, when the seat's player decides.
    // Throws ReplayMismatch when the next move is another seat's or of another kind.
    std::optional<int> TakeSeatMove(int seat, MatchMove::Kind kind);

    // A contract has ended in the replay (the table's GamesPlayed is its number): throws
    // ReplayMismatch unless it is the stored one. False when the history has no row for it
    // (the program stopped before writing it).
    bool CheckContract(const MavoTable& table) const;

private:
    StoredMatch match_;
    std::size_t next_ = 0;
    ReplaySeats* seats_ = nullptr;
};

// What a replay sets besides the table's cards: the player's name and the opponents.
class ReplaySeats {
public:
    virtual ~ReplaySeats() = default;
    virtual void SetPlayerName(const std::string& name) = 0;
    // The computer seats become players of this kind; a kind the game cannot seat
    // (see SeatableKind) never reaches here.
    virtual void SetOpponents(const std::string& kind) = 0;
};

// Whether the game can seat computer players of this kind: the default Classic and the
// kinds the Options menu offers.
bool SeatableKind(const std::string& kind);

// Plays the match again on the table. A match that keeps its moves: its stored deals are
// dealt and its stored moves played, every seat's, so that no computer player is asked
// until the moves are used up; play then goes on with the table's own players. A match
// written before: the generator set to the stored seed, its players seated as they were,
// and the player's inputs played. Either way the player's cards are moves of the slots
// that hold them, the table's host answers its chooser from script.TakeContract() and
// checks each finished contract with script.CheckContract(). Returns with every input
// played; throws ReplayMismatch where the table and the history part.
void ReplayMatch(MavoTable& table, RandomSource& random, ReplayScript& script, ReplaySeats& seats);

// Whoever follows a replay on a table of its own: every event of the match as the table
// shows it (the table as it stands then), with the number of stored inputs (or moves)
// played so far. It may throw ReplayMismatch to stop the replay.
class ReplayWatcher {
public:
    virtual ~ReplayWatcher() = default;
    virtual void EventShown(const MavoTable& table, const MatchEvent& event,
                            std::size_t inputsPlayed) = 0;
    // Every input has been played: the table stands at the next decision.
    virtual void ReplayEnded(const MavoTable& /*table*/) {}
};

// Plays the match again on a table of its own, with nothing shown, to the end of its
// inputs and checks it against the history; throws ReplayMismatch with the reason.
// Returns the number of contracts the replay has finished. The watcher, if any, is told
// every event as it happens.
int VerifyReplay(const StoredMatch& match, ReplayWatcher* watcher = nullptr);

} // namespace mavo::history
