/*
 * Copies a seat's view into a plain value and derives from it the choices open to that seat. Card
 * choices pass through card sets: the hand becomes bits, the rules narrow them, and the cards left
 * are mapped back to slots. The resulting lists are in ascending order, which settles ties when a
 * search keeps the first of equal candidates.
 */
#include "engine/players/seat_knowledge.h"

#include "engine/rules/layout_rules.h"
#include "engine/rules/trick_rules.h"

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

namespace {

// Bit i stands for slot i, so 0b00100101 gives 0, 2 and 5, and no bits give an empty list.
std::vector<int> SlotsOf(unsigned bits) {
    std::vector<int> slots;
    for (int slot = 0; slot < HandSize; ++slot) {
        if (((bits >> slot) & 1u) != 0)
            slots.push_back(slot);
    }
    return slots;
}

} // namespace

std::vector<int> LegalTrickSlots(const SeatKnowledge& knowledge) {
    const rules::CardSet hand = rules::HandSet(knowledge.hand);
    return SlotsOf(
        rules::SlotsHolding(knowledge.hand, rules::LegalTrickCards(hand, knowledge.trick[0])));
}

std::vector<int> LegalLaySlots(const SeatKnowledge& knowledge) {
    const rules::CardSet hand = rules::HandSet(knowledge.hand);
    return SlotsOf(rules::SlotsHolding(knowledge.hand,
                                       rules::LayableCards(hand, rules::FlagSet(knowledge.laid))));
}

// Only this seat's own row counts: a contract another seat has chosen stays open here.
std::vector<int> OpenContracts(const SeatKnowledge& knowledge) {
    std::vector<int> open;
    for (int contract = 0; contract < ContractCount; ++contract) {
        if (!knowledge.chosen[knowledge.seat][contract])
            open.push_back(contract);
    }
    return open;
}

} // namespace mavo::players
