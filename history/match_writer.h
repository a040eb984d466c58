#pragma once

#include "engine/match/match.h"
#include "engine/match/match_event.h"
#include "history/history_database.h"
#include "history/match_recorder.h"
#include "history/stored_match.h"

#include <cstdint>
#include <optional>
#include <string>

namespace mavo::history {

// Keeps the match on the table in the history, fed with the match's events as they are
// shown: each deal, every seat's contract and card, each finished contract. The window and
// mavo-sim both write their matches through it. A stored match that is continued is played
// again through the same events; what the history has already is not written twice, so the
// writer is fed every event, replayed or not.
//
// A match written before version 3 keeps only the player's inputs, and goes on so when it
// is continued. Every write throws HistoryFailure when it fails.
class MatchWriter {
public:
    explicit MatchWriter(const HistoryDatabase& database);

    // A new match: its generator's state as it starts, the player's name, who plays each
    // seat. Written before its first event.
    void StartMatch(std::uint64_t seed, const std::string& player, const SeatKinds& kinds);
    // A stored match is continued: its replay comes next, through the same events.
    void ResumeMatch(const StoredMatch& match);
    // Stops writing: the match stays as it is (in play, unless it has finished).
    void LeaveMatch() { recorder_.LeaveMatch(); }
    // The match on the table is given up for a new one.
    void AbandonMatch() { recorder_.AbandonMatch(); }
    std::optional<qint64> MatchId() const { return recorder_.MatchId(); }
    // The match being written keeps every seat's moves, so that Undo can cut them.
    bool KeepsMoves() const { return recorder_.MatchId() && recorder_.KeepsMoves(); }

    // Undo: takes the player's last decision of the contract under way back, with every
    // move after it (see UndoPoint), and counts the undo, in one write. Returns the match
    // as it now stands, to be played again on the table through the same events (the
    // writer goes on with it as with a continued match); nothing, with nothing written,
    // when there is no such decision.
    std::optional<StoredMatch> TakeBackLastDecision();

    // One event of the match, with the match as it stands when the event is shown.
    void Observe(const Match& match, const MatchEvent& event);
    // The player's name changed; it reaches the layout contract's finishing bonuses.
    void NameChanged(const std::string& name);
    // Who plays the seats now; the seats whose kind changed are written. A match written
    // before version 3 keeps the computer seats' kind (seat 1's) only.
    void PlayersChanged(const SeatKinds& kinds);

private:
    void RecordPlay(int seat, MatchMove::Kind kind, int value);

    const HistoryDatabase& database_;
    MatchRecorder recorder_;
    // The contracts and cards of the match (the player's alone, before version 3) that the
    // history has already, and how many of them the events have brought again.
    int playsStored_ = 0;
    int playsSeen_ = 0;
};

} // namespace mavo::history
