/*
 * Checks the table's state and the queries on it without playing a whole move: which cards can be
 * laid, how hands are counted, when the match ends, and what dealing, clearing and restarting keep
 * or forget. Most tests write the table's public fields directly and then call one method, so the
 * order of those writes matters. Cards are numbered suit by suit, eight to a suit from seven to
 * ace, with hearts first, then spades, diamonds and clubs; -1 marks an empty slot. Tests that
 * involve chance use fixed seeds and compare counts within a tolerance.
 */
#include "scripted_host.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <set>

namespace mavo::testing {
namespace {

struct CanLayCase {
    int card;
    std::vector<int> laid;
    bool expected;
};

// Names each case by its card and the cards already laid, so the test list stays readable.
void PrintTo(const CanLayCase& c, std::ostream* os) {
    *os << "card " << c.card;
    if (c.laid.empty())
        *os << " on an empty layout";
    for (int card : c.laid)
        *os << " beside " << card;
}

class CanLayTest : public ::testing::TestWithParam<CanLayCase> {};

// The laid cards are flagged before SetHands empties and refills the hands, so the cases with a
// neighbour also rely on ResetHands leaving Laid alone. The card under test sits in slot 0 of the
// human's hand.
TEST_P(CanLayTest, RowsGrowOutwardFromTheJackWithinTheSuit) {
    TableFixture f;
    const CanLayCase& c = GetParam();
    f.table.CurrentGame = MavoLayout;
    for (int card : c.laid)
        f.table.Laid[card] = true;
    f.SetHands({std::vector<int>{c.card}, {}, {}, {}});
    EXPECT_EQ(f.table.CanLay(f.table.Seats[0], 0), c.expected) << "card " << c.card;
}

// A number is suit times 8 plus rank, so 28 is 3 * 8 + 4, a jack. Cards 7 and 8 are neighbours by
// number but belong to hearts and spades, and the two cases that pair them catch a neighbour test
// that ignores the suit border.
INSTANTIATE_TEST_SUITE_P(
    Cards, CanLayTest,
    ::testing::Values(CanLayCase{4, {}, true},    // a jack on an empty layout
                      CanLayCase{28, {}, true},   // the jack of clubs
                      CanLayCase{3, {}, false},   // a ten on an empty layout
                      CanLayCase{5, {}, false},   // a queen on an empty layout
                      CanLayCase{0, {}, false},   // seven of hearts needs the eight
                      CanLayCase{0, {1}, true},   //
                      CanLayCase{31, {30}, true}, // ace of clubs needs the king
                      CanLayCase{31, {29}, false},
                      CanLayCase{11, {12}, true}, // ten of spades needs the jack
                      CanLayCase{13, {12}, true}, // queen of spades needs the jack
                      CanLayCase{7, {8}, false}, // ace of hearts: the seven of spades does not help
                      CanLayCase{7, {6}, true},
                      CanLayCase{8, {7}, false}, // seven of spades: the ace of hearts does not help
                      CanLayCase{8, {9}, true}));

TEST(TableState, EmptySlotCannotBeLaid) {
    TableFixture f;
    f.table.CurrentGame = MavoLayout;
    // With every card laid no neighbour can be lacking, so only the empty slot can be the reason
    // for the refusal.
    f.table.Laid.fill(true);
    EXPECT_FALSE(f.table.CanLay(f.table.Seats[0], 3));
}

TEST(TableState, HumanCannotLayOnlyInTheLayoutGame) {
    TableFixture f;
    f.SetHands({});
    // Starts at 1 to pass over the layout game. The hand is empty here, so a false answer comes
    // from the contract and not from the cards.
    for (int game = 1; game < ContractCount; ++game) {
        f.table.CurrentGame = game;
        EXPECT_FALSE(f.table.HumanCannotLay()) << game;
    }
    f.table.CurrentGame = MavoLayout;
    EXPECT_TRUE(f.table.HumanCannotLay()) << "an empty hand cannot lay";
    // The tens of hearts and diamonds are stuck while nothing is laid; adding 12, the jack of
    // spades, gives the hand one card it can lay.
    f.SetHands({std::vector<int>{3, 19}, {}, {}, {}});
    EXPECT_TRUE(f.table.HumanCannotLay());
    f.SetHands({std::vector<int>{3, 19, 12}, {}, {}, {}});
    EXPECT_FALSE(f.table.HumanCannotLay());
}

TEST(TableState, NamesAndCounts) {
    TableFixture f;
    EXPECT_EQ(MavoTable::GameName(-1), "");
    EXPECT_EQ(MavoTable::GameName(8), "");
    EXPECT_EQ(MavoTable::GameName(0), "Mavo");
    EXPECT_EQ(MavoTable::GameName(5), "Heart King");
    EXPECT_EQ(MavoTable::GameName(7), "Diamonds");

    // Gaps before a card must not hide it: seat 1 has its only card in slot 2 and still counts as
    // a seat with cards.
    f.SetHands({std::vector<int>{}, {-1, -1, 17}, {}, {1, 2, 3, 4, 5, 6, 7, 8}});
    EXPECT_EQ(MavoTable::CardCount(f.table.Seats[0]), 0);
    EXPECT_EQ(MavoTable::CardCount(f.table.Seats[1]), 1);
    EXPECT_EQ(MavoTable::CardCount(f.table.Seats[3]), 8);
    EXPECT_EQ(f.table.SeatsWithCards(), 2);
    EXPECT_TRUE(MavoTable::HasCard(17, f.table.Seats[1]));
    EXPECT_FALSE(MavoTable::HasCard(16, f.table.Seats[1]));
}

// Four seats choosing eight contracts each make 32. The test is for equality, so 33 does not count
// as over and a counter that jumped past 32 would not end the match.
TEST(TableState, MatchOverExactlyAtThirtyTwo) {
    TableFixture f;
    for (int played : {0, 31, 33}) {
        f.table.GamesPlayed = played;
        EXPECT_FALSE(f.table.MatchOver()) << played;
    }
    f.table.GamesPlayed = 32;
    EXPECT_TRUE(f.table.MatchOver());
}

TEST(TableState, FreshWindowShowsNoContract) {
    TableFixture f;
    const MavoTable& t = f.table;
    EXPECT_EQ(t.Seats[0].Name, "You");
    EXPECT_EQ(t.Seats[1].Name, "Jack");
    EXPECT_EQ(t.Seats[2].Name, "Sandra");
    EXPECT_EQ(t.Seats[3].Name, "Ben");
    EXPECT_EQ(t.CurrentGame, -1);
    // Clicks are accepted even before a match starts; they do nothing because the hands are empty.
    EXPECT_TRUE(t.AcceptClicks);
    EXPECT_FALSE(f.host.paintRequested);
    EXPECT_EQ(t.SeatsWithCards(), 0);
    EXPECT_TRUE(std::all_of(t.Trick.begin(), t.Trick.end(), [](int c) { return c == -1; }));
    EXPECT_FALSE(t.Captions.ShowsHand());
    EXPECT_FALSE(t.Captions.ShowsGame());
}

TEST(TableState, DealGivesFourHandsOfTheWholeDeckInDrawingOrder) {
    bool someHandUnsorted = false;
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        ScriptedHost host;
        SeededRandom random(seed);
        MavoTable table(host, random);
        // The host reaches back through this pointer when it announces, chooses or checks for
        // modal boxes, so it must be set before the table runs.
        host.table = &table;
        MatchEvents events;
        table.Deal(&events);
        std::set<int> all;
        for (const TCards& seat : table.Seats) {
            EXPECT_EQ(MavoTable::CardCount(seat), 8);
            all.insert(seat.Cards.begin(), seat.Cards.end());
            someHandUnsorted =
                someHandUnsorted || !std::is_sorted(seat.Cards.begin(), seat.Cards.end());
        }
        // Four hands of eight fill 32 places, so 32 different numbers from 0 to 31 mean that each
        // card was dealt exactly once.
        EXPECT_EQ(all.size(), 32u);
        EXPECT_EQ(*all.begin(), 0);
        EXPECT_EQ(*all.rbegin(), 31);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].kind, MatchEvent::Kind::Dealt);
    }
    EXPECT_TRUE(someHandUnsorted) << "hands keep the order of drawing";
}

