// The copy of a contract that a searching player plays out must follow the match's turn
// order from any point: whole matches are played with every seat laying or playing its
// lowest legal card, and at every contract's start and at every card, a ContractState taken
// from the table and played on the same way must hand out the points the table does.
#include "engine/match/contract_state.h"
#include "engine/match/match.h"
#include "engine/random_source.h"
#include "engine/rules/layout_rules.h"

#include <algorithm>
#include <bit>
#include <gtest/gtest.h>

namespace mavo::testing {
namespace {

using rules::CardSet;

void PlayLowestCards(ContractState& state) {
    while (state.ToPlay() >= 0)
        state.Play(rules::LowestCard(state.Legal()));
}

// The contract under way as a ContractState, every hand known, the seat's card wanted.
ContractState StateOf(const Match& match, const std::array<std::int32_t, SeatCount>& atDeal) {
    ContractState state;
    state.Contract = match.CurrentGame;
    state.Chooser = match.Chooser;
    state.Leader = match.Leader;
    state.SkipNext = match.SkipNext;
    state.Laid = rules::FlagSet(match.Laid);
    state.Trick = match.Trick;
    while (state.Played < SeatCount && state.Trick[state.Played] != NoCard)
        ++state.Played;
    state.FinishedSeats = static_cast<int>(match.FinishOrder.size());
    for (int seat = 0; seat < SeatCount; ++seat) {
        state.Hands[seat] = rules::HandSet(match.Seats[seat].Cards);
        state.Points[seat] = match.Seats[seat].Score - atDeal[seat];
    }
    // The match pays the layout's finishing bonuses at its end, the copy as hands empty.
    for (std::size_t place = 0; place < match.FinishOrder.size(); ++place) {
        for (int seat = 0; seat < SeatCount; ++seat) {
            if (match.Seats[seat].Name == match.FinishOrder[place])
                state.Points[seat] += rules::FinishingBonus(static_cast<int>(place));
        }
    }
    return state;
}

TEST(ContractState, PlaysOnFromAnyPointAsTheMatchDoes) {
    int contractsCompared = 0;
    int positionsCompared = 0;
    std::array<int, ContractCount> perContract{};
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        SeededRandom random(seed);
        Match match(random);
        std::array<std::int32_t, SeatCount> atDeal{};
        std::vector<std::array<int, SeatCount>> predicted;
        auto look = [&](const MatchEvents& events) {
            for (const MatchEvent& event : events) {
                if (event.kind == MatchEvent::Kind::Dealt) {
                    // Sorted hands: the first legal slot holds the lowest legal card.
                    for (int seat = 0; seat < SeatCount; ++seat) {
                        std::sort(match.Seats[seat].Cards.begin(), match.Seats[seat].Cards.end());
                        atDeal[seat] = match.Seats[seat].Score;
                    }
                } else if (event.kind == MatchEvent::Kind::ContractEnded) {
                    for (std::size_t at = 0; at < predicted.size(); ++at) {
                        const auto& points = predicted[at];
                        for (int seat = 0; seat < SeatCount; ++seat)
                            ASSERT_EQ(points[seat], event.points[seat])
                                << "seed " << seed << ", contract " << int{event.contract}
                                << ", seat " << seat << ", prediction " << at << " of "
                                << predicted.size();
                    }
                    ++contractsCompared;
                    ++perContract[event.contract];
                    positionsCompared += static_cast<int>(predicted.size());
                    predicted.clear();
                }
            }
        };
        MatchEvents events;
        match.NewMatch(&events);
        look(events);
        while (!match.MatchOver() || match.NextDecision().kind != Decision::Kind::Nothing) {
            events.clear();
            const Decision decision = match.NextDecision();
            if (decision.kind == Decision::Kind::Continue) {
                match.Advance(&events);
            } else if (decision.kind == Decision::Kind::Contract) {
                const unsigned open = match.LegalActions();
                const int contract = std::countr_zero(open);
                ContractState fresh;
                fresh.Contract = contract;
                fresh.Chooser = match.Chooser;
                for (int seat = 0; seat < SeatCount; ++seat)
                    fresh.Hands[seat] = rules::HandSet(match.Seats[seat].Cards);
                fresh.Start();
                PlayLowestCards(fresh);
                predicted.push_back(fresh.Points);
                ASSERT_TRUE(match.ApplyAction(contract, &events));
            } else if (decision.kind == Decision::Kind::Card) {
                ContractState state = StateOf(match, atDeal);
                state.AwaitCard(decision.seat);
                PlayLowestCards(state);
                predicted.push_back(state.Points);
                ASSERT_TRUE(match.ApplyAction(std::countr_zero(match.LegalActions()), &events));
            } else {
                break;
            }
            look(events);
        }
    }
    EXPECT_EQ(contractsCompared, 20 * ContractsPerMatch);
    EXPECT_EQ(perContract[MavoLayout], 20 * SeatCount);
    EXPECT_GT(positionsCompared, 20 * ContractsPerMatch * 20);
}

TEST(ContractState, LegalCardsFollowTheLedSuit) {
    ContractState state;
    state.Contract = Wist;
    state.Hands = {rules::Bit(3) | rules::Bit(12), rules::Bit(9) | rules::Bit(20), rules::Bit(30),
                   rules::Bit(31)};
    state.Start();
    EXPECT_EQ(state.Legal(), state.Hands[0]) << "the leader may lead anything";
    state.Play(12); // a spade
    EXPECT_EQ(state.Legal(), rules::Bit(9)) << "a spade must follow";
    state.Play(9);
    EXPECT_EQ(state.Legal(), rules::Bit(30)) << "no spade: any card";
    state.Play(30);
    state.Play(31);
    EXPECT_EQ(state.ToPlay(), 0) << "the jack of spades beat the nine; clubs never win";
    EXPECT_EQ(state.Points[0], 50);
}

} // namespace
} // namespace mavo::testing
