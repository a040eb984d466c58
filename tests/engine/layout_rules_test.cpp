/*
 * Plays the layout contract, in which each suit is opened by its jack and built outwards to the
 * seven and the ace, from hands and laid cards set directly by the test. A test then makes a move
 * and compares the host's event log, the scores and the turn state. Cards run eight to a suit: 0
 * is the seven of hearts, 3 the ten, 4 the jack, 7 the ace, and 12, 20 and 28 are the other jacks.
 * Seats 0 to 3 are the human, Jack, Sandra and Ben. ComputerPlay takes one seat's turn, while
 * PressSlot and PassTurn also run the seats that follow.
 */
#include "scripted_host.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace mavo::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// Copies at most n events, for tests that care only about how a long log begins. A log shorter
// than n is returned whole, so the matcher reports the difference and nothing is read past the
// end.
std::vector<std::string> Prefix(const std::vector<std::string>& events, std::size_t n) {
    return {events.begin(), events.begin() + static_cast<long>(std::min(n, events.size()))};
}

// Lay marks cards as already on the table without playing them: no events, no extra turn for an
// ace and no skip for a seven. Hands are not touched either, so a test keeps laid cards out of
// them itself.
struct LayoutFixture : TableFixture {
    void Lay(std::initializer_list<int> cards) {
        for (int card : cards)
            table.Laid[card] = true;
    }
};

TEST(LayoutRules, AComputerSeatLaysItsFirstLayableCard) {
    LayoutFixture f;
    f.StartContract(MavoLayout, 0, 0);
    // The seven and ten of hearts need their neighbours laid first, so slots 0 and 1 are passed
    // over. The jack of hearts in slot 3 could be laid too, but comes later.
    f.SetHands({std::vector<int>{}, {0, 3, 28, 4}, {}, {}});
    EXPECT_EQ(f.table.ComputerPlay(f.table.Seats[1], 1), PlayResult::LaidOrPassed);
    EXPECT_TRUE(f.table.Laid[28]) << "the jack in slot 2 is the first card that can be laid";
    EXPECT_FALSE(f.table.Laid[4]);
    // A played card leaves -1 in its slot, and the other cards keep their places.
    EXPECT_EQ(f.table.Seats[1].Cards[2], -1);
}

TEST(LayoutRules, OpeningPassWhenTheHumanHoldsNoJack) {
    LayoutFixture f;
    f.host.choices = {MavoLayout};
    f.host.beforeChoose = [&] {
        // The human gets no 4, 12, 20 or 28, so nothing can be laid at the start. Ben holds two
        // jacks and plays 20, the first in his hand.
        f.SetHands({std::vector<int>{0, 1, 2, 3, 5, 6, 7, 8},
                    {4, 9, 10, 11, 13, 14, 15, 16},
                    {12, 17, 18, 19, 21, 22, 23, 24},
                    {20, 25, 26, 27, 28, 29, 30, 31}});
    };
    // The contract each line was shown under: the pass is still shown under the old captions.
    std::vector<int> captionShown;
    // Runs once per event, so the captions line up one to one with the nine events below.
    f.host.afterEvent = [&] { captionShown.push_back(f.table.Captions.Game); };
    f.table.NewMatch();
    EXPECT_THAT(f.host.Take(),
                ElementsAre("deal", "erase", "beep", "choose 0 0", "beep",
                            "information: You passed", "play 1 4", "play 2 12", "play 3 20"));
    EXPECT_THAT(captionShown,
                ElementsAre(NoContract, NoContract, NoContract, NoContract, NoContract, NoContract,
                            MavoLayout, MavoLayout, MavoLayout));
    EXPECT_EQ(f.table.Captions.Game, MavoLayout);
    EXPECT_FALSE(f.table.Captions.ShowsHand());
    EXPECT_EQ(f.table.Leader, 0);
    EXPECT_TRUE(f.table.AcceptClicks);
    EXPECT_EQ(f.FirstLegalSlot(), 3) << "the ten of hearts now fits under the jack";
}

