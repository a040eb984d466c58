#pragma once

#include "engine/cards.h"
#include "engine/match/match.h"
#include "engine/players/computer_player.h"

#include <array>
#include <functional>
#include <utility>

namespace mavo {

// Plays a match with nobody watching: every stop goes straight on and every seat that has
// a player is asked for its decisions, so the match runs by itself up to a decision of a
// seat without a player (the caller's to make) or to its end. Events are made only for a
// listener; without one the match makes none. The benches and whoever plays matches in
// bulk use it; the window and the simulator show a match through MavoTable, which asks the
// same players the same questions, so both play the same match.
class SilentRunner {
public:
    // Every event of the match, with the match as it stands right after it.
    using Listener = std::function<void(const Match& match, const MatchEvent& event)>;

    explicit SilentRunner(Match& match) : match_(match) {}

    // The seat's player; nullptr leaves the seat's decisions to the caller. The runner
    // does not own players.
    void SetPlayer(int seat, ComputerPlayer* player) { players_[seat] = player; }
    void SetListener(Listener listener) { listener_ = std::move(listener); }

    // Starts a match (a deal, the human seat to choose) and runs it on.
    Decision NewMatch();
    // Runs the match on to the next decision of a seat without a player; Nothing once the
    // match is over (or none is under way).
    Decision Run();
    // The caller's move for the decision Run returned, and on to the next one. A move the
    // rules refuse changes nothing and answers false.
    bool Play(int action);
    // A whole match, every seat with a player.
    void PlayMatch();

private:
    // The seat's player's move; a move the rules refuse is a fault of that player.
    int Ask(const Decision& decision) const;
    void Tell();
    MatchEvents* Events() { return listener_ ? &events_ : nullptr; }

    Match& match_;
    std::array<ComputerPlayer*, SeatCount> players_{};
    Listener listener_;
    MatchEvents events_;
};

} // namespace mavo
