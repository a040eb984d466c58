#pragma once

#include "engine/cards.h"

#include <string>

namespace mavo {

// The two captions the table shows beside the trick, kept as what they name rather than
// as words: the window words them in the player's language.
struct TableCaptions {
    // "Current Game: <contract>": the contract it names, NoContract while none is shown.
    int Game = NoContract;
    // "Hand: <name>": the seat that won the last trick, -1 while none is shown, and the
    // name that seat had when it won. A later rename leaves the caption as it was shown.
    int HandSeat = -1;
    std::string HandName;

    bool ShowsGame() const { return Game != NoContract; }
    bool ShowsHand() const { return HandSeat >= 0; }

    bool operator==(const TableCaptions&) const = default;
};

} // namespace mavo
