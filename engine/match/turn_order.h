#pragma once

#include "engine/cards.h"
#include "engine/match/match_event.h"

#include <cstdint>
#include <vector>

namespace mavo {

// What one turn of play led to. A trick contract always answers TrickCard; the layout
// contract answers one of the others, and only AceLaid (another turn) changes whose turn
// comes next.
enum class PlayResult : int {
    NoCards = -1,     // nothing to play; for a computer seat also: skipped
    TrickCard = 0,    // a card put into the trick
    LaidOrPassed = 1, // an ordinary card laid, or a pass
    AceLaid = 3,      // an ace laid with cards left: another turn
    SevenLaid = 4,    // the next seat holding cards may lose its turn
    Finished = 5,     // the seat laid its last card
};

using MatchEvents = std::vector<MatchEvent>;

// How a computer seat's turn begins: it picks a card, or it holds none (and leaves any
// skip for the next seat), is skipped, or passes.
enum class TurnStart : std::uint8_t { PicksCard, NoCards, Skipped, Passed };

// The turn order of the game, written once for every table that plays it: the match
// itself, and the copies of a contract that a searching player plays out.
//
// A contract goes round in circuits from its leader. The computer seats from the leader up
// to seat 3 play, then the human's turn comes (skipped after a seven, passed when nothing
// can be laid), then the seats after the human. A completed trick goes to its winner, who
// leads the next; in the layout contract every circuit starts from the chooser. A
// computer seat that lays an ace with cards left lays again at once; the human who does
// plays again at the head of a new circuit. A seat with an empty hand neither plays nor
// uses up a skip.
//
// Table (derived from this class) provides the table it is played on:
//   Leader, Chooser, SkipNext                 the fields of that name
//   InLayoutContract(), HoldsCards(seat), CanLayAny(seat), HumanCannotLay()
//   TrickWinner(), ScoreTrick(winner, events), ClearTrick(), ContractOver()
//   PlayCard(seat, action, position, events)  plays a move, answers a PlayResult
//   EndContract(events)                       scores a contract that is over
//   Note(events, kind, seat, flag)            a turn begins, a seat is skipped or passes
//   StopsToShow                               the match stops after each thing worth
//                                             showing; a search goes straight on
//   PlaysWholeMatch                           after a contract the next is dealt:
//                                             DealNextContract(events), MatchOver(),
//                                             EndMatch(events)
// The seat (or play position) `steps` on from `from`, round the table.
constexpr int SeatAt(int from, int steps) {
    static_assert((SeatCount & (SeatCount - 1)) == 0, "seats go round by masking");
    return (from + steps) & (SeatCount - 1);
}

template <class Table> class TurnOrder {
public:
    // The seat whose card is wanted now, or -1 (a stop, a contract choice, or nothing).
    int SeatToPlay() const {
        if (Stopped())
            return -1;
        if (step_ == Step::HumanCard)
            return HumanSeat;
        if (step_ == Step::ComputerCard)
            return SeatAt(self().Leader, cursor_);
        return -1;
    }

protected:
    // Where the turn order stands.
    enum class Step : std::uint8_t {
        Idle,            // no match under way
        OpeningContract, // rest: the human chooses the opening contract
        HumanCard,       // rest: the human plays
        ComputerCard,    // rest: a computer seat plays
        NextContract,    // rest: the chooser of the next contract chooses
        Over,            // rest: the match (or the contract played out) is over
        Circuit,         // the seats after the human in this circuit
        Turns,           // computer turns at positions cursor_..end_-1
        CircuitEnd,      // the circuit is complete
        ClearTrick,      // the shown trick leaves the table
        ContractCheck,   // is the contract over?
        BeginNext,       // the next deal and chooser
        EndMatch,
        LeadIn,    // the seats from the leader up to seat 3
        TurnCheck, // the human's turn comes: skipped, passes, or plays
    };

    Table& self() { return static_cast<Table&>(*this); }
    const Table& self() const { return static_cast<const Table&>(*this); }

    // Stops after something worth showing (where the table stops at all); Advance then
    // goes on at `next`.
    void StopThenGoTo(Step next) {
        step_ = next;
        Stop();
    }
    void Stop() {
        if constexpr (Table::StopsToShow)
            stopped_ = true;
    }
    // Whether the turn order rests after something worth showing; never for a table that
    // does not stop to show.
    bool Stopped() const {
        if constexpr (Table::StopsToShow)
            return stopped_;
        return false;
    }

    // The contract just chosen starts with the leader's circuit.
    void BeginContract(MatchEvents* events) {
        step_ = Step::LeadIn;
        stopped_ = false;
        Run(events);
    }

    // Whatever the table holds, the next card is the seat's, at its place in the circuit
    // from the leader.
    void AwaitCard(int seat) {
        stopped_ = false;
        again_ = false;
        if (seat == HumanSeat) {
            step_ = Step::HumanCard;
            return;
        }
        const int leader = self().Leader;
        cursor_ = SeatAt(seat, -leader);
        if (leader != HumanSeat && seat >= leader) {
            end_ = SeatCount - leader;
            afterTurns_ = Step::TurnCheck;
        } else {
            end_ = SeatCount;
            afterTurns_ = Step::CircuitEnd;
        }
        step_ = Step::ComputerCard;
    }

    // The seat to play plays the move (which the rules allow), and the turn order carries
    // on to the next decision or stop.
    void PlayMove(int action, MatchEvents* events) {
        Table& table = self();
        if (step_ == Step::HumanCard) {
            const int position = SeatAt(-table.Leader, 0);
            AfterHumanCard(table.PlayCard(HumanSeat, action, position, events), events);
        } else {
            const int seat = SeatAt(table.Leader, cursor_);
            const PlayResult result = table.PlayCard(seat, action, cursor_, events);
            step_ = Step::Turns;
            if (result == PlayResult::AceLaid) {
                again_ = true;
            } else {
                again_ = false;
                ++cursor_;
            }
            Stop(); // the card is shown before anything else happens
            // The next computer turn of the circuit, straight away where nothing is shown.
            if (!Stopped()) {
                RunTurns(events);
                if (step_ == Step::ComputerCard)
                    return;
            }
        }
        Run(events);
    }

    // The human's turn counts as done without a card: the seats after it play on.
    void SkipHumanCard(MatchEvents* events) {
        step_ = Step::Circuit;
        Run(events);
    }

    // Carries the turn order on from step_ to the next decision or stop.
    void Run(MatchEvents* events) {
        Table& table = self();
        while (!Stopped()) {
            switch (step_) {
            case Step::Circuit:
                cursor_ = SeatAt(-table.Leader, 0) + 1;
                end_ = SeatCount;
                again_ = false;
                afterTurns_ = Step::CircuitEnd;
                step_ = Step::Turns;
                break;
            case Step::Turns:
                RunTurns(events);
                if (step_ == Step::ComputerCard)
                    return; // a computer seat picks its card
                break;
            case Step::CircuitEnd:
                table.Leader = table.TrickWinner();
                if (table.InLayoutContract()) {
                    step_ = Step::ContractCheck;
                    break;
                }
                table.ScoreTrick(table.Leader, events);
                StopThenGoTo(Step::ClearTrick);
                break;
            case Step::ClearTrick:
                table.ClearTrick();
                step_ = Step::ContractCheck;
                break;
            case Step::ContractCheck:
                if (!table.ContractOver()) {
                    step_ = Step::LeadIn;
                    break;
                }
                table.EndContract(events);
                if constexpr (Table::PlaysWholeMatch)
                    StopThenGoTo(table.MatchOver() ? Step::EndMatch : Step::BeginNext);
                else
                    step_ = Step::Over;
                break;
            case Step::BeginNext:
                if constexpr (Table::PlaysWholeMatch) {
                    table.DealNextContract(events);
                    step_ = Step::NextContract;
                }
                return;
            case Step::EndMatch:
                if constexpr (Table::PlaysWholeMatch)
                    table.EndMatch(events);
                step_ = Step::Over;
                return;
            case Step::LeadIn:
                if (table.Leader == HumanSeat) {
                    step_ = Step::TurnCheck;
                    break;
                }
                cursor_ = 0;
                end_ = SeatCount - table.Leader;
                again_ = false;
                afterTurns_ = Step::TurnCheck;
                step_ = Step::Turns;
                break;
            case Step::TurnCheck:
                if (!HumanTurnGoesBy(events)) {
                    step_ = Step::HumanCard;
                    return;
                }
                step_ = Step::Circuit;
                break;
            default:
                return; // a rest: a decision, or nothing at all
            }
        }
    }

    // How a computer seat's turn begins (the seat's card, if it picks one, is the
    // caller's to play).
    TurnStart BeginComputerTurn(int seat, MatchEvents* events) {
        Table& table = self();
        if (!table.HoldsCards(seat))
            return TurnStart::NoCards; // an empty hand neither plays nor uses up a skip
        if (!table.InLayoutContract())
            return TurnStart::PicksCard; // a trick always has a card the rules allow
        if (table.SkipNext) {
            table.SkipNext = false;
            table.Note(events, MatchEvent::Kind::Skipped, seat, true);
            return TurnStart::Skipped;
        }
        // When something can be laid, which card is the seat's player's choice.
        if (table.CanLayAny(seat))
            return TurnStart::PicksCard;
        table.Note(events, MatchEvent::Kind::Passed, seat, true);
        return TurnStart::Passed;
    }

    Step step_ = Step::Idle;
    bool stopped_ = false;
    // The computer turns under way: play positions cursor_..end_-1 from the leader, then
    // afterTurns_; again_: the seat at cursor_ plays once more (an ace).
    int cursor_ = 0;
    int end_ = 0;
    bool again_ = false;
    Step afterTurns_ = Step::CircuitEnd;

private:
    // The human's turn cannot wait for a card when it holds nothing to play: it is
    // skipped (a seven) or must pass, and the seats after it play on at once. True when
    // the turn goes by.
    bool HumanTurnGoesBy(MatchEvents* events) {
        Table& table = self();
        const bool holdsCards = table.HoldsCards(HumanSeat);
        if (table.SkipNext) {
            if (holdsCards) {
                table.SkipNext = false;
                table.Note(events, MatchEvent::Kind::Skipped, HumanSeat, true);
                Stop();
            }
            return true;
        }
        if (table.HumanCannotLay()) {
            if (holdsCards) {
                table.Note(events, MatchEvent::Kind::Passed, HumanSeat, true);
                Stop();
            }
            return true;
        }
        return false;
    }

    void AfterHumanCard(PlayResult result, MatchEvents* events) {
        Table& table = self();
        // The card (and a finish) is shown before anything else happens.
        Stop();
        step_ = Step::Circuit;
        if (result != PlayResult::AceLaid || !table.HoldsCards(HumanSeat))
            return;
        // The ace's extra turn: the human plays again, in a circuit led by the human,
        // unless nothing can be laid.
        if (table.HumanCannotLay()) {
            table.Note(events, MatchEvent::Kind::Passed, HumanSeat, table.Leader == HumanSeat);
            return;
        }
        table.Leader = HumanSeat;
        step_ = Step::HumanCard;
    }

    // A computer seat's turn: it plays again for as long as it earns an extra turn.
    void RunTurns(MatchEvents* events) {
        Table& table = self();
        while (!Stopped()) {
            if (cursor_ >= end_) {
                step_ = afterTurns_;
                return;
            }
            const int seat = SeatAt(table.Leader, cursor_);
            if (!again_)
                table.Note(events, MatchEvent::Kind::TurnBegins, seat, false);
            const TurnStart start = BeginComputerTurn(seat, events);
            if (start == TurnStart::PicksCard) {
                step_ = Step::ComputerCard;
                return;
            }
            again_ = false;
            ++cursor_;
            // A pass or a skip is shown before the next turn.
            if (start == TurnStart::Skipped || start == TurnStart::Passed)
                Stop();
        }
    }
};

} // namespace mavo
