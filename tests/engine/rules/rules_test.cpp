// The rules on their own: card sets in, answers out, no table needed.
#include "engine/rules/contracts.h"
#include "engine/rules/layout_rules.h"
#include "engine/rules/trick_rules.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <initializer_list>
#include <numeric>
#include <random>
#include <vector>

namespace mavo::rules {
namespace {

// A card named twice counts once, and an empty list gives the empty set.
CardSet SetOf(std::initializer_list<int> cards) {
    CardSet set = 0;
    for (int card : cards)
        set |= Bit(card);
    return set;
}

// The totals stand in the order of the contract numbers, which index them. The layout's 700 is 400
// + 200 + 100 for the first three places, and Wist's 400 is 50 for each of eight tricks.
TEST(Rules, EachContractHandsOutItsFixedSum) {
    // The layout's three bonuses; eight tricks and every card of the deck otherwise.
    const std::array<int, ContractCount> totals{700, 400, -400, -800, -160, -200, 200, -240};
    for (int contract = 0; contract < ContractCount; ++contract)
        EXPECT_EQ(ContractTotal(contract), totals[contract]) << Contracts[contract].name;
}

TEST(Rules, TheContractsScoringCards) {
    EXPECT_EQ(ScoringCards(MavoLayout), 0u);
    EXPECT_EQ(ScoringCards(Wist), 0u);
    EXPECT_EQ(ScoringCards(Queens), QueenCards);
    EXPECT_EQ(ScoringCards(HeartKing), Bit(KingOfHearts));
    EXPECT_EQ(ScoringCards(Club10), Bit(TenOfClubs));
    EXPECT_EQ(ScoringCards(DiamondsGame), SuitCards(Diamonds));
    // The sets overlap in the queen of diamonds, so Total has 4 + 1 + 1 + 8 - 1 = 13 scoring
    // cards.
    EXPECT_EQ(ScoringCards(Total),
              QueenCards | Bit(KingOfHearts) | Bit(TenOfClubs) | SuitCards(Diamonds));
}

TEST(Rules, LegalTrickCardsFollowTheLedSuitWhenTheyCan) {
    const CardSet hand = SetOf({CardOf(Hearts, Seven), CardOf(Spades, Ace), CardOf(Spades, Nine)});
    EXPECT_EQ(LegalTrickCards(hand, NoCard), hand) << "the leader plays anything";
    EXPECT_EQ(LegalTrickCards(hand, CardOf(Spades, Ten)),
              SetOf({CardOf(Spades, Ace), CardOf(Spades, Nine)}));
    EXPECT_EQ(LegalTrickCards(hand, CardOf(Clubs, Ten)), hand) << "no club: any card";
    // An empty hand also has no card of the led suit, but "any card" of nothing must stay nothing.
    EXPECT_EQ(LegalTrickCards(0, CardOf(Clubs, Ten)), 0u);
}

TEST(Rules, LegalTrickSlotsAreTheSlotsOfTheLegalCards) {
    // Hands with empty slots anywhere (a hearts card among them, as an empty slot's number
    // would be read as hearts), every led card and the lead itself.
    const std::array<std::array<int, HandSize>, 4> hands{{
        {CardOf(Hearts, Seven), NoCard, CardOf(Spades, Ace), NoCard, CardOf(Spades, Nine), NoCard,
         NoCard, NoCard},
        {NoCard, NoCard, NoCard, NoCard, NoCard, NoCard, NoCard, NoCard},
        {CardOf(Clubs, Ace), CardOf(Clubs, Seven), CardOf(Diamonds, King), CardOf(Hearts, Ace),
         CardOf(Spades, Seven), CardOf(Diamonds, Ten), CardOf(Hearts, Ten), CardOf(Clubs, Nine)},
        {NoCard, CardOf(Diamonds, Queen), NoCard, NoCard, NoCard, NoCard, NoCard,
         CardOf(Diamonds, Eight)},
    }};
    for (const auto& hand : hands) {
        // The loop starts at NoCard, which is -1, so the lead is tried before cards 0 to 31. In
        // the first hand a led spade allows slots 2 and 4 (mask 20), while a led diamond allows
        // slots 0, 2 and 4 (mask 21) and still leaves out the empty ones.
        for (int led = NoCard; led < DeckSize; ++led)
            EXPECT_EQ(LegalTrickSlots(hand, led),
                      SlotsHolding(hand, LegalTrickCards(HandSet(hand), led)))
                << "led card " << led;
    }
}

// The hand's questions, which look at the slots several at a time, against the same
// questions asked slot by slot: every card (0 and 31, the ends of the set, among them) in
// every slot of an otherwise empty hand, and shuffled hands with empty slots anywhere.
TEST(Rules, TheHandsQuestionsAgreeWithASlotBySlotLook) {
    std::vector<std::array<int, HandSize>> hands;
    for (int card = 0; card < DeckSize; ++card) {
        for (int slot = 0; slot < HandSize; ++slot) {
            std::array<int, HandSize> hand{};
            hand.fill(NoCard);
            hand[static_cast<std::size_t>(slot)] = card;
            hands.push_back(hand);
        }
    }
    std::mt19937 shuffle(7);
    std::array<int, DeckSize> deck{};
    std::iota(deck.begin(), deck.end(), 0);
    // The expected answers are worked out from each hand below, so the test does not depend on the
    // order in which a library's shuffle leaves the deck.
    for (int round = 0; round < 200; ++round) {
        std::shuffle(deck.begin(), deck.end(), shuffle);
        std::array<int, HandSize> hand{};
        // The empty slots move with the round: 0, 3 and 6 in round 0, then 2 and 5, then 1, 4 and
        // 7. The other slots take different places of the deck, so no card appears twice in a
        // hand.
        for (int slot = 0; slot < HandSize; ++slot)
            hand[static_cast<std::size_t>(slot)] =
                (round + slot) % 3 == 0 ? NoCard : deck[static_cast<std::size_t>(slot)];
        hands.push_back(hand);
    }
    for (const auto& hand : hands) {
        CardSet cards = 0;
        unsigned held = 0;
        for (int slot = 0; slot < HandSize; ++slot) {
            const int card = hand[static_cast<std::size_t>(slot)];
            cards |= card >= 0 ? Bit(card) : 0;
            held |= card >= 0 ? 1u << slot : 0;
        }
        EXPECT_EQ(HandSet(hand), cards);
        EXPECT_EQ(HeldSlots(hand), held);
        // Suits -1 and 4 lie just outside the four real ones and must match no slot. The check for
        // card >= 0 matters for suit 0, since an empty slot would otherwise count as a heart.
        for (int suit = -1; suit <= 4; ++suit) {
            unsigned ofSuit = 0;
            for (int slot = 0; slot < HandSize; ++slot) {
                const int card = hand[static_cast<std::size_t>(slot)];
                ofSuit |= card >= 0 && SuitOf(card) == suit ? 1u << slot : 0;
            }
            EXPECT_EQ(SlotsOfSuit(hand, suit), ofSuit) << "suit " << suit;
        }
        // The hand's own cards must give exactly the held slots, and their complement none; an
        // empty slot belongs to no set, not even AllCards.
        for (const CardSet set : {0u, AllCards, cards, ~cards, QueenCards, Aces | Sevens}) {
            unsigned holding = 0;
            for (int slot = 0; slot < HandSize; ++slot) {
                const int card = hand[static_cast<std::size_t>(slot)];
                holding |= card >= 0 && Contains(set, card) ? 1u << slot : 0;
            }
            EXPECT_EQ(SlotsHolding(hand, set), holding);
        }
    }
}

TEST(Rules, TheHighestCardOfTheLedSuitWinsTheTrick) {
    struct {
        std::array<int, SeatCount> trick;
        // Only this many cards from the front count. The last two cases share one trick: with two
        // cards played the ace at position 1 wins, with one played the king at position 0 still
        // does.
        int played;
        // A position within the trick, counted from the leader, not a seat number.
        int winner;
    } cases[] = {
        {{CardOf(Hearts, Nine), CardOf(Hearts, Ace), CardOf(Spades, Ace), CardOf(Hearts, Ten)},
         4,
         1},
        {{CardOf(Clubs, Seven), CardOf(Hearts, Ace), CardOf(Spades, Ace), CardOf(Diamonds, Ace)},
         4,
         0},
        {{CardOf(Spades, King), CardOf(Spades, Ace), NoCard, NoCard}, 2, 1},
        {{CardOf(Spades, King), CardOf(Spades, Ace), NoCard, NoCard}, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TrickWinnerPosition(c.trick, c.played), c.winner);
}

TEST(Rules, EarlyEndsAskForTheScoringCardsAndFixedLengthsForTheHand) {
    // The second argument is the cards still to be played, the third a hand. With a queen left,
    // Queens goes on; the king of hearts is not among the cards left, so Heart King is over
    // although the hand still holds a card.
    const CardSet queenLeft = Bit(CardOf(Clubs, Queen)) | Bit(CardOf(Clubs, Seven));
    EXPECT_FALSE(TrickContractOver(Queens, queenLeft, Bit(CardOf(Clubs, Seven))));
    EXPECT_TRUE(TrickContractOver(HeartKing, queenLeft, Bit(CardOf(Clubs, Seven))));
    // Wist has no scoring cards, so "none left" would be true from the start; it has to run until
    // the hand is empty.
    EXPECT_FALSE(TrickContractOver(Wist, queenLeft, Bit(CardOf(Clubs, Seven))));
    EXPECT_TRUE(TrickContractOver(Wist, queenLeft, 0));
}

TEST(Rules, RowsGrowOutwardFromTheJacks) {
    const CardSet hand = SetOf({CardOf(Hearts, JackRank), CardOf(Hearts, Ten),
                                CardOf(Hearts, Queen), CardOf(Spades, Ten), CardOf(Spades, King)});
    // On an empty table only a jack can be laid: the tens and the queen wait for a neighbour
    // nearer the jack.
    EXPECT_EQ(LayableCards(hand, 0), Bit(CardOf(Hearts, JackRank)));
    // The jack is both in the hand and laid here, and is still in the answer: LayableCards does
    // not take out cards already laid. Callers have to pass a hand without them.
    EXPECT_EQ(LayableCards(hand, Bit(CardOf(Hearts, JackRank))), hand & SuitCards(Hearts));
    // The spade jack opens the ten below it, the spade queen the king above it.
    EXPECT_EQ(LayableCards(hand, SetOf({CardOf(Spades, JackRank), CardOf(Spades, Queen)})),
              SetOf({CardOf(Hearts, JackRank), CardOf(Spades, Ten), CardOf(Spades, King)}));
    // An ace of one suit opens nothing in the next suit, nor a seven in the suit before.
    EXPECT_EQ(LayableCards(Bit(CardOf(Spades, Seven)), Bit(CardOf(Hearts, Ace))), 0u);
    // The ace of hearts is card 7 and the seven of spades card 8, so a neighbour found by number
    // alone would cross from one suit into the next.
    EXPECT_EQ(LayableCards(Bit(CardOf(Hearts, Ace)), Bit(CardOf(Spades, Seven))), 0u);
}

TEST(Rules, WhatALayLeadsTo) {
    struct {
        int card;
        // Counts the card being laid, so 1 means it is the last one and the seat finishes.
        // Finishing comes before the card's own effect: a last ace gives no extra turn and a last
        // seven skips nobody.
        int holding;
        // Includes the seat that lays. With 1 there is nobody else to skip, so a seven then has no
        // effect.
        int seatsWithCards;
        LayOutcome outcome;
    } cases[] = {
        {CardOf(Hearts, Ace), 3, 4, {false, true, false}},
        {CardOf(Hearts, Ace), 1, 4, {true, false, false}},
        {CardOf(Hearts, Seven), 3, 3, {false, false, true}},
        {CardOf(Hearts, Seven), 2, 2, {false, false, true}},
        {CardOf(Hearts, Seven), 1, 2, {true, false, false}},
        {CardOf(Hearts, Seven), 4, 1, {false, false, false}},
        {CardOf(Hearts, Nine), 5, 4, {false, false, false}},
    };
    for (const auto& c : cases) {
        // The seat count is passed as a function and not as a number, so AfterLay can ask for it
        // just where the answer depends on it.
        const LayOutcome outcome = AfterLay(c.card, c.holding, [&c] { return c.seatsWithCards; });
        EXPECT_EQ(outcome.finished, c.outcome.finished) << c.card << " " << c.holding;
        EXPECT_EQ(outcome.extraTurn, c.outcome.extraTurn) << c.card << " " << c.holding;
        EXPECT_EQ(outcome.skipsNext, c.outcome.skipsNext) << c.card << " " << c.holding;
    }
    // Places count from 0: the first seat out gets 400, the third 100 and the last nothing.
    EXPECT_EQ(FinishingBonus(0), 400);
    EXPECT_EQ(FinishingBonus(2), 100);
    EXPECT_EQ(FinishingBonus(3), 0);
}

// The laid cards as a set: every single card, none, all, and rows of flags that a pattern
// of neighbouring flags could carry over into the wrong card.
TEST(Rules, FlagSetMarksExactlyTheFlaggedCards) {
    // Rows 0 to 31 flag one card each. Row 32 is never written and stays all false, which is the
    // case of no card laid.
    std::vector<std::array<bool, DeckSize>> rows(DeckSize + 4);
    for (int card = 0; card < DeckSize; ++card)
        rows[static_cast<std::size_t>(card)][static_cast<std::size_t>(card)] = true;
    rows[DeckSize + 1].fill(true);
    for (int card = 0; card < DeckSize; ++card) {
        rows[DeckSize + 2][static_cast<std::size_t>(card)] = card % 2 == 0;
        // A step of three does not fit the eight cards of a suit, so the pattern shifts from suit
        // to suit: cards 1, 4 and 7 are clear among the hearts, 10 and 13 among the spades. The
        // even cards above repeat alike in each suit.
        rows[DeckSize + 3][static_cast<std::size_t>(card)] = card % 3 != 1;
    }
    for (const auto& flags : rows) {
        CardSet expected = 0;
        for (int card = 0; card < DeckSize; ++card)
            expected |= flags[static_cast<std::size_t>(card)] ? Bit(card) : 0;
        EXPECT_EQ(FlagSet(flags), expected);
    }
}

} // namespace
} // namespace mavo::rules
