/*
 * Checks the trick games on a hand-made table: which clicks hit a card, which cards may follow,
 * what the computer plays, who wins a trick, what it is worth and when a contract ends. Trick
 * holds the cards in the order they were played, so entry 0 is the led card whichever seat led,
 * and Leader turns a position into a seat. The tests therefore set Trick, Leader and CurrentGame
 * together to describe one moment of play, with no turn running.
 */
#include "scripted_host.h"

#include <gtest/gtest.h>

namespace mavo::testing {
namespace {

struct HitCase {
    int x, y;
    bool hits;
};

TEST(TrickRules, HitTestBounds) {
    TableFixture f;
    f.StartContract(Wist, 0, 0);
    f.SetHands({std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}, {}, {}, {}});
    // The hand covers x from 20 to 611 and y from 25 to 125, both ends included: eight slots of 74
    // from 20 reach 20 + 592 = 612, the first x outside. A miss is not an illegal move either.
    const HitCase cases[] = {
        {611, 25, true}, {20, 125, true},     {20, 25, true},       {611, 125, true},
        {19, 60, false}, {612, 60, false},    {300, 24, false},     {300, 126, false},
        {-5, -5, false}, {100000, 60, false}, {60, -100000, false},
    };
    for (const HitCase& c : cases) {
        EXPECT_EQ(f.IsLegalClick(c.x, c.y), c.hits) << c.x << "," << c.y;
        EXPECT_FALSE(f.IsIllegalClick(c.x, c.y)) << c.x << "," << c.y;
    }
}

TEST(TrickRules, AnEmptySlotIsNeitherLegalNorIllegal) {
    TableFixture f;
    f.StartContract(Wist, 1, 1);
    f.SetHands({std::vector<int>{-1, 9}, {}, {}, {}});
    // A heart is led and the human holds none. Read as a card, the empty slot would pass for a
    // heart or a free discard; it must be neither.
    f.table.Trick[0] = 2;
    EXPECT_FALSE(f.IsLegalClick(TableFixture::SlotX(0), 60));
    EXPECT_FALSE(f.IsIllegalClick(TableFixture::SlotX(0), 60));
}

TEST(TrickRules, FollowSuit) {
    TableFixture f;
    f.StartContract(Levate, 1, 1);
    auto legal = [&](int slot) { return f.IsLegalClick(TableFixture::SlotX(slot), 60); };
    auto illegal = [&](int slot) { return f.IsIllegalClick(TableFixture::SlotX(slot), 60); };

    // Heart led; the human has no heart (empty slots do not count as hearts): all legal.
    f.SetHands({std::vector<int>{-1, 9, 20, -1, 31}, {}, {}, {}});
    f.table.Trick[0] = 2;
    for (int slot : {1, 2, 4})
        EXPECT_TRUE(legal(slot) && !illegal(slot)) << slot;

    // Diamond led and the human holds one: only diamonds are legal.
    f.table.Trick[0] = 16;
    EXPECT_TRUE(legal(2));
    EXPECT_TRUE(illegal(1));
    EXPECT_TRUE(illegal(4));

    // The human leads: everything is legal.
    f.table.Leader = 0;
    // The led card has to go as well as the leader change, or the diamond in entry 0 would still
    // bind the hand.
    f.table.Trick[0] = -1;
    for (int slot : {1, 2, 4})
        EXPECT_TRUE(legal(slot)) << slot;
}

// The choice goes by slot order and ignores cost: on a heart lead the king (6) in slot 2 is played
// although the eight (1) sits in slot 4. Each played card leaves its slot empty, so the three
// calls work through one shrinking hand.
TEST(TrickRules, ComputerPlaysFirstFit) {
    TableFixture f;
    f.StartContract(Total, 0, 0);
    f.SetHands({std::vector<int>{}, {-1, 27, 6, 17, 1}, {}, {}});
    TCards& jack = f.table.Seats[1];

    // Leading: the lowest non-empty slot, whatever it costs.
    f.table.ComputerPlay(jack, 0);
    EXPECT_EQ(f.table.Trick[0], 27);
    EXPECT_EQ(jack.Cards[1], -1);

    // Following with the led suit in hand: the first card of that suit.
    f.table.Trick = {0, -1, -1, -1};
    f.table.ComputerPlay(jack, 1);
    EXPECT_EQ(f.table.Trick[1], 6);

    // Without the led suit: the lowest non-empty slot again.
    f.table.Trick = {10, -1, -1, -1};
    f.table.ComputerPlay(jack, 2);
    EXPECT_EQ(f.table.Trick[2], 17);
}

// The winning position is turned into a seat by counting on from the leader and wrapping at four.
// With seat 2 leading, the ace of spades at position 2 belongs to seat (2 + 2) % 4 = 0.
TEST(TrickRules, HighestCardOfTheLedSuitWins) {
    TableFixture f;
    f.StartContract(Wist, 2, 2);
    f.table.Trick = {8, 31, 15, 9};
    EXPECT_EQ(f.table.TrickWinner(), 0) << "the ace of spades wins, the ace of clubs does not";
    f.table.Trick = {0, 7, 6, 31};
    f.table.Leader = 3;
    EXPECT_EQ(f.table.TrickWinner(), 0);
    f.table.Trick = {23, 16, 7, 15};
    EXPECT_EQ(f.table.TrickWinner(), 3) << "the leader keeps it when nobody follows higher";
    f.table.CurrentGame = MavoLayout;
    EXPECT_EQ(f.table.TrickWinner(), 2) << "the layout game gives the lead to the chooser";
}

struct ValueCase {
    int contract;
    std::array<int, 4> trick;
    int value;
};

TEST(TrickRules, TrickValues) {
    // Wist and Levate pay by the trick, the others by the cards in it. In the Total row with 21,
    // 9, 10 and 11 that is -50 for the trick, -40 for a queen and -30 for a diamond. The layout
    // game and a number that is no contract give 0.
    const ValueCase cases[] = {
        {Wist, {0, 1, 2, 3}, 50},
        {Levate, {21, 6, 27, 8}, -50},
        {Total, {21, 6, 27, 8}, -120}, // -50 -40 -30 -200 +200
        {Total, {0, 1, 2, 3}, -50},
        {Total, {21, 9, 10, 11}, -120}, // the queen of diamonds counts as both
        {Total, {5, 13, 29, 16}, -50 - 120 - 30},
        {Queens, {5, 13, 21, 29}, -160},
        {Queens, {6, 27, 16, 0}, 0},
        {HeartKing, {6, 5, 1, 2}, -200},
        {HeartKing, {7, 5, 1, 2}, 0},
        {Club10, {27, 6, 1, 2}, 200},
        {Club10, {26, 28, 1, 2}, 0},
        {DiamondsGame, {16, 17, 21, 8}, -90},
        {MavoLayout, {16, 17, 21, 8}, 0},
        {9, {16, 17, 21, 8}, 0},
    };
    TableFixture f;
    for (const ValueCase& c : cases) {
        f.table.CurrentGame = c.contract;
        f.table.Trick = c.trick;
        EXPECT_EQ(f.table.TrickValue(), c.value) << "contract " << c.contract;
    }
}

TEST(TrickRules, EarlyEnds) {
    TableFixture f;
    // No queen, king of hearts or ten of clubs is held, but 16 and 17 are diamonds, which keeps
    // the diamonds game going.
    f.SetHands({std::vector<int>{0, 1}, {8, 9}, {16, 17}, {24, 25}});
    struct {
        int contract;
        bool over;
    } noScoringCardsLeft[] = {
        {Queens, true}, {HeartKing, true}, {Club10, true}, {DiamondsGame, false},
        {Wist, false},  {Levate, false},   {Total, false}, {MavoLayout, false},
        {-1, true},     {8, true}};
    for (auto c : noScoringCardsLeft) {
        f.table.CurrentGame = c.contract;
        EXPECT_EQ(f.table.ContractOver(), c.over) << c.contract;
    }
    f.table.Seats[3].Cards[5] = 29; // a queen remains
    f.table.CurrentGame = Queens;
    EXPECT_FALSE(f.table.ContractOver());

    // The fixed-length games end with the human's hand, whatever the others hold.
    f.table.Seats[0].Cards.fill(-1);
    for (int game : {Wist, Levate, Total}) {
        f.table.CurrentGame = game;
        EXPECT_TRUE(f.table.ContractOver()) << game;
    }
    // An empty human hand does not end the layout game here, since other seats may still be
    // laying.
    f.table.CurrentGame = MavoLayout;
    EXPECT_FALSE(f.table.ContractOver());
}

} // namespace
} // namespace mavo::testing
