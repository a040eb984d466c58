#pragma once

#include "engine/cards.h"

namespace mavo {

// A card that left a seat's hand in the contract under way: into a trick or the layout.
struct PlayedCard {
    int seat = 0;
    int card = NoCard;
};

} // namespace mavo