TEST(LayoutRules, TurnCheckPassesTheHumanInALaterLayoutGame) {
    LayoutFixture f;
    f.StartContract(Wist, 0, 0);
    f.SetHands({std::vector<int>{0}, {8}, {16}, {24}});
    f.host.choices = {MavoLayout};
    f.host.beforeChoose = [&] {
        // Each computer seat has its jack in slot 0. Once 12, 20 and 28 lie, the human still has
        // nothing: his hearts wait for the 4, and his 8 waits for the rest of the spades below the
        // jack.
        f.SetHands({std::vector<int>{0, 1, 2, 3, 5, 6, 7, 8},
                    {12, 4, 9, 10, 11, 13, 14, 15},
                    {20, 16, 17, 18, 19, 21, 22, 23},
                    {28, 24, 25, 26, 27, 29, 30, 31}});
    };
    // The last card of the one-trick Wist contract ends it, and the layout contract is chosen and
    // begun within the same press.
    f.PressSlot(0);
    const auto events = f.host.Take();
    // Skips the events of the Wist trick and starts at Jack's choice.
    const auto start = std::find(events.begin(), events.end(), "choose 1 0");
    ASSERT_NE(start, events.end());
    EXPECT_THAT(std::vector<std::string>(start, events.end()),
                ElementsAre("choose 1 0", "erase", "play 1 12", "play 2 20", "play 3 28", "beep",
                            "information: You passed", "play 1 4", "play 2 19", "play 3 27"));
    EXPECT_EQ(f.table.Leader, 1);
    EXPECT_GE(f.FirstLegalSlot(), 0);
}

TEST(LayoutRules, AComputerAceWithCardsLeftPlaysAgainAtOnce) {
    LayoutFixture f;
    f.StartContract(MavoLayout, 0, 0);
    // With jack, queen and king down, Jack can lay the ace, 7, and at once follows it with the 12.
    // The human can then lay his 2 on the 3 he has just played, so no pass is shown.
    f.Lay({4, 5, 6});
    f.SetHands({std::vector<int>{3, 2}, {7, 12, 1}, {20, 16}, {28, 24}});
    f.PressSlot(0);
    EXPECT_THAT(f.host.Take(),
                ElementsAre("play 0 3", "play 1 7", "play 1 12", "play 2 20", "play 3 28"));
}

TEST(LayoutRules, TheHumansExtraTurnRestartsTheCircuitFromTheHuman) {
    LayoutFixture f;
    f.StartContract(MavoLayout, 1, 1);
    f.Lay({4, 5, 6});
    f.SetHands({std::vector<int>{7, 12, 13}, {20, 21, 22}, {28, 29, 30}, {3, 2, 1}});
    f.PressSlot(0); // the ace: another turn, nobody else plays yet
    EXPECT_THAT(f.host.Take(), ElementsAre("play 0 7"));
    // The contract started with Jack leading. The ace moves the lead to the human, so the next
    // circuit counts from him.
    EXPECT_EQ(f.table.Leader, 0);
    EXPECT_TRUE(f.table.AcceptClicks);
    EXPECT_TRUE(f.host.paintRequested);

    f.PressSlot(1); // the human, Jack, Sandra and Ben; then Jack, Sandra and Ben again
    EXPECT_THAT(f.host.Take(), ElementsAre("play 0 12", "play 1 20", "play 2 28", "play 3 3",
                                           "play 1 21", "play 2 29", "play 3 2"));
    EXPECT_EQ(f.table.Leader, 1);
}

TEST(LayoutRules, AnAceThatLeavesNothingToLayIsAPass) {
    LayoutFixture f;
    f.StartContract(MavoLayout, 0, 0);
    f.Lay({4, 5, 6});
    // After the ace the human holds only the 2, which needs the 3 that is still in Jack's hand.
    // The extra turn therefore becomes a pass and play goes on with Jack.
    f.SetHands({std::vector<int>{7, 2}, {12, 3}, {20, 21}, {28, 29}});
    f.PressSlot(0);
    EXPECT_THAT(Prefix(f.host.Take(), 6), ElementsAre("play 0 7", "beep", "information: You passed",
                                                      "play 1 12", "play 2 20", "play 3 28"));
}

TEST(LayoutRules, AnIllegalCardIsRefused) {
    LayoutFixture f;
    f.StartContract(MavoLayout, 0, 0);
    f.SetHands({std::vector<int>{0, 12}, {4}, {20}, {28}});
    f.PressSlot(0);
    EXPECT_THAT(f.host.Take(), ElementsAre("beep", "error: Illegal move !!!"));
    // A refused card changes nothing: it is neither laid nor taken out of its slot.
    EXPECT_FALSE(f.table.Laid[0]);
    EXPECT_EQ(f.table.Seats[0].Cards[0], 0);
}

