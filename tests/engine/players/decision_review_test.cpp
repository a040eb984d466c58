// The analysis of one decision: against a known best card the bad card costs what it
// loses and the best costs nothing; a forced move costs nothing; the same view gives the
// same review; a choice the seat did not have is refused.
#include "engine/players/decision_review.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace mavo::players {
namespace {

// Heart King, the seventh trick: hearts 9, 8 and 10 led by Jack, Sandra and Ben, and the
// player last with the king and the seven of hearts. Every other heart has fallen and the
// three unseen cards are clubs, one in each other hand: the king now takes the trick and
// its 200 points; the seven leaves Ben the trick, and the king falls on his club lead.
SeatKnowledge LastHeartsTrick() {
    SeatKnowledge knowledge;
    knowledge.seat = HumanSeat;
    knowledge.contract = HeartKing;
    knowledge.chooser = HumanSeat;
    knowledge.leader = 1;
    knowledge.hand = {CardOf(Hearts, King),
                      CardOf(Hearts, Seven),
                      NoCard,
                      NoCard,
                      NoCard,
                      NoCard,
                      NoCard,
                      NoCard};
    knowledge.trick = {CardOf(Hearts, Nine), CardOf(Hearts, Eight), CardOf(Hearts, Ten), NoCard};
    // Six tricks led by the player, each seat following in turn: spades, spades, diamonds,
    // diamonds, the three high hearts (Ben throws a club), and clubs.
    const int earlier[] = {
        CardOf(Spades, Seven),      CardOf(Spades, Eight),    CardOf(Spades, Nine),
        CardOf(Spades, Ten),        CardOf(Spades, JackRank), CardOf(Spades, Queen),
        CardOf(Spades, King),       CardOf(Spades, Ace),      CardOf(Diamonds, Seven),
        CardOf(Diamonds, Eight),    CardOf(Diamonds, Nine),   CardOf(Diamonds, Ten),
        CardOf(Diamonds, JackRank), CardOf(Diamonds, Queen),  CardOf(Diamonds, King),
        CardOf(Diamonds, Ace),      CardOf(Hearts, JackRank), CardOf(Hearts, Queen),
        CardOf(Hearts, Ace),        CardOf(Clubs, Seven),     CardOf(Clubs, Eight),
        CardOf(Clubs, Nine),        CardOf(Clubs, Ten),       CardOf(Clubs, JackRank),
    };
    int seat = 0;
    for (int card : earlier) {
        knowledge.played.push_back({.seat = seat, .card = card});
        seat = (seat + 1) % SeatCount;
    }
    for (int position = 0; position < 3; ++position)
        knowledge.played.push_back({.seat = position + 1, .card = knowledge.trick[position]});
    return knowledge;
}

TEST(DecisionReview, TheCardThatTakesTheKingCostsItsPointsAndTheBestCostsNothing) {
    const SeatKnowledge knowledge = LastHeartsTrick();
    const SearchBudget budget{.trickSamples = 50, .laySamples = 50, .contractSamples = 50};

    const DecisionReview king = ReviewDecision(knowledge, CardOf(Hearts, King), budget);
    EXPECT_EQ(king.choices, 2);
    EXPECT_EQ(king.best, CardOf(Hearts, Seven));
    EXPECT_DOUBLE_EQ(king.chosenPoints, -200.0);
    EXPECT_DOUBLE_EQ(king.bestPoints, 0.0);
    EXPECT_DOUBLE_EQ(king.Cost(), 200.0);

    const DecisionReview seven = ReviewDecision(knowledge, CardOf(Hearts, Seven), budget);
    EXPECT_EQ(seven.best, CardOf(Hearts, Seven));
    EXPECT_DOUBLE_EQ(seven.Cost(), 0.0);
}

TEST(DecisionReview, AForcedMoveCostsNothingAndAMoveNotOpenIsRefused) {
    SeatKnowledge knowledge = LastHeartsTrick();
    const SearchBudget budget{.trickSamples = 20, .laySamples = 20, .contractSamples = 20};
    // Holding one heart and a club, the heart must follow.
    knowledge.hand[1] = NoCard;
    knowledge.hand[2] = CardOf(Clubs, Queen);
    const DecisionReview forced = ReviewDecision(knowledge, CardOf(Hearts, King), budget);
    EXPECT_EQ(forced.choices, 1);
    EXPECT_EQ(forced.best, CardOf(Hearts, King));
    EXPECT_DOUBLE_EQ(forced.Cost(), 0.0);
    EXPECT_THROW(ReviewDecision(knowledge, CardOf(Clubs, Queen), budget), std::invalid_argument);
    EXPECT_THROW(ReviewDecision(knowledge, CardOf(Clubs, Ace), budget), std::invalid_argument);
}

TEST(DecisionReview, TheSameViewGivesTheSameReviewOfAContractChoice) {
    SeatKnowledge knowledge;
    knowledge.contract = NoContract;
    knowledge.hand = {CardOf(Hearts, King),  CardOf(Hearts, Ace),   CardOf(Spades, Ace),
                      CardOf(Spades, King),  CardOf(Clubs, Ten),    CardOf(Clubs, Ace),
                      CardOf(Diamonds, Ace), CardOf(Diamonds, King)};
    const SearchBudget budget{.trickSamples = 30, .laySamples = 30, .contractSamples = 30};
    const DecisionReview first = ReviewDecision(knowledge, Levate, budget);
    const DecisionReview again = ReviewDecision(knowledge, Levate, budget);
    EXPECT_EQ(first.choices, ContractCount);
    EXPECT_EQ(first.best, again.best);
    EXPECT_DOUBLE_EQ(first.chosenPoints, again.chosenPoints);
    EXPECT_DOUBLE_EQ(first.bestPoints, again.bestPoints);
    // A hand of high cards takes tricks: Levate is not its contract.
    EXPECT_NE(first.best, Levate);
    EXPECT_GT(first.Cost(), 0.0);
}

} // namespace
} // namespace mavo::players
