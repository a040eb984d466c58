#pragma once

#include "engine/cards.h"
#include "engine/match/match_event.h"
#include "engine/match/turn_order.h"
#include "engine/played_card.h"
#include "engine/random_source.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace mavo {

// The four hands of one deal, seat by seat, each in slot order.
using DealtHands = std::array<std::array<int, HandSize>, SeatCount>;

// Who has to decide now, and what. A match never waits by itself: it stops where a seat
// decides, and after each thing that is worth showing before the table changes again
// (a card played, a pass, a skip, a finish, a won trick, a finished contract), so that whoever
// shows it sees the table exactly as it was then. Continue then carries it on.
struct Decision {
    enum class Kind : std::uint8_t {
        Nothing,  // no match under way, or the match is over
        Contract, // seat chooses the next contract
        Card,     // seat plays a card (a hand slot)
        Continue, // nothing to decide: Advance goes on
    };
    Kind kind = Kind::Nothing;
    int seat = -1;
};

// A match of 32 contracts as a value: the four seats, the contract under way and the
// turn order of the game, which stops wherever a seat must decide. It draws nothing,
// says nothing and never waits; applying a move returns what happened as events, and
// the caller runs the loop (asks the seat whose turn it is, shows the events, paces the
// game). A copy is a match of its own, except that it draws its deals from the same
// random source.
class Match : public TurnOrder<Match> {
public:
    explicit Match(RandomSource& random);

    // --- Table state ---
    std::array<TCards, SeatCount> Seats;
    std::array<std::array<bool, ContractCount>, SeatCount> PlayedGames{}; // [chooser][contract]
    std::array<int, SeatCount> Trick{NoCard, NoCard, NoCard, NoCard};     // by play position
    std::array<bool, DeckSize> Laid{};                                    // layout contract
    int Leader = 0;
    int Chooser = 0;
    int CurrentGame = NoContract;
    int GamesPlayed = 0;
    // The match's opening contract is still to be chosen.
    bool ChoosePending = false;
    bool SkipNext = false;
    // The layout contract: the seats' names in the order they emptied their hands.
    std::vector<std::string> FinishOrder;

    // --- Queries ---
    static bool HasCard(int card, const TCards& seat);
    static int CardCount(const TCards& seat);
    // Whether the seat holds a card of the suit (empty slots hold none).
    static bool HasSuit(const TCards& seat, int suit);
    int SeatsWithCards() const;
    bool CanLay(const TCards& seat, int slot) const;
    bool HumanCannotLay() const;
    static std::string GameName(int contract);
    bool MatchOver() const { return GamesPlayed == ContractsPerMatch; }
    // The layout contract's branches of the play apply: the layout contract itself, and
    // the table before the first contract, when the hand is shown as in the layout game.
    bool InLayoutContract() const { return CurrentGame < MavoLayout + 1; }
    int TrickWinner() const;
    int TrickValue() const;
    bool ContractOver() const;
    // Whether the human may play the card in this hand slot now.
    bool IsLegalSlot(int slot) const;
    // Whether the slot holds a card that the rules refuse now. A slot without a card, or
    // NoSlot, is neither legal nor illegal.
    bool IsIllegalSlot(int slot) const;
    // Every card played or laid in the contract under way, in order.
    std::span<const PlayedCard> PlayedThisContract() const {
        return {played_.data(), static_cast<std::size_t>(playedCount_)};
    }
    RandomSource& Random() const { return *random_; }

    // --- Resets and the deal ---
    void ResetHands();
    void Deal(MatchEvents* events = nullptr);
    // The next deals give these hands, in order, instead of drawing them (a stored match
    // played again); once they are used up the deals draw again. Clearing drops the rest.
    void GiveDeals(std::vector<DealtHands> deals);
    void ClearGivenDeals() { GiveDeals({}); }
    std::size_t GivenDealsLeft() const { return givenDeals_.size() - nextGivenDeal_; }
    void ClearTrick();
    void ResetMatch();
    // Draws a random contract among the row's unchosen ones, marks it in the row and
    // returns it; NoContract for a full row.
    int PickUnplayedGame(std::array<bool, ContractCount>& row);
    // The same draw without the mark, drawing again until an open contract comes up.
    static int DrawUnplayedGame(RandomSource& random, const std::array<bool, ContractCount>& row);

