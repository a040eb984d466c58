/*
 * Follows a simulated match through its events and compares the live table with a model built from
 * those events alone. Each handler counts its event, checks what is particular to it, updates the
 * model (phase, cards played and settled, choices, expected scores) and then calls CheckTable for
 * the general rules. The model has to be updated before that call, or a correct table would look
 * wrong. Watch must have supplied the table before the first event. Failures do not stop the run;
 * the first one is kept as text for the test to read.
 */
#include "invariant_checker.h"

#include "engine/rules/contracts.h"
#include "engine/rules/layout_rules.h"
#include "engine/rules/trick_rules.h"

#include <algorithm>
#include <numeric>

namespace mavo::testing {

namespace {

// What a match hands out in all: every seat chooses every contract once.
constexpr std::int64_t MatchTotal = [] {
    std::int64_t total = 0;
    for (int contract = 0; contract < ContractCount; ++contract)
        total += SeatCount * rules::ContractTotal(contract);
    return total;
}();

// The 64-bit start value makes accumulate add in 64 bits, whatever type the scores have.
std::int64_t Sum(const sim::Scores& scores) {
    return std::accumulate(scores.begin(), scores.end(), std::int64_t{0});
}

} // namespace

// Runs first in each handler so that a fault names the right event. The count goes on across
// matches, and only the pointer to the name is kept, so callers pass string literals.
void InvariantChecker::Event(const char* name) {
    ++events_;
    event_ = name;
}

// Records the fault and returns normally. Callers that go on to use a checked value as an index
// must therefore test it again themselves.
void InvariantChecker::Expect(bool condition, const char* what) {
    if (!condition)
        Fail(what);
}

// Later faults are often consequences of the first, so they are dropped. The text reads like
// "match 0, event 12 (play): a card was played twice".
void InvariantChecker::Fail(const std::string& what) {
    if (fault_.empty())
        fault_ = "match " + std::to_string(match_) + ", event " + std::to_string(events_) + " (" +
                 event_ + "): " + what;
}

sim::Scores InvariantChecker::TableScores() const {
    sim::Scores scores{};
    for (int seat = 0; seat < SeatCount; ++seat)
        scores[seat] = table_->Seats[seat].Score;
    return scores;
}

void InvariantChecker::NewCommand(int match) {
    Event("new");
    // match_ starts at -1, so the first match has to be number 0.
    Expect(match == match_ + 1, "matches are not counted from 0 one by one");
    match_ = match;
    // Before the first deal there is no table to check yet.
    if (phase_ != Phase::NothingDealt)
        phase_ = Phase::MatchStarting;
    CheckTable();
}

// Accepts a deal only if all 32 slots hold different cards from 0 to 31, which together make the
// full deck, and remembers who got each card for the later ownership checks.
void InvariantChecker::Dealt(const sim::Hands& hands) {
    Event("deal");
    Expect(!ContractInPlay(), "a deal in the middle of a contract");
    std::bitset<DeckSize> seen;
    for (int seat = 0; seat < SeatCount; ++seat) {
        for (int slot = 0; slot < HandSize; ++slot) {
            const int card = hands[seat][slot];
            Expect(card == table_->Seats[seat].Cards[slot],
                   "the deal event differs from the table");
            // The range tests come first because bitset::test throws on a position outside the
            // set.
            Expect(card >= 0 && card < DeckSize && !seen.test(card), "the deal is not 32 cards");
            if (card >= 0 && card < DeckSize) {
                seen.set(card);
                dealtTo_[card] = seat;
            }
        }
    }
    played_.reset();
    settled_.reset();
    if (phase_ == Phase::NothingDealt || phase_ == Phase::MatchStarting) {
        // The New command has cleared the last match's choices and scores.
        chosen_ = {};
        chosenThisMatch_ = 0;
        expectedScores_ = {};
    }
    // Set only after the test above, which needs the old phase to tell a match's first deal from a
    // later one.
    phase_ = Phase::BetweenContracts;
    CheckTable();
}

void InvariantChecker::Beeped() {
    Event("beep");
    CheckInsideDriverCall();
    CheckTable();
}

void InvariantChecker::ContractChosen(int seat, int contract) {
    Event("choose");
    CheckInsideDriverCall();
    Expect(seat == table_->Chooser, "the choose event names another seat than the Chooser");
    // Compared before the count goes up: after five choices the sixth belongs to seat 5 % 4 = 1.
    Expect(seat == chosenThisMatch_ % SeatCount, "the chooser did not move on by one seat");
    Expect(contract == table_->CurrentGame, "the chosen contract is not the current one");
    Expect(contract >= 0 && contract < ContractCount, "no contract was chosen");
    if (contract >= 0 && contract < ContractCount) {
        Expect(!chosen_[seat][contract], "a seat chose the same contract twice in a match");
        chosen_[seat][contract] = true;
    }
    ++chosenThisMatch_;
    phase_ = Phase::ContractInPlay;
    // ScoresShown subtracts this from the new sum to find what the contract handed out.
    sumAtContractStart_ = Sum(TableScores());
    CheckTable();
}

void InvariantChecker::Clicked(int x, int y) {
    Event("click");
    Expect(table_->AcceptClicks, "a press while the table takes none");
    Expect(ContractInPlay(), "a press between contracts");
    (void)x;
    (void)y;
    CheckTable();
}

// The event arrives when the table already shows the card as played, so the hand and the layout
// are rebuilt as they stood before it and the rules are asked whether the move was allowed.
void InvariantChecker::CardPlayed(int seat, int card) {
    Event("play");
    Expect(ContractInPlay(), "a card played outside a contract");
    Expect(card >= 0 && card < DeckSize, "a card number out of range");
    // Everything below uses the card as an index or a bit, so a bad number ends the handler here.
    if (card < 0 || card >= DeckSize)
        return;
    Expect(dealtTo_[card] == seat, "a seat played a card that was not dealt to it");
    Expect(!played_.test(card), "a card was played twice");
    played_.set(card);
    const TCards& hand = table_->Seats[seat];
    if (table_->CurrentGame == MavoLayout) {
        // The layout as it was before this card.
        const rules::CardSet laidBefore = rules::FlagSet(table_->Laid) & ~rules::Bit(card);
        Expect(rules::LayableCards(rules::Bit(card), laidBefore) != 0,
               "a card was laid that did not fit the layout");
    } else {
        // Distance from the leader around the table; adding SeatCount keeps it from going
        // negative. With leader 3 and seat 1 it is (1 - 3 + 4) % 4 = 2.
        const int position = (seat - table_->Leader + SeatCount) % SeatCount;
        Expect(table_->Trick[position] == card, "the card is not at its seat's trick position");
        // The leader is remembered because the table's Leader already names the winner when
        // TrickSettled runs.
        if (position == 0)
            trickLeader_ = seat;
        Expect(seat == (trickLeader_ + position) % SeatCount, "a seat played out of turn");
        // The hand as it was before this card.
        const rules::CardSet handBefore = rules::HandSet(hand.Cards) | rules::Bit(card);
        // The leader has no suit to follow, which NoCard tells LegalTrickCards.
        const int led = position == 0 ? NoCard : table_->Trick[0];
        Expect(rules::Contains(rules::LegalTrickCards(handBefore, led), card),
               "a seat did not follow suit");
        for (int later = position + 1; later < SeatCount; ++later)
            Expect(table_->Trick[later] == NoCard, "a later trick position is already filled");
    }
    CheckTable();
}

void InvariantChecker::TrickSettled(int winner, int value) {
    Event("trick");
    CheckInsideDriverCall();
    Expect(ContractInPlay(), "a trick settled outside a contract");
    Expect(table_->CurrentGame > MavoLayout, "a trick settled in the layout contract");
    for (int position = 0; position < SeatCount; ++position) {
        const int card = table_->Trick[position];
        Expect(card >= 0 && played_.test(card) && !settled_.test(card),
               "a settled trick holds a card that was not played into it");
        if (card >= 0)
            settled_.set(card);
    }
    // The winner is worked out again from the cards. A best position of 3 in a trick led by seat 2
    // gives (2 + 3) % 4 = seat 1.
    const int bestPosition = rules::TrickWinnerPosition(table_->Trick);
    Expect(winner == (trickLeader_ + bestPosition) % SeatCount, "the wrong seat won the trick");
    Expect(winner == table_->Leader, "the trick's winner does not lead next");
    // The model's score grows by the reported value, and CheckTable then demands the same of the
    // seat's real score.
    if (winner >= 0 && winner < SeatCount)
        expectedScores_[winner] += value;
    // Paused accepts this phase only and leaves it again, so a second pause for the same trick is
    // a fault.
    phase_ = Phase::TrickShown;
    CheckTable();
}

void InvariantChecker::Paused(int milliseconds) {
    Event("pause");
    Expect(phase_ == Phase::TrickShown, "a pause that does not follow a trick");
    Expect(milliseconds == MavoTable::DefaultTrickPauseMs, "the trick pause is not 3000 ms");
    phase_ = Phase::ContractInPlay;
    CheckTable();
}

void InvariantChecker::TableErased() {
    Event("erase");
    CheckTable();
}

void InvariantChecker::MessageShown(MessageKind kind, const std::string& text) {
    Event("msg");
    CheckInsideDriverCall();
    // Other texts get only the general checks.
    if (text == "Game Over !!!") {
        Expect(kind == MessageKind::Confirmation, "\"Game Over !!!\" is not a confirmation");
        Expect(table_->MatchOver(), "\"Game Over !!!\" before the 32nd contract");
    }
    CheckTable();
}

void InvariantChecker::ScoresShown(const sim::Scores& scores) {
    Event("score");
    CheckInsideDriverCall();
    Expect(ContractInPlay(), "a score dialog without a contract");
    phase_ = Phase::BetweenContracts;
    const sim::Scores now = TableScores();
    Expect(scores == now, "the score dialog shows other scores than the seats hold");
    // The table has already counted the contract that is ending, so both numbers include it.
    Expect(table_->GamesPlayed == chosenThisMatch_, "GamesPlayed does not count the contracts");
    const int contract = table_->CurrentGame;
    if (contract == MavoLayout) {
        // Every card has been laid and the layout cleared: all of them are gone now.
        Expect(played_.all(), "the layout contract ended before every card was laid");
        for (int seat = 0; seat < SeatCount; ++seat)
            Expect(now[seat] >= expectedScores_[seat], "a finishing bonus took points away");
        // Marking every card as settled lets CheckCardPlaces accept an empty layout.
        settled_.set();
        // Layout bonuses are not predicted seat by seat. The new scores are adopted once none has
        // dropped, and the contract's fixed sum below still limits them.
        expectedScores_ = now;
    }
    const std::int64_t handedOut = Sum(now) - sumAtContractStart_;
    if (rules::IsContract(contract) && handedOut != rules::ContractTotal(contract))
        Fail("contract " + std::to_string(contract) + " handed out " + std::to_string(handedOut));
    // A finished match must also reach the total over all seats and contracts, with every box in
    // the choice table ticked.
    if (table_->MatchOver()) {
        if (Sum(now) != MatchTotal)
            Fail("a finished match's scores add up to " + std::to_string(Sum(now)) + ", not -2000");
        for (const auto& row : chosen_)
            for (bool chosen : row)
                Expect(chosen, "a seat did not choose every contract in the match");
    }
    CheckTable();
}

void InvariantChecker::TopListShown(const std::vector<sim::TopEntry>& entries) {
    Event("top");
    CheckInsideDriverCall();
    Expect(table_->MatchOver(), "the top list before the match has ended");
    ++matchesFinished_;
    // A fresh records file holds the default record and gains one per finished match.
    const std::size_t rows = std::min<std::size_t>(10, 1 + matchesFinished_);
    if (entries.size() != rows)
        Fail("the top list has " + std::to_string(entries.size()) + " rows, not " +
             std::to_string(rows));
    // Starts at the second row, so each has one above it; equal scores are in order.
    for (std::size_t row = 1; row < entries.size(); ++row)
        Expect(entries[row - 1].score >= entries[row].score, "the top list is not in order");
    CheckTable();
}

void InvariantChecker::CheckInsideDriverCall() {
    Expect(!table_->AcceptClicks, "the table takes presses while a box or dialog is open");
}

// Does nothing once a fault is known, since only the first is kept, or before the first deal, when
// the model is empty.
void InvariantChecker::CheckTable() {
    if (!fault_.empty() || phase_ == Phase::NothingDealt)
        return;
    // Asked only during a contract, because GamesPlayed already counts the finished one when the
    // scores are shown.
    if (ContractInPlay())
        Expect(table_->Chooser == table_->GamesPlayed % SeatCount, "Chooser != GamesPlayed mod 4");
    Expect(table_->GamesPlayed >= 0 && table_->GamesPlayed <= ContractsPerMatch,
           "GamesPlayed out of range");
    // After a New command chosen_ keeps the last match's choices until the deal clears it, so the
    // comparison waits.
    if (phase_ != Phase::MatchStarting)
        Expect(table_->PlayedGames == chosen_, "PlayedGames differs from the choices made");
    Expect(TableScores() == expectedScores_, "a score changed outside a trick or a bonus");
    CheckCardPlaces();
}

// Counts where each card lies, then compares that with its history. A card dealt to seat 2 must be
// there exactly once until played; afterwards it must be in the trick or the layout, and once
// settled it may be gone.
void InvariantChecker::CheckCardPlaces() {
    std::array<int, DeckSize> inHand{};
    std::array<int, DeckSize> handSeat{};
    std::array<int, DeckSize> inTrick{};
    for (int seat = 0; seat < SeatCount; ++seat) {
        for (int card : table_->Seats[seat].Cards) {
            if (card == NoCard)
                continue;
            Expect(card >= 0 && card < DeckSize, "a hand holds a card number out of range");
            if (card < 0 || card >= DeckSize)
                return;
            ++inHand[card];
            handSeat[card] = seat;
        }
    }
    // Trick positions fill in order, so a card after an empty position means one was skipped or
    // removed.
    bool gap = false;
    for (int card : table_->Trick) {
        if (card == NoCard) {
            gap = true;
            continue;
        }
        Expect(!gap, "the trick has a gap before a played card");
        Expect(card >= 0 && card < DeckSize, "the trick holds a card number out of range");
        if (card < 0 || card >= DeckSize)
            return;
        ++inTrick[card];
    }
    for (int card = 0; card < DeckSize; ++card) {
        const int laid = table_->Laid[card] ? 1 : 0;
        const char* fault = nullptr;
        if (!played_.test(card)) {
            if (inHand[card] != 1 || handSeat[card] != dealtTo_[card] || inTrick[card] + laid != 0)
                fault = " is not (only) in the hand it was dealt to";
        } else if (inHand[card] != 0) {
            fault = " was played and is still in a hand";
        } else if (inTrick[card] + laid > 1) {
            fault = " is in the trick and in the layout";
        } else if (settled_.test(card) && laid != 0) {
            // A settled card may still lie in the trick, which stays visible during the pause, but
            // not in the layout.
            fault = " is gone and still in the layout";
        } else if (!settled_.test(card) && inTrick[card] + laid != 1) {
            fault = " was played and is nowhere on the table";
        }
        if (fault != nullptr)
            Fail("card " + std::to_string(card) + fault);
    }
}

} // namespace mavo::testing
