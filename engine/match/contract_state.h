#pragma once

#include "engine/cards.h"
#include "engine/match/turn_order.h"
#include "engine/rules/card_set.h"
#include "engine/rules/layout_rules.h"
#include "engine/rules/trick_rules.h"

#include <array>

namespace mavo {

// One contract of the match from some point on, with every hand known and held as card
// sets: the copy of the table that a searching player plays out many times over. It goes
// by the match's own turn order, shows nothing, and stops only where a seat decides.
// A move is a card. Finishing bonuses are paid to the seats as their hands empty.
class ContractState : public TurnOrder<ContractState> {
public:
    int Contract = NoContract;
    std::array<rules::CardSet, SeatCount> Hands{};
    std::array<int, SeatCount> Trick{NoCard, NoCard, NoCard, NoCard}; // by play position
    int Played = 0;                                                   // cards in the trick
    rules::CardSet Laid = 0;
    int Leader = 0;
    int Chooser = 0;
    bool SkipNext = false;
    int FinishedSeats = 0; // layout: seats that have emptied their hands
    std::array<int, SeatCount> Points{};

    // The contract from its first card: the chooser leads.
    void Start() {
        Leader = Chooser;
        BeginContract(nullptr);
    }
    // The table as it stands: the seat's card is wanted next.
    void AwaitCard(int seat) { TurnOrder::AwaitCard(seat); }
    // The seat whose card is wanted, or -1 once the contract is over.
    int ToPlay() const { return SeatToPlay(); }
    bool Over() const { return step_ == Step::Over; }
    // The seat to play plays the card (one of Legal()).
    void Play(int card) { PlayMove(card, nullptr); }

    bool InLayoutContract() const { return Contract == MavoLayout; }
    int LedSuit() const { return SuitOf(Trick[0]); }
    // The cards the seat to play may play now.
    rules::CardSet Legal() const;
    // The play position of the card that wins the trick so far.
    int CurrentWinnerPosition() const { return rules::TrickWinnerPosition(Trick, Played); }

private:
    friend class TurnOrder<ContractState>;

    // --- What the turn order asks of the table ---
    static constexpr bool StopsToShow = false;
    static constexpr bool PlaysWholeMatch = false;
    bool HoldsCards(int seat) const { return Hands[seat] != 0; }
    bool CanLayAny(int seat) const { return rules::LayableCards(Hands[seat], Laid) != 0; }
    bool HumanCannotLay() const { return InLayoutContract() && !CanLayAny(HumanSeat); }
    int TrickWinner() const {
        return InLayoutContract() ? Chooser : SeatAt(Leader, rules::TrickWinnerPosition(Trick));
    }
    void ScoreTrick(int winner, MatchEvents*) {
        Points[winner] += rules::TrickPoints(Contract, Trick);
    }
    void ClearTrick() {
        Trick = {NoCard, NoCard, NoCard, NoCard};
        Played = 0;
    }
    bool ContractOver() const {
        const rules::CardSet held = Hands[0] | Hands[1] | Hands[2] | Hands[3];
        if (InLayoutContract())
            return held == 0;
        return rules::TrickContractOver(Contract, held, Hands[HumanSeat]);
    }
    PlayResult PlayCard(int seat, int card, int position, MatchEvents*) {
        if (InLayoutContract())
            return LayCard(seat, card);
        Hands[seat] &= ~rules::Bit(card);
        Trick[position] = card;
        Played = position + 1;
        return PlayResult::TrickCard;
    }
    PlayResult LayCard(int seat, int card);
    void EndContract(MatchEvents*) {}
    void Note(MatchEvents*, MatchEvent::Kind, int, bool) const {}
};

} // namespace mavo