    // --- The match as a game: who decides, what may be chosen, applying it ---
    // Starts a match: flags, hands and scores reset, a deal, and the human seat to choose
    // the opening contract.
    void NewMatch(MatchEvents* events = nullptr);
    Decision NextDecision() const;
    // The moves open to the deciding seat as bits: bit i for hand slot i (a card) or
    // contract i (a contract). None while nothing is to be decided.
    unsigned LegalActions() const;
    bool IsLegalAction(int action) const {
        return action >= 0 && action < 32 && ((LegalActions() >> action) & 1u);
    }
    // Applies the deciding seat's move and carries the match on to the next decision or
    // stop. A move that is not legal changes nothing and answers false.
    bool ApplyAction(int action, MatchEvents* events = nullptr);
    // Goes on after a stop (Decision::Kind::Continue).
    void Advance(MatchEvents* events = nullptr);
    // The human's turn counts as done without a card (a continuation of the turn order):
    // the seats after the human play on. Only while the human is to play a card.
    void PassHumanTurn(MatchEvents* events = nullptr);
    // Whatever the table holds (set up by hand, say), the next move is the human's card.
    void AwaitHumanCard();

    // --- The moves themselves, for whoever steps a single turn ---
    // The human plays the slot at the play position (trick contracts) or lays it.
    PlayResult HumanPlay(int slot, int position, MatchEvents* events = nullptr);
    // How a computer seat's turn begins: it picks a card, or it holds none (and leaves any
    // skip for the next seat), is skipped, or passes.
    using TurnStart = mavo::TurnStart;
    TurnStart BeginComputerTurn(int seat, MatchEvents* events = nullptr) {
        return TurnOrder::BeginComputerTurn(seat, events);
    }
    // A computer seat plays its chosen slot.
    PlayResult ComputerPlaySlot(int seat, int slot, int position, MatchEvents* events = nullptr);

protected:
    // ApplyAction for a move its caller has checked against the rules already.
    void ApplyLegalAction(int action, MatchEvents* events);

private:
    friend class TurnOrder<Match>;
    // Plays the moves of its seats' players, which it has checked against the rules.
    friend class SilentRunner;

    // --- What the turn order asks of the table ---
    static constexpr bool StopsToShow = true;
    static constexpr bool PlaysWholeMatch = true;
    bool HoldsCards(int seat) const { return CardCount(Seats[seat]) > 0; }
    bool CanLayAny(int seat) const;
    void ScoreTrick(int winner, MatchEvents* events);
    PlayResult PlayCard(int seat, int slot, int position, MatchEvents* events) {
        return seat == HumanSeat ? HumanPlay(slot, position, events)
                                 : ComputerPlaySlot(seat, slot, position, events);
    }
    void Note(MatchEvents* events, MatchEvent::Kind kind, int seat, bool flag) const {
        Emit(events, {.kind = kind, .seat = static_cast<std::int8_t>(seat), .flag = flag});
    }
    void DealNextContract(MatchEvents* events);
    void EndMatch(MatchEvents* events);

    void Emit(MatchEvents* events, MatchEvent event) const {
        if (events != nullptr)
            events->push_back(event);
    }
    void ChooseContract(int contract, MatchEvents* events);
    void EndContract(MatchEvents* events);
    void AwardFinishingBonuses();
    void TakeTrickCard(int seat, int slot, int position, MatchEvents* events);
    PlayResult LayCard(int seat, int slot, MatchEvents* events);
    void FinishHand(int seat, MatchEvents* events);
    unsigned LegalSlots(int seat) const;
    // Whether the rules let the human play this card of its hand now.
    bool HumanMayPlay(int card) const;
    void RecordPlayed(int seat, int card);

    RandomSource* random_;
    std::vector<DealtHands> givenDeals_;
    std::size_t nextGivenDeal_ = 0;
    std::array<PlayedCard, DeckSize> played_{};
    int playedCount_ = 0;

    std::array<std::int32_t, SeatCount> contractStart_{};
};

} // namespace mavo
