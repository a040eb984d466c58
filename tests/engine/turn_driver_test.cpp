/*
 * Drives whole moves through the table and compares the scripted host's event log with the
 * expected order. A press plays the human's card, then the seats after it until the trick is full;
 * the trick is settled, painted and paused over, and the winner's lead-in brings play back to the
 * human. When a contract ends, scores, a new deal and the next chooser come before that lead-in,
 * and the last contract ends the match instead. Most tests call StartContract and SetHands first,
 * then Take to drop the setup's events, so that only those of the press are left.
 */
#include "scripted_host.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace mavo::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// Each seat holds one whole suit, so the leader's card always wins its trick.
const std::array<std::vector<int>, SeatCount> OneSuitEach{std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7},
                                                          {8, 9, 10, 11, 12, 13, 14, 15},
                                                          {16, 17, 18, 19, 20, 21, 22, 23},
                                                          {24, 25, 26, 27, 28, 29, 30, 31}};

struct CutCase {
    int leader;
    std::vector<std::string> afterPress;
};

class CircuitCutTest : public ::testing::TestWithParam<CutCase> {};

// As every seat holds a single suit, nobody can follow and the leader wins, so the leader is the
// same before and after the press and the expected logs differ only in where the circuit is cut.
TEST_P(CircuitCutTest, HumanThenTheSeatsAfterThenTheLeadInFromTheWinner) {
    const CutCase& c = GetParam();
    TableFixture f;
    f.StartContract(Wist, c.leader, c.leader);
    f.SetHands(OneSuitEach);
    // The lead-in the previous call would have played.
    if (c.leader != 0) {
        // The second argument is the place in the trick, not the seat: with seat 2 leading, seats
        // 2 and 3 fill places 0 and 1 and the human's press fills place 2.
        for (int seat = c.leader; seat < SeatCount; ++seat)
            f.table.ComputerPlay(f.table.Seats[seat], seat - c.leader);
    }
    f.host.Take();

    f.PressSlot(0);
    EXPECT_THAT(f.host.Take(), ElementsAreArray(c.afterPress));
    EXPECT_EQ(f.table.Leader, c.leader);
    EXPECT_EQ(f.table.Captions, (TableCaptions{Wist, c.leader, f.table.Seats[c.leader].Name}));
    EXPECT_EQ(f.table.Seats[c.leader].Score, 50);
    EXPECT_TRUE(f.table.AcceptClicks);
    // The direct repaint before the pause cleared the flag, so finding it set means that a new
    // request came afterwards.
    EXPECT_TRUE(f.host.paintRequested);
    EXPECT_EQ(f.host.modalWhileAccepting, 0);
}

// With leader 1 the human plays last, so the trick settles straight after the press and seats 1 to
// 3 lead in with their second cards. With leader 0 all three computer seats answer the press, and
// no lead-in follows the pause because the human is to lead again.
INSTANTIATE_TEST_SUITE_P(
    EachLeader, CircuitCutTest,
    ::testing::Values(CutCase{0,
                              {"play 0 0", "play 1 8", "play 2 16", "play 3 24", "trick 0 50",
                               "repaint", "pause 3000"}},
                      CutCase{1,
                              {"play 0 0", "trick 1 50", "repaint", "pause 3000", "play 1 9",
                               "play 2 17", "play 3 25"}},
                      CutCase{2,
                              {"play 0 0", "play 1 8", "trick 2 50", "repaint", "pause 3000",
                               "play 2 17", "play 3 25"}},
                      CutCase{3,
                              {"play 0 0", "play 1 8", "play 2 16", "trick 3 50", "repaint",
                               "pause 3000", "play 3 25"}}));

