#pragma once

#include "engine/cards.h"
#include "engine/random_source.h"
#include "engine/rules/card_set.h"

#include <array>

namespace mavo::players {

using namespace mavo::rules;

// What a seat knows about where the cards it cannot see are: which cards they are, how
// many each other seat holds, and which cards each could hold at all (a seat that did
// not follow suit holds none of that suit).
struct HiddenCards {
    int seat = 0;
    CardSet unseen = 0;
    std::array<int, SeatCount> counts{};
    std::array<CardSet, SeatCount> possible{AllCards, AllCards, AllCards, AllCards};
};

// Deals the unseen cards to the other seats, at random but consistent with what is known:
// the right number to each, none to a seat that cannot hold it. The seat's own entry stays
// empty; with a seat of -1 (nobody's view: a whole deal) all four seats are dealt. When the
// constraints cannot be met (they always can for a real table) the counts alone are kept.
std::array<CardSet, SeatCount> SampleHiddenHands(const HiddenCards& hidden, Pcg32& random);

} // namespace mavo::players
