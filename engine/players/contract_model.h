#pragma once

#include "engine/cards.h"
#include "engine/rules/card_set.h"
#include "engine/rules/contracts.h"
#include "engine/rules/layout_rules.h"

#include <array>

namespace mavo::players {

// The players reason in the rules' card sets throughout.
using namespace mavo::rules;

// A trick contract's rules row in the form a rollout reads fastest.
struct ContractScoring {
    int contract = NoContract;
    int perTrick = 0;
    std::array<int, DeckSize> cardPoints{};
    // The cards the contract scores; a contract that ends early ends once they are gone.
    CardSet scoringCards = 0;
};

const ContractScoring& ScoringOf(int contract);

// One trick contract from some point on, with every hand known: the model a rollout
// plays. Follows the table's rules (follow suit, highest card of the led suit wins, the
// winner leads, early end once the scoring cards are gone).
struct TrickGame {
    const ContractScoring* scoring = nullptr;
    std::array<CardSet, SeatCount> hands{};
    std::array<int, SeatCount> trick{NoCard, NoCard, NoCard, NoCard}; // by play position
    int leader = 0;
    int played = 0; // cards in the current trick
    std::array<int, SeatCount> points{};
    bool over = false;

    int ToPlay() const { return (leader + played) & 3; }
    int LedSuit() const { return SuitOf(trick[0]); }
    // The cards the seat to play may play now.
    CardSet Legal() const;
    // The seat to play plays the card; a full trick is settled at once.
    void Play(int card);
    // The seat that the cards played so far in the trick would make its winner.
    int CurrentWinnerPosition() const;

private:
    void SettleTrick();
};

// The layout contract from some point on, with every hand known, turn by turn as the
// turn driver runs it: circuits from the chooser, passes, the seven's skip, the ace's
// extra turn (for the human seat a fresh circuit from seat 0, as the driver does it),
// bonuses of 400, 200 and 100 for the first three seats to empty their hands.
struct LayoutGame {
    std::array<CardSet, SeatCount> hands{};
    CardSet laid = 0;
    int chooser = 0;
    int circuitStart = 0;
    int step = 0; // the turn within the circuit: seat (circuitStart + step) mod 4
    bool skipNext = false;
    int finished = 0;
    std::array<int, SeatCount> points{};

    int ToMove() const { return (circuitStart + step) & 3; }
    bool Over() const { return (hands[0] | hands[1] | hands[2] | hands[3]) == 0; }
    CardSet Layable(int seat) const { return LayableCards(hands[seat], laid); }
    // Lays the card for the seat; true when an ace earned it another turn.
    bool Lay(int seat, int card);
    // On to the next turn; a finished circuit is followed by one from the chooser.
    void Advance();
    // The human seat's extra turn: it plays again at once, at the head of a new circuit.
    void HumanPlaysAgain() {
        circuitStart = HumanSeat;
        step = 0;
    }
};

// Plays the trick contract to its end, every card the choice of choose(game).
template <typename Choose> void PlayTricksToEnd(TrickGame& game, Choose choose) {
    while (!game.over)
        game.Play(choose(game));
}

// The rest of a layout turn after a lay that earned another: a computer seat lays on at
// once, the human seat plays again at the head of a new circuit. Each card is the choice
// of choose(game, seat, layable).
template <typename Choose>
void FinishLayoutTurn(LayoutGame& game, int seat, bool again, Choose choose) {
    while (again) {
        const CardSet layable = game.Layable(seat);
        if (layable == 0)
            break;
        if (seat == HumanSeat) {
            game.HumanPlaysAgain();
            return;
        }
        again = game.Lay(seat, choose(game, seat, layable));
    }
    game.Advance();
}

// Plays the layout contract to its end, turn by turn from the seat to move.
template <typename Choose> void PlayLayoutToEnd(LayoutGame& game, Choose choose) {
    // Far more turns than any layout contract takes: a guard against a broken position.
    constexpr int MaxTurns = 2000;
    for (int turn = 0; turn < MaxTurns && !game.Over(); ++turn) {
        const int seat = game.ToMove();
        if (game.hands[seat] == 0) {
            game.Advance(); // an empty hand neither plays nor uses up a skip
            continue;
        }
        if (game.skipNext) {
            game.skipNext = false;
            game.Advance();
            continue;
        }
        const CardSet layable = game.Layable(seat);
        if (layable == 0) {
            game.Advance(); // a pass
            continue;
        }
        FinishLayoutTurn(game, seat, game.Lay(seat, choose(game, seat, layable)), choose);
    }
}

} // namespace mavo::players
