/*
 * Answers which cards the seat to play may play and books a layout card on the bitset copy of the
 * table, changing hands, Laid, SkipNext and Points together.
 */
#include "engine/match/contract_state.h"

namespace mavo {

rules::CardSet ContractState::Legal() const {
    const int seat = ToPlay();
    if (seat < 0)
        return 0;
    if (InLayoutContract())
        return rules::LayableCards(Hands[seat], Laid);
    return rules::LegalTrickCards(Hands[seat], Played == 0 ? NoCard : Trick[0]);
}

PlayResult ContractState::LayCard(int seat, int card) {
    // Counted with the card still in hand.
    const rules::LayOutcome outcome = rules::AfterLay(card, rules::CountOf(Hands[seat]), [this] {
        int seatsWithCards = 0;
        for (rules::CardSet hand : Hands)
            seatsWithCards += hand != 0 ? 1 : 0;
        return seatsWithCards;
    });
    SkipNext = SkipNext || outcome.skipsNext;
    Laid |= rules::Bit(card);
    Hands[seat] &= ~rules::Bit(card);
    if (Hands[seat] == 0) {
        // The count is read before it goes up, so the first seat to empty its hand takes place 0.
        Points[seat] += rules::FinishingBonus(FinishedSeats++);
        return PlayResult::Finished;
    }
    return outcome.extraTurn ? PlayResult::AceLaid : PlayResult::LaidOrPassed;
}

} // namespace mavo