// A host whose pause takes its time gets control back at the pause, with the trick still
// on the table and no press taken; Resume carries the move on to the very end a host that
// pauses in place reaches.
TEST(TurnDriver, APauseThatTakesItsTimeHandsBackControlAndResumeFinishesTheMove) {
    // Plays the same move with either kind of pause, hands the full log out through the parameter
    // and returns the winner's score, so that the two runs can be compared.
    const auto play = [](bool pausesTakeTime, std::vector<std::string>& log) {
        TableFixture f;
        f.host.pausesTakeTime = pausesTakeTime;
        f.StartContract(Wist, 2, 2);
        f.SetHands(OneSuitEach);
        for (int seat = 2; seat < SeatCount; ++seat)
            f.table.ComputerPlay(f.table.Seats[seat], seat - 2);
        f.host.Take();
        f.PressSlot(0);
        log = f.host.Take();
        if (pausesTakeTime) {
            EXPECT_EQ(log.back(), "pause 3000");
            EXPECT_TRUE(f.table.Suspended());
            EXPECT_FALSE(f.table.AcceptClicks);
            // In playing order from seat 2: the cards of seats 2, 3, 0 and 1. The trick has been
            // settled but not cleared, so it stays visible during the pause.
            EXPECT_EQ(f.table.Trick, (std::array<int, SeatCount>{16, 24, 0, 8}));
            // A press meanwhile belongs to nobody.
            f.PressSlot(1);
            EXPECT_TRUE(f.host.Take().empty());
            EXPECT_EQ(f.table.Seats[0].Cards[1], 1);
            // The second half of the log is added to the first, so a step that was repeated or
            // lost across the break would show up in the comparison.
            f.table.Resume();
            const std::vector<std::string> rest = f.host.Take();
            log.insert(log.end(), rest.begin(), rest.end());
        }
        EXPECT_FALSE(f.table.Suspended());
        EXPECT_TRUE(f.table.AcceptClicks);
        return f.table.Seats[2].Score;
    };
    std::vector<std::string> inPlace, takingTime;
    EXPECT_EQ(play(false, inPlace), 50);
    EXPECT_EQ(play(true, takingTime), 50);
    EXPECT_EQ(takingTime, inPlace);
}

// A shorter pause changes the pause's length and nothing else: the same events in the
// same order as with the default three seconds.
TEST(TurnDriver, TheChosenTrickPauseChangesOnlyThePausesLength) {
    // Seat 2 wins the first trick and leads the next, so each of the two presses completes a trick
    // and the log holds two pauses.
    const auto play = [](int pauseMs) {
        TableFixture f;
        f.StartContract(Wist, 2, 2);
        f.SetHands(OneSuitEach);
        f.table.TrickPauseMs = pauseMs;
        f.table.ComputerPlay(f.table.Seats[2], 0);
        f.table.ComputerPlay(f.table.Seats[3], 1);
        f.host.Take();
        f.PressSlot(0);
        f.PressSlot(1);
        return f.host.Take();
    };
    const std::vector<std::string> standard = play(MavoTable::DefaultTrickPauseMs);
    EXPECT_EQ(std::count(standard.begin(), standard.end(), "pause 3000"), 2);
    for (int pauseMs : {1500, 750}) {
        std::vector<std::string> expected = standard;
        // The expected log is the default run with only the pause lines rewritten, so any other
        // difference fails the comparison.
        std::replace(expected.begin(), expected.end(), std::string("pause 3000"),
                     "pause " + std::to_string(pauseMs));
        EXPECT_EQ(play(pauseMs), expected) << pauseMs;
    }
}

TEST(TurnDriver, TheCaptionNamesTheWinnerAsNamedWhenTheTrickIsWon) {
    TableFixture f;
    f.StartContract(Wist, 0, 0);
    f.SetHands(OneSuitEach);
    f.table.Seats[0].Name = "Ada";
    f.PressSlot(3);
    EXPECT_EQ(f.table.Captions, (TableCaptions{Wist, 0, "Ada"}));
    // Renaming between two tricks shows that the name is read afresh for each trick. The caption
    // is still shown with an empty name, so whether it shows does not hang on the name's text.
    f.table.Seats[0].Name = "";
    f.PressSlot(4);
    EXPECT_EQ(f.table.Captions, (TableCaptions{Wist, 0, ""}));
    EXPECT_TRUE(f.table.Captions.ShowsHand());
}

