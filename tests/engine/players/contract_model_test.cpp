// The searching player's model of a contract against the table itself: whole matches on
// the table, every seat playing its lowest legal card (the table's first fit once each
// hand is sorted), and the model playing every contract from the same deal the same way
// must hand out the same points to the same seats.
#include "../scripted_host.h"
#include "engine/players/contract_model.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace mavo::testing {
namespace {

using players::CardSet;

// Returns the points of one contract counted from zero, not a running score. The layout has a
// model of its own; the other contracts share the trick model and differ in their scoring.
std::array<int, SeatCount> ModelPoints(int contract, int chooser,
                                       const std::array<CardSet, SeatCount>& hands) {
    if (contract == MavoLayout) {
        players::LayoutGame game;
        game.hands = hands;
        game.chooser = chooser;
        game.circuitStart = chooser;
        players::PlayLayoutToEnd(game, [](const players::LayoutGame&, int, CardSet layable) {
            return players::LowestCard(layable);
        });
        EXPECT_TRUE(game.Over());
        return game.points;
    }
    players::TrickGame game;
    // The game holds only a pointer to the scoring, so it must be set before play begins.
    game.scoring = &players::ScoringOf(contract);
    game.hands = hands;
    // The chooser leads the first trick; later leaders come out of the play itself.
    game.leader = chooser;
    players::PlayTricksToEnd(
        game, [](const players::TrickGame& g) { return players::LowestCard(g.Legal()); });
    return game.points;
}

TEST(ContractModel, HandsOutThePointsTheTableDoes) {
    int contractsCompared = 0;
    std::array<int, ContractCount> perContract{};
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        TableFixture f;
        f.random = SeededRandom(seed);
        std::array<CardSet, SeatCount> dealt{};
        std::array<std::int32_t, SeatCount> before{};
        f.host.afterEvent = [&] {
            const std::string& event = f.host.events.back();
            if (event == "deal") {
                for (int seat = 0; seat < SeatCount; ++seat) {
                    auto& cards = f.table.Seats[seat].Cards;
                    // Sorts the live hands before a card is played, so that the first legal slot
                    // holds the lowest legal card. Unsorted, table and model would play different
                    // cards and the points could not be compared.
                    std::sort(cards.begin(), cards.end());
                    // The sets are used again for each contract, so the previous deal has to be
                    // cleared before bits are added.
                    dealt[seat] = 0;
                    for (int card : cards)
                        dealt[seat] |= players::Bit(card);
                    // The table's scores run on through the match while the model starts at zero,
                    // so the comparison needs the score at the deal.
                    before[seat] = f.table.Seats[seat].Score;
                }
            } else if (event == "scores") {
                // The contract and its chooser are still those of the contract just ended when the
                // scores are shown; the model is run with them.
                const int contract = f.table.CurrentGame;
                const auto expected = ModelPoints(contract, f.table.Chooser, dealt);
                for (int seat = 0; seat < SeatCount; ++seat) {
                    EXPECT_EQ(f.table.Seats[seat].Score - before[seat], expected[seat])
                        << "seed " << seed << ", contract " << contract << ", chooser "
                        << f.table.Chooser << ", seat " << seat;
                }
                ++contractsCompared;
                ++perContract[contract];
            }
        };
        f.table.NewMatch();
        while (!f.table.MatchOver()) {
            const int slot = f.FirstLegalSlot();
            ASSERT_GE(slot, 0);
            f.PressSlot(slot);
        }
    }
    EXPECT_EQ(contractsCompared, 40 * ContractsPerMatch);
    // Each seat chooses the layout once per match, so 40 matches give 160 of them. This shows that
    // both branches of ModelPoints were compared.
    EXPECT_EQ(perContract[MavoLayout], 40 * SeatCount);
}

TEST(ContractModel, LegalCardsFollowTheLedSuit) {
    players::TrickGame game;
    game.scoring = &players::ScoringOf(Wist);
    // Cards 9 and 12 are spades, 30 and 31 clubs. Seats 0 and 1 also hold a card of another suit,
    // so the sets show whether it is allowed; the last two seats need just one card for a single
    // trick.
    game.hands = {players::Bit(3) | players::Bit(12), players::Bit(9) | players::Bit(20),
                  players::Bit(30), players::Bit(31)};
    EXPECT_EQ(game.Legal(), game.hands[0]) << "the leader may lead anything";
    game.Play(12); // a spade
    EXPECT_EQ(game.Legal(), players::Bit(9)) << "a spade must follow";
    game.Play(9);
    EXPECT_EQ(game.Legal(), players::Bit(30)) << "no spade: any card";
    game.Play(30);
    game.Play(31);
    // The fourth card settles the trick at once, passing the lead and the points to the winner.
    // Card numbers alone do not decide: 31 is higher than 12 but not of the led suit.
    EXPECT_EQ(game.leader, 0) << "the jack of spades beat the nine; clubs never win";
    EXPECT_EQ(game.points[0], 50);
}

} // namespace
} // namespace mavo::testing
