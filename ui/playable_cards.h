#pragma once

#include "engine/mavo_table.h"

namespace mavo {

// Why a card of the human's hand may not be played now.
enum class Refusal {
    None,         // it may be played
    FollowSuit,   // a trick contract, and the hand holds the led suit
    RowNeedsJack, // the layout contract: the card's row has no jack yet
    NotNextToRow, // the layout contract: the card does not touch its row's ends
};

struct CardRefusal {
    Refusal why = Refusal::None;
    // The suit the refusal speaks of: the led suit, or the card's own row.
    int suit = Hearts;
};

// Whether the human is to play now: a contract under way, the table waiting for the
// human's press.
bool HumansTurn(const MavoTable& table);
// The same for a match, given whether its table waits for the human's press.
bool HumansTurn(const Match& match, bool takesPresses);

// The hand's slots whose cards may be played now, bit s for slot s; none when it is not
// the human's turn. Asked of the rules exactly as a computer seat's choices are.
unsigned PlayableSlots(const MavoTable& table);
unsigned PlayableSlots(const Match& match, bool takesPresses);

// Why the card in the slot may not be played now (None for a card that may, and for an
// empty slot).
CardRefusal WhyNotPlayable(const MavoTable& table, int slot);
// The same of a card the rules refuse, from what any seat sees of the table: the led card
// of a trick contract (the trick's first place), or the layout contract's rows.
CardRefusal WhyRefused(int card, bool layoutContract, int ledCard,
                       const std::array<bool, DeckSize>& laid);

} // namespace mavo