TEST(TurnDriver, ContractEndShowsScoresThenDealsAndOpensTheNextChooser) {
    TableFixture f;
    f.StartContract(Wist, 0, 0);
    f.table.PlayedGames[0][Wist] = true;
    // One card each, so this trick empties the human's hand and ends Wist. The cards lie in
    // different slots because the computer seats must skip the empty ones before them.
    f.SetHands({std::vector<int>{-1, 5}, {-1, -1, 13}, {20}, {-1, -1, -1, 30}});
    f.host.choices = {Levate};
    f.PressSlot(1);
    const auto events = f.host.Take();
    // Stops the test here on a wrong count, as the lines below index up to 13. The three lead-in
    // cards come from a shuffled deal, so only their seats are checked.
    ASSERT_EQ(events.size(), 14u);
    EXPECT_THAT(std::vector<std::string>(events.begin(), events.begin() + 12),
                ElementsAre("play 0 5", "play 1 13", "play 2 20", "play 3 30", "trick 0 50",
                            "repaint", "pause 3000", "scores", "deal", "beep", "choose 1 2",
                            StartsWith("play 1 ")));
    EXPECT_THAT(events[12], StartsWith("play 2 "));
    EXPECT_THAT(events[13], StartsWith("play 3 "));
    EXPECT_EQ(f.table.GamesPlayed, 1);
    EXPECT_EQ(f.table.Chooser, 1);
    EXPECT_EQ(f.table.Leader, 1);
    EXPECT_EQ(f.table.CurrentGame, Levate);
    EXPECT_EQ(f.table.Captions.Game, Levate);
    // The contract caption already names the new game, while the winner's caption is gone until a
    // trick of that game has been won.
    EXPECT_FALSE(f.table.Captions.ShowsHand());
    EXPECT_EQ(f.table.Seats[0].Score, 50);
    EXPECT_EQ(MavoTable::CardCount(f.table.Seats[0]), 8);
    EXPECT_EQ(f.host.modalWhileAccepting, 0);
}

TEST(TurnDriver, MatchEndAnnouncesGameOverAndRecordsWithoutAnotherChooser) {
    TableFixture f;
    f.StartContract(Queens, 3, 0);
    // Has to come after StartContract, which sets the count to the chooser's number. This contract
    // is then the 32nd and ends the match.
    f.table.GamesPlayed = 31;
    // The last queen falls in this trick; cards are left in every hand.
    f.SetHands({std::vector<int>{29, 0}, {30, 1}, {8, 2}, {9, 3}});
    f.PressSlot(0);
    EXPECT_THAT(f.host.Take(), ElementsAre("play 0 29", "play 1 30", "play 2 8", "play 3 9",
                                           "trick 1 -40", "repaint", "pause 3000", "scores", "beep",
                                           "confirmation: Game Over !!!", "records"));
    EXPECT_TRUE(f.table.MatchOver());
    EXPECT_TRUE(f.table.AcceptClicks);
    // The turn to choose does not move on to seat 0 once the match is over.
    EXPECT_EQ(f.table.Chooser, 3);

    // Until the next New a press on a remaining card changes nothing.
    const auto hands = f.table.Seats;
    // AcceptClicks is still true at this point and cards are left, so the press has to be refused
    // because the match is over and not because the table is closed.
    f.PressSlot(1);
    f.Click(-1, -1, false);
    EXPECT_THAT(f.host.Take(), IsEmpty());
    for (int seat = 0; seat < SeatCount; ++seat)
        EXPECT_EQ(f.table.Seats[seat].Cards, hands[seat].Cards);
    EXPECT_TRUE(f.table.AcceptClicks);
}

