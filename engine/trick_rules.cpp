// The seven trick games: follow suit, no trumps, highest card of the led suit wins.
#include "engine/contract_rules.h"
#include "engine/mavo_table.h"

namespace mavo {

bool MavoTable::HasSuit(const TCards& seat, int suit) {
    // Every slot is looked at, without branching on the cards: a deal makes them
    // unpredictable. An empty slot (-1) shifts to -1, which is no suit.
    bool found = false;
    for (int card : seat.Cards)
        found |= (card >> 3) == suit;
    return found;
}

bool MavoTable::IsLegalCard(int slot) const {
    const TCards& human = Seats[HumanSeat];
    if (InLayoutContract())
        return CanLay(human, slot);
    if (Leader == HumanSeat)
        return true;
    const int ledSuit = SuitOf(Trick[0]);
    return !HasSuit(human, ledSuit) || SuitOf(human.Cards[slot]) == ledSuit;
}

namespace {

bool HoldsCard(const TCards& seat, int slot) {
    return slot >= 0 && slot < HandSize && seat.Cards[slot] != NoCard;
}

} // namespace

bool MavoTable::IsLegalSlot(int slot) const {
    return HoldsCard(Seats[HumanSeat], slot) && IsLegalCard(slot);
}

bool MavoTable::IsIllegalSlot(int slot) const {
    return HoldsCard(Seats[HumanSeat], slot) && !IsLegalCard(slot);
}

void MavoTable::TakeTrickCard(TCards& seat, int slot, int position) {
    const int card = seat.Cards[slot];
    Trick[position] = card;
    seat.Cards[slot] = NoCard;
    RecordPlayed(SeatOf(seat), card);
    host_.CardPlayed(SeatOf(seat), card);
}

PlayResult MavoTable::HumanPlay(int slot, int position) {
    if (InLayoutContract())
        return HumanLay(slot);
    TakeTrickCard(Seats[HumanSeat], slot, position);
    return PlayResult::TrickCard;
}

PlayResult MavoTable::ComputerPlay(TCards& seat, int position) {
    if (InLayoutContract())
        return ComputerLay(seat);
    // An empty hand cannot be asked to play in a trick game.
    const int slot = AskForCard(SeatOf(seat), SeatView::Ask::TrickCard);
    if (slot >= 0)
        TakeTrickCard(seat, slot, position);
    return PlayResult::TrickCard;
}

int MavoTable::TrickWinner() const {
    if (InLayoutContract())
        return Chooser;
    int best = Trick[0];
    int bestPosition = 0;
    for (int position = 1; position < SeatCount; ++position) {
        const int card = Trick[position];
        if (card >= 0 && SuitOf(card) == SuitOf(best) && card > best) {
            best = card;
            bestPosition = position;
        }
    }
    return (Leader + bestPosition) % SeatCount;
}

const TrickContractRule* MavoTable::CurrentTrickRule() const {
    if (CurrentGame <= MavoLayout || CurrentGame >= ContractCount)
        return nullptr;
    return &TrickContractRules[CurrentGame];
}

int MavoTable::TrickValue() const {
    const TrickContractRule* rule = CurrentTrickRule();
    return rule == nullptr ? 0 : TrickPoints(rule->scoring, Trick);
}

bool MavoTable::ContractOver() const {
    if (CurrentGame == MavoLayout)
        return SeatsWithCards() == 0;
    const TrickContractRule* rule = CurrentTrickRule();
    if (rule == nullptr)
        return true;
    if (!rule->endsWhenScoringCardsGone)
        return CardCount(Seats[HumanSeat]) == 0;
    const std::uint32_t scoring = ScoringCardSets[CurrentGame];
    std::uint32_t held = 0;
    for (const TCards& seat : Seats) {
        for (int card : seat.Cards)
            held |= static_cast<std::uint32_t>(card >= 0) << (card & 31);
    }
    return (held & scoring) == 0;
}

} // namespace mavo
