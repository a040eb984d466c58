/*
 * Deals the unseen cards at random to the seats that could hold them and checks what must be true
 * of each deal. A HiddenCards filled in by hand goes to SampleHiddenHands with a generator of
 * fixed seed, and one card set per seat comes back. The unseen cards must all be dealt and the
 * counts met, even when the possible sets cannot be.
 */
#include "engine/players/hidden_deal_sampler.h"

#include <gtest/gtest.h>

namespace mavo::players {
namespace {

TEST(HiddenDealSampler, DealsEveryUnseenCardWithinWhatIsKnown) {
    HiddenCards hidden;
    hidden.seat = 2;
    // Seat 2 holds the hearts; seats 0 and 3 have shown they have no spades, so seat 1
    // must hold all eight, and the rest is shared between 0 and 3 as it falls.
    hidden.unseen = AllCards & ~SuitCards(Hearts);
    hidden.counts = {8, 8, 0, 8};
    hidden.possible[0] = ~SuitCards(Spades);
    hidden.possible[3] = ~SuitCards(Spades);
    Pcg32 random(7);
    std::array<int, DeckSize> seatOfCard{};
    for (int deal = 0; deal < 500; ++deal) {
        const auto hands = SampleHiddenHands(hidden, random);
        // The union alone would miss a card dealt twice; with three hands of 8 making up 24 unseen
        // cards, none can be.
        EXPECT_EQ(hands[0] | hands[1] | hands[3], hidden.unseen);
        EXPECT_EQ(hands[2], 0u);
        for (int seat : {0, 1, 3}) {
            EXPECT_EQ(CountOf(hands[seat]), 8);
            EXPECT_EQ(hands[seat] & ~hidden.possible[seat], 0u) << "seat " << seat;
        }
        // One bit per seat, 1 for seat 0 and 8 for seat 3, gathered over all the deals: 9 means
        // that both seats held the card at some time.
        ForEachCard(hands[0], [&](int card) { seatOfCard[card] |= 1; });
        ForEachCard(hands[3], [&](int card) { seatOfCard[card] |= 8; });
    }
    EXPECT_EQ(seatOfCard[CardOf(Spades, Ace)], 0);
    EXPECT_EQ(seatOfCard[CardOf(Diamonds, Seven)], 1 | 8);
}

TEST(HiddenDealSampler, KeepsTheCountsWhenTheKnowledgeContradictsItself) {
    HiddenCards hidden;
    hidden.seat = 0;
    hidden.unseen = SuitCards(Clubs) | SuitCards(Spades);
    hidden.counts = {0, 8, 8, 0};
    hidden.possible[1] = SuitCards(Hearts); // no seat may take the clubs: impossible
    hidden.possible[2] = SuitCards(Hearts);
    Pcg32 random(1);
    const auto hands = SampleHiddenHands(hidden, random);
    EXPECT_EQ(CountOf(hands[1]), 8);
    EXPECT_EQ(CountOf(hands[2]), 8);
    EXPECT_EQ(hands[1] | hands[2], hidden.unseen);
}

TEST(HiddenDealSampler, DealsAWholeDeckToAllFourSeatsForNobodysView) {
    HiddenCards hidden;
    hidden.seat = -1;
    hidden.unseen = AllCards;
    hidden.counts = {8, 8, 8, 8};
    Pcg32 random(3);
    std::array<int, SeatCount> queensOfHearts{};
    for (int deal = 0; deal < 400; ++deal) {
        const auto hands = SampleHiddenHands(hidden, random);
        for (int seat = 0; seat < SeatCount; ++seat) {
            EXPECT_EQ(CountOf(hands[seat]), 8);
            queensOfHearts[seat] += Contains(hands[seat], CardOf(Hearts, Queen)) ? 1 : 0;
        }
        EXPECT_EQ(hands[0] | hands[1] | hands[2] | hands[3], AllCards);
    }
    // The average is 400 / 4 = 100 deals a seat, so 60 leaves wide room for chance.
    for (int count : queensOfHearts)
        EXPECT_GT(count, 60) << "every seat gets its share";
}

} // namespace
} // namespace mavo::players