// Seat 3 leads the eight of clubs (25) and the human holds the seven (24), so the seven of hearts
// in slot 0 may not be played. The refusal leaves the turn with the human, who can press again.
TEST(TurnDriver, AnIllegalCardIsRefusedAndChangesNothing) {
    TableFixture f;
    f.StartContract(Wist, 3, 3);
    f.SetHands({std::vector<int>{0, 24}, {8}, {16}, {25}});
    f.table.ComputerPlay(f.table.Seats[3], 0); // Ben leads a club
    f.host.Take();
    f.PressSlot(0);
    EXPECT_THAT(f.host.Take(), ElementsAre("beep", "error: Illegal move !!!"));
    EXPECT_EQ(f.table.Seats[0].Cards[0], 0);
    EXPECT_EQ(f.table.Trick, (std::array<int, 4>{25, -1, -1, -1}));
    EXPECT_TRUE(f.table.AcceptClicks);
}

TEST(TurnDriver, PressesThatHitNoCardAreIgnored) {
    TableFixture f;
    // Before the first match there is nothing to hit.
    for (auto [x, y] : {std::pair{0, 0}, {50, 60}, {-30, 70}, {2000000, 5}})
        f.Click(x, y, false);
    EXPECT_THAT(f.host.Take(), IsEmpty());
    EXPECT_EQ(f.table.CurrentGame, -1);

    f.StartContract(Levate, 0, 0);
    f.SetHands({std::vector<int>{-1, 3}, {8, 9}, {16, 17}, {24, 25}});
    const auto before = f.table.Seats;
    // In turn: the empty slot 0, a point right of the hand, one below it and one left of it.
    for (auto [x, y] : {std::pair{TableFixture::SlotX(0), 60}, {700, 60}, {50, 300}, {-1, 30}})
        f.Click(x, y, false);
    // Moves by slot that name no card: the empty slot, no slot, and slots off the hand.
    for (int slot : {0, NoSlot, -7, HandSize, 1000})
        f.table.PlaySlot(slot);
    EXPECT_THAT(f.host.Take(), IsEmpty());
    for (int seat = 0; seat < SeatCount; ++seat)
        EXPECT_EQ(f.table.Seats[seat].Cards, before[seat].Cards);
}

// The human chooses and leads the first contract, so no computer card follows the choice. The
// table is erased after the deal and before the chooser opens, and clicks are off while it is
// open.
TEST(TurnDriver, NewDealsClearsTheTableAndLetsTheHumanChoose) {
    TableFixture f;
    f.host.choices = {Total};
    f.table.NewMatch();
    EXPECT_THAT(f.host.Take(), ElementsAre("deal", "erase", "beep", "choose 0 3"));
    EXPECT_EQ(f.table.CurrentGame, Total);
    EXPECT_EQ(f.table.Captions.Game, Total);
    EXPECT_FALSE(f.table.Captions.ShowsHand());
    EXPECT_FALSE(f.table.ChoosePending);
    EXPECT_TRUE(f.table.PlayedGames[0][Total]);
    EXPECT_TRUE(f.table.AcceptClicks);
    EXPECT_EQ(f.host.modalWhileAccepting, 0);

    // The human leads the first trick, so any card may be played.
    for (int slot = 0; slot < HandSize; ++slot)
        EXPECT_TRUE(f.IsLegalClick(TableFixture::SlotX(slot), 60));
}

TEST(TurnDriver, TheTableRecordsTheHostsAnswerAndRefusesAContractAlreadyChosen) {
    struct Case {
        const char* name;
        int answer;
        bool accepted;
    };
    const Case cases[] = {
        {"an open contract", Queens, true},
        {"a contract the chooser has chosen before", Wist, false},
        {"past the last contract", ContractCount, false},
    };
    // Each case gets a new fixture, because the throw leaves the table in the middle of a move.
    for (const Case& c : cases) {
        TableFixture f;
        f.StartContract(Wist, 0, 0);
        f.table.PlayedGames[0][Wist] = true;
        // Seat 1 chooses next once this one-trick contract is over, so it is this row, not the row
        // of seat 0, that makes Wist a repeated choice.
        f.table.PlayedGames[1][Wist] = true;
        f.SetHands({std::vector<int>{5}, {13}, {21}, {29}});
        f.host.choices = {c.answer};
        if (!c.accepted) {
            // The host's answer is not taken on trust: a taken contract or a number out of range
            // throws out of the press itself.
            EXPECT_THROW(f.PressSlot(0), std::logic_error) << c.name;
            continue;
        }
        f.PressSlot(0);
        EXPECT_EQ(f.table.CurrentGame, c.answer) << c.name;
        EXPECT_TRUE(f.table.PlayedGames[1][c.answer]) << c.name;
        EXPECT_EQ(
            f.table.PlayedGames[1],
            (std::array<bool, ContractCount>{false, true, false, false, true, false, false, false}))
            << c.name;
    }
}

