#pragma once

#include "engine/cards.h"
#include "engine/table_captions.h"
#include "history/stored_match.h"

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mavo::history {

// One step of a stored match played again: one thing that happened at the table, and the
// table right after it as the player saw it then. A card that completes a trick carries
// the trick's winner, and a card that empties a hand in the layout contract its finish, as
// the table showed them together.
struct MatchStep {
    enum class What : std::uint8_t { ContractChosen, CardPlayed, Passed, Skipped, ContractEnded };
    What what = What::ContractChosen;
    // Who chose, played, passed or was skipped; -1 for the end of a contract.
    std::int8_t seat = -1;
    std::int8_t card = NoCard;
    // The trick this card completed: its winner (-1 for none) and its points.
    std::int8_t trickWinner = -1;
    std::int32_t trickPoints = 0;
    // The seat laid its last card of the layout contract.
    bool finished = false;
    bool matchEnded = false;
    // The step completes a trick, a circuit of the layout contract, or the contract.
    bool endsCircuit = false;
    // Whose turn comes after it (to play, pass, or choose the next contract); -1 when the
    // match is over or nothing of the history says.
    std::int8_t nextSeat = -1;
    // The stored move this step plays (for an older match, the player's stored input), -1
    // for a step that no seat decided: where an analysis marks a decision.
    int move = -1;

    // --- The table after the step ---
    // The contract under way (or just ended), its number 1..32 and who chose it.
    std::int8_t contract = NoContract;
    std::int8_t contractNumber = 0;
    std::int8_t chooser = 0;
    std::int8_t leader = 0;
    // The contracts ended so far: the rows of the score sheet.
    std::int8_t contractsEnded = 0;
    std::array<std::array<std::int8_t, HandSize>, SeatCount> hands{};
    std::array<std::int8_t, SeatCount> trick{NoCard, NoCard, NoCard, NoCard};
    std::array<bool, DeckSize> laid{};
    std::array<std::int32_t, SeatCount> scores{};
    TableCaptions captions;
    std::string playerName;
};

// A stored match as steps, worked out once so that the viewer moves between them at no
// cost. Where the history stops agreeing with the game, the steps end before it and the
// reason says why.
struct MatchSteps {
    std::vector<MatchStep> steps;
    // Played again from its seed and the player's inputs (a match stored before every
    // seat's moves were kept).
    bool fromSeed = false;
    // Why the steps end before the history does; empty when they show all of it.
    QString problem;
    // The stored move (or input) that does not fit, where one is to blame.
    std::optional<std::size_t> badMove;

    bool Agrees() const { return problem.isEmpty(); }
    // The step that a stored move (or input) made, if any.
    std::optional<std::size_t> StepOfMove(int move) const;
};

// Plays the stored match again on a table of its own, with nothing shown and no computer
// player asked for a stored move, and keeps a step for everything worth showing. Never
// throws for what the history holds: a move that does not fit ends the steps there.
MatchSteps StepsOf(const StoredMatch& match);

} // namespace mavo::history
