#pragma once

#include "engine/players/seat_knowledge.h"
#include "engine/players/strong_search.h"

namespace mavo::players {

// One decision of a seat weighed afterwards by the Strong level's search: what the seat
// chose against the best candidate, both in the seat's expected points over the same
// sampled deals. A card is a card's number; a contract its index, valued against what an
// average hand gets from it (as the Strong level chooses).
struct DecisionReview {
    int chosen = -1;
    int best = -1;
    double chosenPoints = 0.0;
    double bestPoints = 0.0;
    // How many candidates there were: 1 for a forced move, which costs nothing.
    int choices = 0;

    // The expected points the choice gave away (never negative).
    double Cost() const { return bestPoints - chosenPoints; }
};

// Weighs the seat's decision from what the seat saw when it made it (a trick card, a card
// to lay, or a contract when knowledge.contract is NoContract). `chosen` must be one of
// the legal candidates; the search is seeded from the view alone, so the same view always
// gives the same review. Throws std::invalid_argument for a choice that was not legal.
DecisionReview ReviewDecision(const SeatKnowledge& knowledge, int chosen,
                              const SearchBudget& budget);

} // namespace mavo::players
