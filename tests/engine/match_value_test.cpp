// The match as a value, driven through its own questions alone (who decides, what is legal,
// apply, advance), with no runner and no host.
#include "engine/match/match.h"
#include "engine/rules/contracts.h"

#include <bit>
#include <gtest/gtest.h>

namespace mavo {
namespace {

// Every seat plays its first legal card and chooses its first open contract.
int FirstChoice(const Match& match) {
    return std::countr_zero(match.LegalActions());
}

// Plays on from where the match stands until `stop` says so or nothing is left to decide.
template <typename Stop> void PlayOn(Match& match, MatchEvents& events, Stop stop) {
    while (!stop()) {
        const Decision decision = match.NextDecision();
        if (decision.kind == Decision::Kind::Nothing)
            return;
        if (decision.kind == Decision::Kind::Continue)
            match.Advance(&events);
        else
            ASSERT_TRUE(match.ApplyAction(FirstChoice(match), &events));
    }
}

TEST(MatchValue, AWholeMatchRunsOnItsOwnQuestionsAndTellsEverythingAsEvents) {
    SeededRandom random(3);
    Match match(random);
    MatchEvents events;
    match.NewMatch(&events);
    ASSERT_EQ(match.NextDecision().kind, Decision::Kind::Contract);
    EXPECT_EQ(match.NextDecision().seat, HumanSeat);
    PlayOn(match, events, [] { return false; });

    EXPECT_TRUE(match.MatchOver());
    EXPECT_EQ(match.NextDecision().kind, Decision::Kind::Nothing);
    EXPECT_EQ(match.LegalActions(), 0u);
    int chosen = 0, ended = 0, matchEnded = 0, cards = 0;
    std::array<std::int32_t, SeatCount> totals{};
    for (const MatchEvent& event : events) {
        switch (event.kind) {
        case MatchEvent::Kind::ContractChosen:
            // The choosing seat moves on by one each contract.
            EXPECT_EQ(event.seat, chosen % SeatCount);
            EXPECT_EQ(event.flag, chosen == 0);
            ++chosen;
            break;
        case MatchEvent::Kind::CardPlayed:
            ++cards;
            break;
        case MatchEvent::Kind::ContractEnded:
            for (int seat = 0; seat < SeatCount; ++seat) {
                totals[seat] += event.points[seat];
                EXPECT_EQ(event.totals[seat], totals[seat]);
            }
            ++ended;
            break;
        case MatchEvent::Kind::MatchEnded:
            ++matchEnded;
            EXPECT_EQ(&event, &events.back());
            break;
        default:
            break;
        }
    }
    EXPECT_EQ(chosen, ContractsPerMatch);
    EXPECT_EQ(ended, ContractsPerMatch);
    EXPECT_EQ(matchEnded, 1);
    EXPECT_GT(cards, ContractsPerMatch * SeatCount);
    for (int seat = 0; seat < SeatCount; ++seat)
        EXPECT_EQ(match.Seats[seat].Score, totals[seat]);
    // Every seat chose every contract once.
    for (const auto& row : match.PlayedGames)
        EXPECT_EQ(
            row, (std::array<bool, ContractCount>{true, true, true, true, true, true, true, true}));
}

// A move the rules refuse, or one where nothing is to be decided, changes nothing.
TEST(MatchValue, AMoveThatIsNotLegalChangesNothing) {
    SeededRandom random(5);
    Match match(random);
    match.NewMatch();
    ASSERT_TRUE(match.ApplyAction(Wist));
    ASSERT_EQ(match.NextDecision().kind, Decision::Kind::Card);
    // The human leads "Wist": every card may be played, an empty slot or none may not.
    EXPECT_EQ(match.LegalActions(), 0xFFu);
    const Match before = match;
    for (int move : {-1, HandSize, 40, NoSlot}) {
        EXPECT_FALSE(match.ApplyAction(move));
        EXPECT_EQ(match.Seats[HumanSeat].Cards, before.Seats[HumanSeat].Cards);
    }
    // Nothing goes on by itself while a seat is to decide.
    match.Advance();
    EXPECT_EQ(match.NextDecision().kind, Decision::Kind::Card);
    EXPECT_EQ(match.Trick, before.Trick);
}

// The match stops after each thing worth showing, with the table as it was then: the full
// trick while it is shown, cleared once the match goes on.
TEST(MatchValue, ACompletedTrickStaysOnTheTableUntilTheMatchGoesOn) {
    SeededRandom random(9);
    Match match(random);
    match.NewMatch();
    ASSERT_TRUE(match.ApplyAction(Levate));
    MatchEvents events;
    PlayOn(match, events,
           [&] { return !events.empty() && events.back().kind == MatchEvent::Kind::TrickWon; });
    ASSERT_EQ(match.NextDecision().kind, Decision::Kind::Continue);
    for (int card : match.Trick)
        EXPECT_NE(card, NoCard);
    const MatchEvent won = events.back();
    EXPECT_EQ(won.value, rules::PerTrick(Levate));
    EXPECT_EQ(match.Seats[won.seat].Score, rules::PerTrick(Levate));
    EXPECT_EQ(match.Leader, won.seat);
    match.Advance(&events);
    // The winner leads the next trick: the trick holds at most the lead-in up to the human.
    EXPECT_EQ(match.Trick[SeatCount - 1], NoCard);
}

// A copy is a match of its own: played to the end, it leaves the original where it was,
// and the original played the same way comes to the same end.
TEST(MatchValue, ACopyPlaysOnWithoutTouchingTheOriginal) {
    SeededRandom random(11);
    Match match(random);
    match.NewMatch();
    ASSERT_TRUE(match.ApplyAction(Queens));
    MatchEvents events;
    PlayOn(match, events, [&] { return events.size() > 12; });
    const Match copy = match;
    Match played = copy;
    MatchEvents playedEvents;
    PlayOn(played, playedEvents, [&] { return played.GamesPlayed == 1; });
    EXPECT_EQ(match.GamesPlayed, 0);
    EXPECT_EQ(match.Seats[HumanSeat].Cards, copy.Seats[HumanSeat].Cards);
    EXPECT_EQ(match.Trick, copy.Trick);
    MatchEvents originalEvents;
    PlayOn(match, originalEvents, [&] { return match.GamesPlayed == 1; });
    for (int seat = 0; seat < SeatCount; ++seat)
        EXPECT_EQ(match.Seats[seat].Score, played.Seats[seat].Score);
    EXPECT_EQ(originalEvents.size(), playedEvents.size());
}

// An empty slot (-1, whose suit would come out as hearts) is no card of any suit.
TEST(MatchValue, HasSuitCountsCardsNotEmptySlots) {
    TCards seat;
    EXPECT_FALSE(Match::HasSuit(seat, Hearts));
    seat.Cards[3] = CardOf(Spades, Queen);
    EXPECT_FALSE(Match::HasSuit(seat, Hearts));
    EXPECT_TRUE(Match::HasSuit(seat, Spades));
    seat.Cards[7] = CardOf(Hearts, Seven);
    EXPECT_TRUE(Match::HasSuit(seat, Hearts));
    EXPECT_FALSE(Match::HasSuit(seat, Clubs));
}

} // namespace
} // namespace mavo
