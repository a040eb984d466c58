// The table in words: card names, and the description of each kind of table a player meets.
#include "dialogs/test_table.h"
#include "ui/table_description.h"

#include <gtest/gtest.h>

using namespace mavo;

namespace {

// Gives each test a fresh table to fill in by hand before asking DescribeTable for its words. The
// reference is bound to a member of the fixture, so it has to stay declared after it.
struct DescribeTableTest : ::testing::Test {
    mavo::testing::TestTable fixture;
    MavoTable& table = fixture.table;

    void SetHand(std::array<int, HandSize> cards) { table.Seats[HumanSeat].Cards = cards; }
};

TEST(CardNameTest, NamesRankAndSuitFromTheCardNumber) {
    // A card number is suit times eight plus rank, with hearts, spades, diamonds, clubs as suits 0
    // to 3 and the seven as rank 0. So 12 is 1 * 8 + 4, the jack of spades, and 27 is 3 * 8 + 3,
    // the ten of clubs. Numbers that are no card give an empty name.
    const std::pair<int, const char*> cases[] = {
        {0, "seven of hearts"}, {6, "king of hearts"},
        {12, "jack of spades"}, {21, "queen of diamonds"},
        {27, "ten of clubs"},   {31, "ace of clubs"},
        {NoCard, ""},           {DeckSize, ""},
    };
    for (const auto& [card, name] : cases)
        EXPECT_EQ(CardName(card), name) << "card " << card;
}

TEST_F(DescribeTableTest, BeforeTheFirstMatchNothingIsUnderWay) {
    const TableWords words = DescribeTable(table, 0);
    EXPECT_EQ(words.Name, "Card table, no match under way");
    EXPECT_EQ(words.Description, "No match under way.");
}

TEST_F(DescribeTableTest, ATrickContractGivesCaptionsLeadHandTrickBySeatAndTheFramedCard) {
    table.CurrentGame = Wist;
    table.Captions = {Wist, 1, "Jack"};
    table.Leader = 2;
    // The words follow slot order and skip the empty slots. The framed index counts slots, not
    // cards held: 3 is the ten of hearts, though that is the third card named.
    SetHand({CardOf(Clubs, Seven), NoCard, CardOf(Clubs, Ace), CardOf(Hearts, Ten), NoCard, NoCard,
             NoCard, CardOf(Spades, Queen)});
    // Sandra led the nine of hearts, Ben followed with the ace; the human and Jack are next.
    table.Trick = {CardOf(Hearts, Nine), CardOf(Hearts, Ace), NoCard, NoCard};

    // The trick is stored in order of play, so entry i belongs to seat (Leader + i) % 4. With
    // leader 2 that gives Sandra, Ben, the human in seat 0, then Jack.
    const TableWords words = DescribeTable(table, 3);
    EXPECT_EQ(words.Name, "Card table, Wist");
    EXPECT_EQ(words.Description,
              "Current Game: Wist. Hand: Jack. Sandra has the lead. "
              "Your hand: seven of clubs, ace of clubs, ten of hearts, queen of spades. "
              "Trick: Sandra, nine of hearts; Ben, ace of hearts; You, not played yet; "
              "Jack, not played yet. Framed card: ten of hearts.");
}

TEST_F(DescribeTableTest, TheHumanIsNamedAsOnTheTableAndAnEmptyNameStillSaysYou) {
    table.CurrentGame = Levate;
    table.Leader = HumanSeat;
    table.Trick = {CardOf(Diamonds, King), NoCard, NoCard, NoCard};
    // The seat's name is used in the trick only; the sentence about the lead still says "You".
    table.Seats[HumanSeat].Name = "Zoë";
    EXPECT_NE(DescribeTable(table, -1).Description.find(
                  "You have the lead. Your hand is empty. Trick: Zoë, king of diamonds; Jack,"),
              std::string::npos);
    table.Seats[HumanSeat].Name.clear();
    EXPECT_NE(DescribeTable(table, -1).Description.find("Trick: You, king of diamonds;"),
              std::string::npos);
}

TEST_F(DescribeTableTest, TheLayoutContractGivesItsFourRowsAndNoTrick) {
    table.CurrentGame = MavoLayout;
    table.Captions = {MavoLayout, 3, "Ben"}; // the hand caption is left over; not shown
    table.Leader = 1;
    SetHand({NoCard, CardOf(Hearts, Seven), NoCard, NoCard, NoCard, NoCard, NoCard, NoCard});
    // Laid is indexed by card number. The three suits filled here and the one left out cover each
    // wording of a row: a run named by its two ends, a single card, a full row and an empty one.
    for (int rank = Nine; rank <= Queen; ++rank)
        table.Laid[CardOf(Hearts, rank)] = true;
    table.Laid[CardOf(Diamonds, JackRank)] = true;
    for (int rank = Seven; rank <= Ace; ++rank)
        table.Laid[CardOf(Clubs, rank)] = true;

    const TableWords words = DescribeTable(table, 1);
    EXPECT_EQ(words.Name, "Card table, Mavo");
    EXPECT_EQ(words.Description,
              "Current Game: Mavo. Jack has the lead. Your hand: seven of hearts. "
              "Hearts row: nine to queen. Spades row: empty. Diamonds row: jack. "
              "Clubs row: seven to ace. Framed card: seven of hearts.");
}

TEST_F(DescribeTableTest, AFrameOnAnEmptySlotOrOutsideTheHandNamesNoCard) {
    table.CurrentGame = Total;
    SetHand({NoCard, CardOf(Spades, Eight), NoCard, NoCard, NoCard, NoCard, NoCard, NoCard});
    // -1 means no frame, 0 and 2 are empty slots, and HandSize is one past the last slot, so the
    // index has to be checked against both ends before the hand is read.
    for (int slot : {-1, 0, 2, HandSize})
        EXPECT_EQ(DescribeTable(table, slot).Description.find("Framed"), std::string::npos)
            << "slot " << slot;
    EXPECT_NE(DescribeTable(table, 1).Description.find("Framed card: eight of spades."),
              std::string::npos);
}

TEST_F(DescribeTableTest, WhileTheFirstContractIsChosenOnlyTheHandIsDescribed) {
    table.StartMatch();
    ASSERT_TRUE(table.ChoosePending);
    const TableWords words = DescribeTable(table, 0);
    EXPECT_EQ(words.Name, "Card table, choosing a game");
    // rfind from position 0 compares the start of the text only, which leaves open which cards the
    // hand holds.
    EXPECT_EQ(words.Description.rfind("No game chosen yet. Your hand: ", 0), 0u);
    EXPECT_EQ(words.Description.find("row"), std::string::npos);
}

TEST_F(DescribeTableTest, AFinishedMatchSaysSo) {
    table.CurrentGame = Queens;
    // The count of games played decides that the match is over, even while CurrentGame still names
    // a contract.
    table.GamesPlayed = ContractsPerMatch;
    EXPECT_EQ(DescribeTable(table, -1).Description.rfind("The match is over. ", 0), 0u);
}

} // namespace
