#pragma once

#include "engine/cards.h"

#include <array>
#include <cstdint>

namespace mavo {

// One thing that happened at the table, as the match tells it: seats, cards and numbers,
// never words and never pixels. Whoever shows the match words each event (and translates
// it) and decides how it is shown.
struct MatchEvent {
    enum class Kind : std::uint8_t {
        Dealt,          // new hands are in the seats
        MatchStarted,   // a match is set up, dealt, and its first contract is to be chosen
        ContractChosen, // seat chose contract; flag: the match's opening choice
        TurnBegins,     // a computer seat's turn begins (it may still pass or be skipped)
        CardPlayed,     // seat played card into the trick or the layout
        TrickWon,       // seat won the trick worth value; the trick is still on the table
        Passed,         // seat could not lay a card; flag: the table has changed for it
        Skipped,        // seat lost its turn to a seven
        Finished,       // seat laid its last card of the layout contract
        ContractEnded,  // contract is over; totals are the running scores after it
        MatchEnded,     // the 32nd contract is over
    };

    Kind kind = Kind::Dealt;
    std::int8_t seat = -1;
    std::int8_t card = NoCard;
    std::int8_t contract = NoContract;
    bool flag = false;
    std::int32_t value = 0;
    // ContractEnded: each seat's points in the contract, and its running total after it.
    std::array<std::int32_t, SeatCount> points{};
    std::array<std::int32_t, SeatCount> totals{};
};

} // namespace mavo