TEST(TableState, EveryDealReseeds) {
    // Only Reseed is replaced; the draws still come from the base class. A total of exactly 2 also
    // shows that building the table does not reseed.
    struct CountingRandom : RandomSource {
        int reseeds = 0;
        void Reseed() override { ++reseeds; }
    } random;
    ScriptedHost host;
    MavoTable table(host, random);
    host.table = &table;
    table.Deal();
    table.Deal();
    EXPECT_EQ(random.reseeds, 2);
}

TEST(TableState, UniformDrawsCoverTheRangeEvenly) {
    SeededRandom random(7);
    std::array<int, 7> counts{};
    const int draws = 70000;
    for (int i = 0; i < draws; ++i)
        ++counts[random.Uniform(7)];
    // Each value is expected 10000 times, give or take 1000. Chance alone strays by roughly 93, so
    // the bound catches a skewed draw and not ordinary noise.
    for (int count : counts)
        EXPECT_NEAR(count, draws / 7, draws / 7 / 10);
}

// Which things are cleared depends on CurrentGame at the time of the call, so the contract must
// still be the layout game when its laid cards are to be swept away.
TEST(TableState, ClearTrickClearsTheLayoutOnlyInTheLayoutGame) {
    TableFixture f;
    f.table.Trick = {1, 2, 3, 4};
    f.table.Laid[12] = true;
    f.table.CurrentGame = Wist;
    f.table.ClearTrick();
    EXPECT_EQ(f.table.Trick, (std::array<int, 4>{-1, -1, -1, -1}));
    EXPECT_TRUE(f.table.Laid[12]);
    f.table.CurrentGame = MavoLayout;
    f.table.ClearTrick();
    EXPECT_FALSE(f.table.Laid[12]);
}

