#include "engine/players/seat_knowledge.h"

#include "engine/players/card_set.h"

namespace mavo::players {

SeatKnowledge KnowledgeOf(const SeatView& view) {
    SeatKnowledge knowledge;
    knowledge.seat = view.Seat();
    knowledge.contract = view.Contract();
    knowledge.chooser = view.Chooser();
    knowledge.leader = view.Leader();
    knowledge.hand = view.Hand();
    knowledge.trick = view.Trick();
    knowledge.played.assign(view.Played().begin(), view.Played().end());
    knowledge.laid = view.Laid();
    for (int seat = 0; seat < SeatCount; ++seat) {
        knowledge.scores[seat] = view.Score(seat);
        for (int contract = 0; contract < ContractCount; ++contract)
            knowledge.chosen[seat][contract] = view.Chosen(seat, contract);
    }
    knowledge.gamesPlayed = view.GamesPlayed();
    return knowledge;
}

std::vector<int> LegalTrickSlots(const SeatKnowledge& knowledge) {
    const int led = knowledge.trick[0];
    bool holdsLedSuit = false;
    for (int card : knowledge.hand)
        holdsLedSuit = holdsLedSuit || (card >= 0 && led >= 0 && SuitOf(card) == SuitOf(led));
    std::vector<int> slots;
    for (int slot = 0; slot < HandSize; ++slot) {
        const int card = knowledge.hand[slot];
        if (card >= 0 && (!holdsLedSuit || SuitOf(card) == SuitOf(led)))
            slots.push_back(slot);
    }
    return slots;
}

std::vector<int> LegalLaySlots(const SeatKnowledge& knowledge) {
    CardSet laid = 0;
    for (int card = 0; card < DeckSize; ++card)
        laid |= knowledge.laid[card] ? Bit(card) : 0;
    std::vector<int> slots;
    for (int slot = 0; slot < HandSize; ++slot) {
        const int card = knowledge.hand[slot];
        if (card >= 0 && LayableCards(Bit(card), laid) != 0)
            slots.push_back(slot);
    }
    return slots;
}

std::vector<int> OpenContracts(const SeatKnowledge& knowledge) {
    std::vector<int> open;
    for (int contract = 0; contract < ContractCount; ++contract) {
        if (!knowledge.chosen[knowledge.seat][contract])
            open.push_back(contract);
    }
    return open;
}

} // namespace mavo::players
