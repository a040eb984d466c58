#pragma once

#include "engine/cards.h"
#include "engine/rules/card_set.h"
#include "engine/rules/contracts.h"

#include <array>

// The seven trick contracts: follow suit, no trumps, the highest card of the led suit wins
// the trick, and the winner leads the next one.
namespace mavo::rules {

// The cards of the hand that may go into a trick whose first card is ledCard (NoCard: the
// seat leads): any card when leading or when holding none of the led suit, else that suit.
constexpr CardSet LegalTrickCards(CardSet hand, int ledCard) {
    if (ledCard == NoCard)
        return hand;
    const CardSet following = hand & SuitCards(SuitOf(ledCard));
    return following != 0 ? following : hand;
}

// The same rule over a seat's hand slots: bit i for each slot whose card may go into the
// trick. One pass over the slots, for the table's question asked at every card.
constexpr unsigned LegalTrickSlots(const std::array<int, HandSize>& hand, int ledCard) {
    const unsigned held = HeldSlots(hand);
    if (ledCard == NoCard)
        return held;
    const unsigned following = SlotsOfSuit(hand, SuitOf(ledCard));
    return following != 0 ? following : held;
}

// The play position whose card wins the trick so far: the highest card of the led suit
// among the first `played` positions.
constexpr int TrickWinnerPosition(const std::array<int, SeatCount>& trick, int played = SeatCount) {
    int best = 0;
    for (int position = 1; position < played; ++position) {
        const int card = trick[position];
        if (card >= 0 && SuitOf(card) == SuitOf(trick[best]) && card > trick[best])
            best = position;
    }
    return best;
}

// The points of a full trick in the contract.
constexpr int TrickPoints(int contract, const std::array<int, SeatCount>& trick) {
    int points = PerTrick(contract);
    for (int card : trick)
        points += card >= 0 ? CardPointsTable[contract][card] : 0;
    return points;
}

// Whether a trick contract is over once a trick is settled: a contract that ends early
// once no seat holds one of its scoring cards (held: every card the seats still hold),
// any other with the last trick, when the hands are empty. Between tricks every seat
// holds as many cards as the others, so one hand tells (the table asks the human's).
constexpr bool TrickContractOver(int contract, CardSet held, CardSet oneHand) {
    return Contracts[contract].endsWhenScoringCardsGone ? (held & ScoringCards(contract)) == 0
                                                        : oneHand == 0;
}

} // namespace mavo::rules
