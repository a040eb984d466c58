/*
 * Weighs one past decision by searching the position the seat saw. A forced choice returns early;
 * otherwise the search values the candidates, slots are turned into card numbers, and the chosen
 * and best candidates are read from the same totals.
 */
#include "engine/players/decision_review.h"

#include "engine/players/search_tools.h"

#include <stdexcept>

namespace mavo::players {

DecisionReview ReviewDecision(const SeatKnowledge& knowledge, int chosen,
                              const SearchBudget& budget) {
    const StrongSearch search(budget);
    const bool contract = knowledge.contract == NoContract;
    // A forced move is not searched: it cost nothing, whatever it brought.
    const std::vector<int> open = contract                           ? OpenContracts(knowledge)
                                  : knowledge.contract == MavoLayout ? LegalLaySlots(knowledge)
                                                                     : LegalTrickSlots(knowledge);
    // `open` holds slots for a card decision, so the slot is looked up in the hand before it is
    // compared. A lone candidate other than `chosen` does not return here.
    if (open.size() == 1 && (contract ? open.front() : knowledge.hand[open.front()]) == chosen)
        return {.chosen = chosen, .best = chosen, .choices = 1};
    CandidateValues values = contract                           ? search.ContractValues(knowledge)
                             : knowledge.contract == MavoLayout ? search.LayValues(knowledge)
                                                                : search.TrickValues(knowledge);
    // The candidates as what the seat sees: contracts, or the cards in the slots.
    if (!contract) {
        // `chosen` is a card number, so this must precede the comparison below.
        for (int& slot : values.candidates)
            slot = knowledge.hand[slot];
    }
    DecisionReview review;
    review.choices = static_cast<int>(values.candidates.size());
    // The size stands for "not found" until a candidate matches.
    std::size_t chosenIndex = values.candidates.size();
    std::size_t bestIndex = 0;
    for (std::size_t i = 0; i < values.candidates.size(); ++i) {
        if (values.candidates[i] == chosen)
            chosenIndex = i;
        if (values.totals[i] > values.totals[bestIndex])
            bestIndex = i;
    }
    if (chosenIndex == values.candidates.size())
        throw std::invalid_argument("the choice reviewed was not open to the seat");
    // A choice as good as the best one is the best one.
    if (values.totals[chosenIndex] == values.totals[bestIndex])
        bestIndex = chosenIndex;
    review.chosen = chosen;
    review.best = values.candidates[bestIndex];
    review.chosenPoints = values.Expected(chosenIndex);
    review.bestPoints = values.Expected(bestIndex);
    return review;
}

} // namespace mavo::players