// A chooser closed without a choice (the program quits meanwhile) stops the match where it
// is: nothing is recorded, nothing is thrown, and the table takes no more moves.
TEST(TurnDriver, AChooserClosedWithoutAChoiceStopsTheMatchWhereItIs) {
    TableFixture f;
    f.StartContract(Wist, 0, 0);
    f.table.PlayedGames[0][Wist] = true;
    f.SetHands({std::vector<int>{5}, {13}, {21}, {29}});
    // The one-card hands end Wist with the press, so the chooser for seat 1 opens within it and
    // gets this answer. The old contract stays current and clicks stay off, as the match cannot go
    // on.
    f.host.choices = {NoContract};
    f.PressSlot(0);
    EXPECT_TRUE(f.table.Abandoned());
    EXPECT_EQ(f.table.CurrentGame, Wist);
    EXPECT_EQ(f.table.PlayedGames[1], (std::array<bool, ContractCount>{}));
    EXPECT_FALSE(f.table.AcceptClicks);
}

TEST(TurnDriver, TheDirectRepaintAnswersTheRequestsBeforeThePause) {
    TableFixture f;
    f.StartContract(Wist, 0, 0);
    f.SetHands({std::vector<int>{5, 0}, {13, 8}, {21, 16}, {29, 24}});
    // Starts true so that the test also fails if no pause is ever logged and the hook never writes
    // to it.
    bool requestOpenAtPause = true;
    f.host.afterEvent = [&] {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test that fits a pause of any length.
        if (f.host.events.back().rfind("pause", 0) == 0)
            requestOpenAtPause = f.host.paintRequested;
    };
    f.PressSlot(0);
    EXPECT_FALSE(requestOpenAtPause);
    EXPECT_TRUE(f.host.paintRequested) << "the lead-in after the pause asks for a repaint again";
}

TEST(TurnDriver, QueensEndsAfterTheTrickOfTheLastQueenWithCardsLeft) {
    TableFixture f;
    f.StartContract(Queens, 0, 0);
    f.table.PlayedGames[0][Queens] = true;
    // No computer seat holds a heart, so on the first heart each discards its lowest slot, which
    // is a queen: 3 * -40 = -120. The human keeps the queen of hearts, so the contract cannot end
    // before the second press.
    f.SetHands({std::vector<int>{5, 0, 1}, {13, 8, 9}, {21, 16, 17}, {29, 24, 25}});
    f.PressSlot(1); // the seven of hearts draws three queens
    EXPECT_EQ(f.table.Seats[0].Score, -120);
    EXPECT_EQ(f.table.GamesPlayed, 0);
    f.host.Take();
    f.PressSlot(0); // the last queen
    const auto events = f.host.Take();
    // The chooser's pick is random here because no choice was scripted, so the comparison stops at
    // the beep before it.
    EXPECT_THAT(std::vector<std::string>(events.begin(), events.begin() + 10),
                ElementsAre("play 0 5", "play 1 8", "play 2 16", "play 3 24", "trick 0 -40",
                            "repaint", "pause 3000", "scores", "deal", "beep"));
    EXPECT_EQ(f.table.Seats[0].Score, -160);
    EXPECT_EQ(f.table.GamesPlayed, 1);
}

} // namespace
} // namespace mavo::testing
