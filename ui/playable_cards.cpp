/*
 * Works out which of the human's slots may be played and why another is refused. HumansTurn gates
 * the rest, PlayableSlots puts each slot to a SeatView, and WhyNotPlayable consults that mask
 * before WhyRefused picks a reason.
 */
#include "ui/playable_cards.h"

#include "engine/seat_view.h"

namespace mavo {

namespace {

SeatView::Ask HumansQuestion(const Match& table) {
    return table.InLayoutContract() ? SeatView::Ask::LayoutCard : SeatView::Ask::TrickCard;
}

} // namespace

bool HumansTurn(const MavoTable& table) {
    return HumansTurn(table, table.AcceptClicks);
}

bool HumansTurn(const Match& match, bool takesPresses) {
    return takesPresses && match.CurrentGame >= MavoLayout && !match.ChoosePending &&
           !match.MatchOver() && Match::CardCount(match.Seats[HumanSeat]) > 0;
}

unsigned PlayableSlots(const MavoTable& table) {
    return PlayableSlots(table, table.AcceptClicks);
}

unsigned PlayableSlots(const Match& table, bool takesPresses) {
    if (!HumansTurn(table, takesPresses))
        return 0;
    const SeatView view(table, HumanSeat, HumansQuestion(table));
    unsigned slots = 0;
    for (int slot = 0; slot < HandSize; ++slot) {
        // With slots 0 and 3 legal the mask is 1 + 8 = 9.
        if (view.IsLegal(slot))
            slots |= 1u << slot;
    }
    return slots;
}

CardRefusal WhyNotPlayable(const MavoTable& table, int slot) {
    const int card = slot >= 0 && slot < HandSize ? table.Seats[HumanSeat].Cards[slot] : NoCard;
    // The order matters: an out-of-range slot has become NoCard and leaves before the shift, and
    // outside the human's turn the mask is 0, which would make every card look refused.
    if (card == NoCard || !HumansTurn(table) || (PlayableSlots(table) >> slot) & 1u)
        return {};
    return WhyRefused(card, table.InLayoutContract(), table.Trick[0], table.Laid);
}

// Takes the refusal as given and tests no legality itself.
CardRefusal WhyRefused(int card, bool layoutContract, int ledCard,
                       const std::array<bool, DeckSize>& laid) {
    if (!layoutContract)
        return {Refusal::FollowSuit, SuitOf(ledCard)};
    if (!laid[CardOf(SuitOf(card), JackRank)])
        return {Refusal::RowNeedsJack, SuitOf(card)};
    return {Refusal::NotNextToRow, SuitOf(card)};
}

} // namespace mavo
