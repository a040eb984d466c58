#pragma once

#include "engine/cards.h"

#include <array>

namespace mavo {

// The human's hand as Table Aids shows it: the cards held, in card order (hearts, spades,
// diamonds, clubs; seven to ace within a suit), closed up from the left. The engine's
// slots never move, so each shown place remembers the slot its card lies in.
struct ShownHand {
    // The cards in the order shown, then NoCard; a hand the keyboard's frame can walk.
    TCards Cards;
    // The slot of the engine's hand that holds the card shown at each place; -1 past the
    // last card.
    std::array<int, HandSize> Slots{-1, -1, -1, -1, -1, -1, -1, -1};
    int Count = 0;

    // The slot behind a shown place, or -1 for a place that shows no card.
    int SlotAt(int place) const {
        return place >= 0 && place < Count ? Slots[static_cast<std::size_t>(place)] : -1;
    }
    // The shown place of a slot's card, or -1 when the slot is empty.
    int PlaceOf(int slot) const;
};

// Card numbers run in exactly the order shown, suit by suit and seven to ace.
ShownHand SortHand(const std::array<int, HandSize>& slots);

} // namespace mavo