// Only the human's name is the player's own and survives; a computer seat gets its fixed name
// back. Scores run across deals, so emptying the hands must not touch them.
TEST(TableState, ResetHandsKeepsTheHumanNameAndAllScores) {
    TableFixture f;
    f.table.Seats[0].Name = "Ada";
    f.table.Seats[2].Name = "changed";
    f.table.Seats[2].Score = -350;
    f.table.Seats[0].Cards[4] = 9;
    f.table.ResetHands();
    EXPECT_EQ(f.table.Seats[0].Name, "Ada");
    EXPECT_EQ(f.table.Seats[2].Name, "Sandra");
    EXPECT_EQ(f.table.Seats[2].Score, -350);
    EXPECT_EQ(f.table.Seats[0].Cards[4], -1);
}

TEST(TableState, MatchStartForgetsAnUnfinishedLayoutGame) {
    TableFixture f;
    f.StartContract(MavoLayout, 2, 2);
    f.table.Laid[4] = f.table.Laid[12] = true;
    f.table.FinishOrder = {"Jack"};
    f.table.SkipNext = true;
    f.table.PlayedGames[1][3] = true;
    f.table.Seats[3].Score = 100;
    f.table.Seats[0].Name = "Ada";
    f.table.StartMatch();
    const MavoTable& t = f.table;
    EXPECT_TRUE(std::none_of(t.Laid.begin(), t.Laid.end(), [](bool laid) { return laid; }));
    EXPECT_TRUE(t.FinishOrder.empty());
    EXPECT_FALSE(t.SkipNext);
    EXPECT_FALSE(t.PlayedGames[1][3]);
    EXPECT_EQ(t.Seats[3].Score, 0);
    EXPECT_EQ(t.Seats[0].Name, "Ada");
    EXPECT_TRUE(t.ChoosePending);
    // Zero is also the number of the layout game, so CurrentGame alone cannot tell that nothing
    // has been chosen yet; ChoosePending does.
    EXPECT_EQ(t.CurrentGame, 0);
    EXPECT_EQ(t.Chooser, 0);
    EXPECT_EQ(t.Leader, 0);
    EXPECT_EQ(t.GamesPlayed, 0);
    EXPECT_EQ(t.SeatsWithCards(), 4);
}

TEST(TableState, PickUnplayedGameReachesEveryFreeContractAndNoTakenOne) {
    TableFixture f;
    std::array<int, ContractCount> picked{};
    for (int round = 0; round < 4000; ++round) {
        // The row is rebuilt each round because PickUnplayedGame marks its pick in it: three taken
        // contracts become four. Reusing it would fill it after five picks.
        std::array<bool, ContractCount> row{true, false, true, false, false, true, false, false};
        const int game = f.table.PickUnplayedGame(row);
        ASSERT_GE(game, 0);
        ++picked[game];
        EXPECT_TRUE(row[game]);
        EXPECT_EQ(std::count(row.begin(), row.end(), true), 4);
    }
    for (int taken : {0, 2, 5})
        EXPECT_EQ(picked[taken], 0);
    // Five free contracts share 4000 rounds, 800 each; 120 is between four and five standard
    // deviations.
    for (int free : {1, 3, 4, 6, 7})
        EXPECT_NEAR(picked[free], 800, 120) << free;

    std::array<bool, ContractCount> full{};
    full.fill(true);
    EXPECT_EQ(f.table.PickUnplayedGame(full), -1) << "a full row has nothing to give";
}

} // namespace
} // namespace mavo::testing
