#pragma once

#include "engine/players/seat_knowledge.h"
#include "engine/rules/card_set.h"

#include <array>

namespace mavo::players {

using namespace mavo::rules;

// How well a guess at the hidden hands explains what the other seats did in this contract:
// the contract is played again from its first card with those hands, and each card another
// seat played is scored by how likely a player of the rules of thumb was to play it there.
// The rules of thumb give one card; a seat plays it with probability `agreement`, and any
// other legal card with an equal share of the rest; an agreement of 0 scores only what the
// rules force. A deal in which a seat played a card it could not play, or passed while it
// could lay, is impossible.
//
// The agreements are what the inference bench (bench/inference_bench.cpp) finds to place
// the hidden cards best against Strong seats: in the trick contracts a searching seat's
// card is too often not the rules of thumb's for that card to tell anything (scoring it
// puts the cards in the wrong places more often than dealing alike does), while in
// "Mavo" who passed and who laid what tells much.
struct PlayModel {
    double trickAgreement = 0.0;
    double layoutAgreement = 0.5;
};

// What `ImpossibleDeal` below stands for: no weight at all.
inline constexpr double ImpossibleDeal = -1e300;

// The logarithm of the probability of the other seats' plays so far, had the cards lain as
// in `hands` (the hands as they are now, the seat's own included), or ImpossibleDeal.
double PlayLogLikelihood(const SeatKnowledge& knowledge,
                         const std::array<CardSet, SeatCount>& hands, const PlayModel& model);

} // namespace mavo::players
