#pragma once

#include "engine/cards.h"
#include "engine/rules/card_set.h"
#include "engine/rules/contracts.h"

#include <array>

namespace mavo::players {

// The players reason in the rules' card sets throughout.
using namespace mavo::rules;

// A trick contract's rules row in the form a rollout reads fastest.
struct ContractScoring {
    int contract = NoContract;
    int perTrick = 0;
    std::array<int, DeckSize> cardPoints{};
    // The cards the contract scores; a contract that ends early ends once they are gone.
    CardSet scoringCards = 0;
};

// The rules' contract rows in the form a rollout reads fastest.
inline constexpr std::array<ContractScoring, ContractCount> Scorings = [] {
    std::array<ContractScoring, ContractCount> scorings{};
    for (int contract = 0; contract < ContractCount; ++contract) {
        ContractScoring& scoring = scorings[contract];
        scoring.contract = contract;
        scoring.perTrick = PerTrick(contract);
        scoring.cardPoints = CardPointsTable[contract];
        scoring.scoringCards = ScoringCards(contract);
    }
    return scorings;
}();

inline const ContractScoring& ScoringOf(int contract) {
    return Scorings[static_cast<std::size_t>(contract)];
}

} // namespace mavo::players