TEST(LayoutRules, TheHumanFinishesWithAnAceAndTheOthersPlayOnWithoutHim) {
    LayoutFixture f;
    f.StartContract(MavoLayout, 0, 0);
    f.Lay({4, 5, 6});
    // The 3, 2 and 1 depend on each other in seat order, so each computer seat can lay its heart
    // first and finish with its jack a circuit later.
    f.SetHands({std::vector<int>{7}, {3, 12}, {2, 20}, {1, 28}});
    f.host.choices = {Wist};
    f.PressSlot(0);
    const auto events = f.host.Take();
    EXPECT_THAT(Prefix(events, 13),
                ElementsAre("play 0 7", "beep", "information: You finished the game", "play 1 3",
                            "play 2 2", "play 3 1", "play 1 12", "beep",
                            "information: Jack finished the game", "play 2 20", "beep",
                            "information: Sandra finished the game", "play 3 28"));
    // A seat that has finished drops out silently. It is not reported as passing or skipped in the
    // later circuits.
    EXPECT_THAT(events, Not(Contains(HasSubstr("You passed"))));
    EXPECT_THAT(events, Not(Contains(HasSubstr("You skipped"))));
    EXPECT_THAT(events, Contains("choose 1 1"));
    // You 400, Jack 200, Sandra 100, Ben nothing.
    EXPECT_EQ(f.table.Seats[0].Score, 400);
    EXPECT_EQ(f.table.Seats[1].Score, 200);
    EXPECT_EQ(f.table.Seats[2].Score, 100);
    EXPECT_EQ(f.table.Seats[3].Score, 0);
    // The next contract has begun by now, so the state of the layout has to be cleared: finishing
    // order, laid cards and a pending skip.
    EXPECT_TRUE(f.table.FinishOrder.empty());
    EXPECT_TRUE(std::none_of(f.table.Laid.begin(), f.table.Laid.end(), [](bool b) { return b; }));
    EXPECT_FALSE(f.table.SkipNext);
    EXPECT_EQ(f.table.GamesPlayed, 1);
    EXPECT_EQ(f.table.CurrentGame, Wist);
}

TEST(LayoutRules, AComputerAceAsTheLastCardFinishesWithoutAnotherTurn) {
    LayoutFixture f;
    f.StartContract(MavoLayout, 0, 0);
    f.Lay({4, 5, 6});
    f.SetHands({std::vector<int>{12}, {7}, {20}, {28}});
    // An ace usually gives another turn, but an empty hand takes precedence and the result is
    // Finished.
    EXPECT_EQ(f.table.ComputerPlay(f.table.Seats[1], 1), PlayResult::Finished);
    EXPECT_THAT(f.host.Take(),
                ElementsAre("play 1 7", "beep", "information: Jack finished the game"));
    EXPECT_EQ(f.table.FinishOrder, std::vector<std::string>{"Jack"});
}

struct SevenCase {
    const char* name;
    std::array<std::vector<int>, SeatCount> hands; // seat 1 lays the seven of hearts
    bool skip;
};

// The hands are counted after the seven is laid. With {0, 13} against Ben's single card two seats
// still hold cards and the skip is set; with {0} alone only Ben does, and it is not.
TEST(LayoutRules, ASevenSkipsOnlyWhenTwoSeatsKeepCards) {
    const SevenCase cases[] = {
        {"four seats hold cards", {std::vector<int>{12}, {0, 13}, {20}, {28}}, true},
        {"three seats, the seven is the last card", {std::vector<int>{}, {0}, {20}, {28}}, true},
        {"one other seat, the layer keeps cards", {std::vector<int>{}, {0, 13}, {}, {28}}, true},
        {"one other seat, the seven is the last card", {std::vector<int>{}, {0}, {}, {28}}, false},
        {"nobody else holds cards", {std::vector<int>{}, {0, 13}, {}, {}}, false},
    };
    for (const SevenCase& c : cases) {
        LayoutFixture f;
        f.StartContract(MavoLayout, 0, 0);
        f.Lay({1, 2, 3, 4});
        f.SetHands(c.hands);
        const PlayResult result = f.table.ComputerPlay(f.table.Seats[1], 1);
        EXPECT_EQ(f.table.SkipNext, c.skip) << c.name;
        // Laying the last card reports Finished even when it is a seven, so the skip has to be
        // read from SkipNext and not from the result.
        EXPECT_EQ(result, c.hands[1].size() == 1 ? PlayResult::Finished : PlayResult::SevenLaid)
            << c.name;
    }
}

