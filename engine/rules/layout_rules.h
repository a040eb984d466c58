#pragma once

#include "engine/cards.h"
#include "engine/rules/card_set.h"
#include "engine/rules/contracts.h"

// The layout contract "Mavo": suit rows grow outward from the jacks; a seat that cannot
// lay passes; an ace earns another turn, a seven costs the next seat holding cards its
// turn, and the first three seats to empty their hands earn the finishing bonuses.
namespace mavo::rules {

// The cards of the hand that can be laid: jacks always, seven to ten below a laid
// neighbour of their suit, queen to ace above one. (The shifts cross into the next suit
// only for ranks they do not apply to.) None: the seat passes.
constexpr CardSet LayableCards(CardSet hand, CardSet laid) {
    return hand & (Jacks | ((laid >> 1) & SevensToTens) | ((laid << 1) & QueensToAces));
}

// What laying a card leads to.
struct LayOutcome {
    bool finished = false;  // it was the seat's last card
    bool extraTurn = false; // an ace with cards left: the seat lays again
    bool skipsNext = false; // a seven: the next seat holding cards loses its turn
};

// The outcome of laying `card` for a seat holding `holding` cards (the card among them);
// seatsWithCards() counts the seats holding cards, asked only for a seven. A seven skips
// only when two seats keep cards after it.
template <typename CountSeats>
constexpr LayOutcome AfterLay(int card, int holding, CountSeats seatsWithCards) {
    LayOutcome outcome;
    outcome.finished = holding == 1;
    outcome.extraTurn = Contains(Aces, card) && !outcome.finished;
    if (Contains(Sevens, card)) {
        const int seats = seatsWithCards();
        outcome.skipsNext = seats > 2 || (seats > 1 && holding > 1);
    }
    return outcome;
}

// The bonus of the seat that empties its hand in this place (0 the first); none after
// the third.
constexpr int FinishingBonus(int place) {
    return place >= 0 && place < static_cast<int>(FinishingBonuses.size()) ? FinishingBonuses[place]
                                                                           : 0;
}

} // namespace mavo::rules
