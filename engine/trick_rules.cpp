// The trick contracts at the table: which card the human may play, the trick's winner and
// points, and the end of the contract, as engine/rules/ has them.
#include "engine/rules/trick_rules.h"

#include "engine/mavo_table.h"

namespace mavo {

namespace {

bool HoldsCard(const TCards& seat, int slot) {
    return slot >= 0 && slot < HandSize && seat.Cards[slot] != NoCard;
}

} // namespace

bool MavoTable::IsLegalCard(int slot) const {
    const TCards& human = Seats[HumanSeat];
    if (InLayoutContract())
        return CanLay(human, slot);
    // The human leads a circuit it leads; otherwise the trick's first card leads.
    const int led = Leader == HumanSeat ? NoCard : Trick[0];
    return rules::Contains(rules::LegalTrickCards(rules::HandSet(human.Cards), led),
                           human.Cards[slot]);
}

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
    return (Leader + rules::TrickWinnerPosition(Trick)) % SeatCount;
}

int MavoTable::TrickValue() const {
    return rules::IsTrickContract(CurrentGame) ? rules::TrickPoints(CurrentGame, Trick) : 0;
}

bool MavoTable::ContractOver() const {
    if (CurrentGame == MavoLayout)
        return SeatsWithCards() == 0;
    if (!rules::IsTrickContract(CurrentGame))
        return true;
    rules::CardSet held = 0;
    for (const TCards& seat : Seats)
        held |= rules::HandSet(seat.Cards);
    return rules::TrickContractOver(CurrentGame, held, rules::HandSet(Seats[HumanSeat].Cards));
}

} // namespace mavo
