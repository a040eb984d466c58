/*
 * Turns the events of a match in play into calls on the recorder, leaving out the plays the
 * history has already. StartMatch and ResumeMatch set two counters, and Observe passes contract
 * choices and cards to RecordPlay, which skips as many plays as were stored before it writes. Undo
 * cuts the stored match and resumes it, so the same counters serve the shorter replay. A match
 * that keeps no moves gets the player's entries as inputs instead.
 */
#include "history/match_writer.h"

#include "history/match_undo.h"

#include <algorithm>
#include <vector>

namespace mavo::history {

MatchWriter::MatchWriter(const HistoryDatabase& database)
    : database_(database), recorder_(database) {}

void MatchWriter::StartMatch(std::uint64_t seed, const std::string& player,
                             const SeatKinds& kinds) {
    recorder_.StartMatch(seed, player, kinds);
    playsStored_ = 0;
    playsSeen_ = 0;
}

void MatchWriter::ResumeMatch(const StoredMatch& match) {
    recorder_.ResumeMatch(match);
    playsSeen_ = 0;
    if (match.KeepsMoves()) {
        // Name and player changes are left out of the count because RecordPlay never sees them.
        // Counting them would make it skip new plays: 10 moves with 2 name changes must give 8.
        playsStored_ =
            static_cast<int>(std::count_if(match.moves.begin(), match.moves.end(),
                                           [](const MatchMove& move) { return move.IsPlay(); }));
    } else {
        playsStored_ = static_cast<int>(
            std::count_if(match.inputs.begin(), match.inputs.end(), [](const MatchInput& input) {
                return input.kind == MatchInput::Kind::Contract ||
                       input.kind == MatchInput::Kind::Card;
            }));
    }
}

std::optional<StoredMatch> MatchWriter::TakeBackLastDecision() {
    // This also returns when no match is being written, so the id read below has a value.
    if (!KeepsMoves())
        return std::nullopt;
    // The stored match, not the table, says where the cut is: the history is what a
    // continued match is played from.
    std::optional<StoredMatch> match = LoadMatch(database_, *recorder_.MatchId());
    if (!match)
        return std::nullopt;
    const std::optional<std::size_t> cut = UndoPoint(*match);
    if (!cut)
        return std::nullopt;
    // The cut is the index of the first move taken back: a cut of 5 keeps moves 0 to 4. The loaded
    // copy is then changed the same way, which spares a second load.
    recorder_.TakeBack(static_cast<int>(*cut));
    match->moves.resize(*cut);
    ++match->summary.undos;
    // The stored plays are counted afresh. With the old count, RecordPlay would take the first new
    // plays after the cut for replayed ones and drop them.
    ResumeMatch(*match);
    return match;
}

void MatchWriter::Observe(const Match& match, const MatchEvent& event) {
    if (!recorder_.MatchId())
        return;
    switch (event.kind) {
    case MatchEvent::Kind::Dealt: {
        // The hands are on the table as dealt: nothing is played before the deal is shown.
        DealtHands hands{};
        for (int seat = 0; seat < SeatCount; ++seat)
            hands[seat] = match.Seats[seat].Cards;
        // GamesPlayed counts ended contracts, so after 3 of them this is deal 4. The play counters
        // do not cover deals or ended contracts: a replay hands those to the recorder again.
        recorder_.RecordDeal(match.GamesPlayed + 1, hands);
        break;
    }
    case MatchEvent::Kind::ContractChosen:
        RecordPlay(event.seat, MatchMove::Kind::Contract, event.contract);
        break;
    case MatchEvent::Kind::CardPlayed:
        RecordPlay(event.seat, MatchMove::Kind::Card, event.card);
        break;
    case MatchEvent::Kind::ContractEnded: {
        const std::array<int, 4> totals{event.totals[0], event.totals[1], event.totals[2],
                                        event.totals[3]};
        // The contract just ended is already in GamesPlayed, so nothing is added here.
        recorder_.RecordContract(match.GamesPlayed, match.Chooser, event.contract, totals);
        break;
    }
    default:
        break;
    }
}

// The seat test must come before the count, since without kept moves playsStored_ holds the
// player's inputs alone. With 5 plays stored, the first five calls return and the sixth writes.
void MatchWriter::RecordPlay(int seat, MatchMove::Kind kind, int value) {
    if (!recorder_.KeepsMoves() && seat != HumanSeat)
        return;
    // A play the history has already is one of the continued match's replay.
    if (playsSeen_++ < playsStored_)
        return;
    if (recorder_.KeepsMoves()) {
        const MatchMove move{seat, kind, value, {}};
        recorder_.RecordMoves({&move, 1});
        return;
    }
    recorder_.RecordInput(
        {kind == MatchMove::Kind::Contract ? MatchInput::Kind::Contract : MatchInput::Kind::Card,
         value,
         {}});
}

void MatchWriter::NameChanged(const std::string& name) {
    if (!recorder_.MatchId())
        return;
    if (recorder_.KeepsMoves()) {
        const MatchMove move{HumanSeat, MatchMove::Kind::Name, -1, name};
        recorder_.RecordMoves({&move, 1});
    } else {
        recorder_.RecordInput({MatchInput::Kind::Name, -1, name});
    }
}

void MatchWriter::PlayersChanged(const SeatKinds& kinds) {
    if (!recorder_.MatchId())
        return;
    if (!recorder_.KeepsMoves()) {
        if (kinds[1] != recorder_.Kinds()[1])
            recorder_.RecordInput({MatchInput::Kind::Opponents, -1, kinds[1]});
        return;
    }
    // The changes go to the recorder in one call; the list is empty when no seat's kind differs.
    std::vector<MatchMove> changes;
    for (int seat = 0; seat < SeatCount; ++seat) {
        const std::string& kind = kinds[static_cast<std::size_t>(seat)];
        if (kind != recorder_.Kinds()[static_cast<std::size_t>(seat)])
            changes.push_back({seat, MatchMove::Kind::Player, -1, kind});
    }
    recorder_.RecordMoves(changes);
}

} // namespace mavo::history