TEST(LayoutRules, ASkipPassesOverSeatsWithoutCards) {
    LayoutFixture f;
    f.StartContract(MavoLayout, 0, 0);
    f.Lay({1, 2, 3, 4});
    // Sandra is empty and comes right after Jack. Ben holds two jacks he could lay, so only the
    // skip can stop him.
    f.SetHands({std::vector<int>{}, {0, 13}, {}, {12, 28}});
    f.table.ComputerPlay(f.table.Seats[1], 1);
    ASSERT_TRUE(f.table.SkipNext);
    // Drops the events of Jack's seven so that the later check sees the skip alone.
    f.host.Take();
    EXPECT_EQ(f.table.ComputerPlay(f.table.Seats[2], 2), PlayResult::NoCards);
    EXPECT_TRUE(f.table.SkipNext) << "a seat without cards does not use up the skip";
    // A skipped seat returns the same result as an empty one. The message, the cleared flag and
    // Ben's two remaining cards tell them apart.
    EXPECT_EQ(f.table.ComputerPlay(f.table.Seats[3], 3), PlayResult::NoCards);
    EXPECT_FALSE(f.table.SkipNext);
    EXPECT_THAT(f.host.Take(), ElementsAre("beep", "information: Ben skipped"));
    EXPECT_EQ(MavoTable::CardCount(f.table.Seats[3]), 2);
}

TEST(LayoutRules, TheHumansSevenSkipsJack) {
    LayoutFixture f;
    f.StartContract(MavoLayout, 0, 0);
    f.Lay({1, 2, 3, 4});
    // Jack could lay his 20 but loses the turn. Ben's 13 must wait for the human's 12, so he plays
    // the 5 from his second slot.
    f.SetHands({std::vector<int>{0, 12}, {20, 21}, {28, 29}, {13, 5}});
    f.PressSlot(0);
    EXPECT_THAT(f.host.Take(), ElementsAre("play 0 0", "beep", "information: Jack skipped",
                                           "play 2 28", "play 3 5"));
    EXPECT_FALSE(f.table.SkipNext);
}

TEST(LayoutRules, TheHumanIsSkippedByTheTurnCheck) {
    LayoutFixture f;
    f.StartContract(MavoLayout, 3, 3);
    f.Lay({1, 2, 3, 4});
    // Ben's seven comes up when the lead is back with him, and the human, next in order, loses his
    // turn although he holds the jack 12. Jack has finished by then and is passed over without a
    // message.
    f.SetHands({std::vector<int>{12, 13}, {20}, {28, 29}, {0, 5}});
    f.table.PassTurn(); // the rest of a circuit led by Ben: Jack and Sandra
    EXPECT_THAT(f.host.Take(),
                ElementsAre("play 1 20", "beep", "information: Jack finished the game", "play 2 28",
                            "play 3 0", "beep", "information: You skipped", "play 2 29", "beep",
                            "information: Sandra finished the game", "play 3 5", "beep",
                            "information: Ben finished the game"));
    EXPECT_FALSE(f.table.SkipNext);
    EXPECT_TRUE(f.table.AcceptClicks);
}

// Places are worth 400, 200, 100 and 0, and go to seats by looking up the recorded names.
struct BonusCase {
    const char* humanName;
    std::vector<std::string> finishedBefore; // Sandra finishes fourth
    std::array<int, SeatCount> scores;
};

TEST(LayoutRules, FinishingBonusesFollowTheNamesInFinishingOrder) {
    const BonusCase cases[] = {
        {"You", {"Jack", "You", "Ben"}, {200, 400, 0, 100}},
        {"Ben", {"Ben", "Jack", "Ben"}, {500, 200, 0, 0}},
        {"Ada", {"You", "Jack", "Ben"}, {0, 200, 0, 100}}, // renamed after finishing
    };
    for (const BonusCase& c : cases) {
        LayoutFixture f;
        f.StartContract(MavoLayout, 2, 2);
        f.table.Seats[0].Name = c.humanName;
        f.table.FinishOrder = c.finishedBefore;
        // Sandra's only card is a jack, so PassTurn lets her finish fourth, which ends the
        // contract and pays the bonuses.
        f.SetHands({std::vector<int>{}, {}, {4}, {}});
        f.host.choices = {Wist};
        f.table.PassTurn();
        for (int seat = 0; seat < SeatCount; ++seat)
            EXPECT_EQ(f.table.Seats[seat].Score, c.scores[seat]) << c.humanName << " seat " << seat;
        EXPECT_TRUE(f.table.FinishOrder.empty());
        EXPECT_EQ(f.table.GamesPlayed, 3);
        EXPECT_EQ(f.table.Chooser, 3);
        EXPECT_THAT(f.host.events, Contains("information: Sandra finished the game"));
    }
}

} // namespace
} // namespace mavo::testing
