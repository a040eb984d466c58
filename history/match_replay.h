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
    explicit ReplayMismatch(const QString& reason)
        : std::runtime_error(reason.toStdString()), reason_(reason) {}
    const QString& reason() const { return reason_; }

private:
    QString reason_;
};

// A stored match's inputs, handed out in the order they were given to a table that plays
// the match again, and its stored contracts, against which the replay is checked.
class ReplayScript {
public:
    explicit ReplayScript(const StoredMatch& match);

    const StoredMatch& Match() const { return match_; }
    // Every input has been played: the table stands at the player's next decision.
    bool Finished() const { return next_ >= match_.inputs.size(); }
    std::size_t InputsPlayed() const { return next_; }
    // The next input; only while not Finished.
    const MatchInput& Take() { return match_.inputs[next_++]; }

    // The chooser of a replay asks for the player's contract: the stored one, or nothing
    // when the inputs are used up (choosing is then the player's next decision). Throws
    // ReplayMismatch when the next input is something else.
    std::optional<int> TakeContract();

    // A contract has ended in the replay (the table's GamesPlayed is its number): throws
    // ReplayMismatch unless it is the stored one. False when the history has no row for it
    // (the program stopped before writing it).
    bool CheckContract(const MavoTable& table) const;

private:
    StoredMatch match_;
    std::size_t next_ = 0;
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

// Plays the match again on the table: the generator set to the stored seed, the New
// command, then every input in turn, a card as a move of the slot that holds it. The
// table's host answers its chooser from script.TakeContract() and checks each finished
// contract with script.CheckContract(). Returns with every input played; throws
// ReplayMismatch where the table and the history part.
void ReplayMatch(MavoTable& table, RandomSource& random, ReplayScript& script, ReplaySeats& seats);

// Plays the match again on a table of its own, with nothing shown, to the end of its
// inputs and checks it against the history; throws ReplayMismatch with the reason.
// Returns the number of contracts the replay has finished.
int VerifyReplay(const StoredMatch& match);

} // namespace mavo::history
