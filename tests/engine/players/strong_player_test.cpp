/*
 * Checks that the searching players decide from what their seat may know, and that the strong one
 * makes two choices that are plain from the cards. For the first, a wrapper sits between the table
 * and the player, changes the hidden hands on the live table, asks again and puts the hands back
 * before the move is made. The other tests set up a position by hand and ask for a single
 * decision.
 */
#include "../scripted_host.h"
#include "engine/players/expert_player.h"
#include "engine/players/strong_player.h"
#include "engine/seat_view.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace mavo::testing {
namespace {

// Wraps a searching player (Strong or Expert) at one seat of a live table. Before each of the
// seat's decisions is handed over, the cards of the other three seats are dealt again among them
// (each keeps its number of cards) a few times, and the decision must not move.
class UnseenCardsShuffler : public ComputerPlayer {
public:
    // Takes over the player but only refers to the table, which must outlive it. The shuffles have
    // their own generator, so they draw nothing from the table's.
    UnseenCardsShuffler(MavoTable& table, std::unique_ptr<ComputerPlayer> player,
                        std::uint32_t seed)
        : table_(table), player_(std::move(player)), rng_(seed) {}

    int TrickCard(const SeatView& view) override {
        return Checked(view, [this](const SeatView& v) { return player_->TrickCard(v); });
    }
    int LayoutCard(const SeatView& view) override {
        return Checked(view, [this](const SeatView& v) { return player_->LayoutCard(v); });
    }
    int Contract(const SeatView& view) override {
        return Checked(view, [this](const SeatView& v) { return player_->Contract(v); });
    }

    // Counts decisions once, but the two counters below count rounds, so each of them can grow by
    // three per decision.
    int decisions = 0;
    int unchanged = 0;
    int hiddenDealsChanged = 0;

private:
    // The same view is handed over each time, so only the hands on the table differ between the
    // calls. The player must also answer the same when asked twice: one whose search ran on from a
    // changing generator state could fail here.
    template <typename Decide> int Checked(const SeatView& view, Decide decide) {
        const int decision = decide(view);
        const auto saved = table_.Seats;
        // A single shuffle may deal the same hands again: with two hidden cards left, that happens
        // half the time. Each round shuffles the hands left by the round before, but compares with
        // the saved ones.
        for (int round = 0; round < 3; ++round) {
            RedealOthers(view.Seat());
            hiddenDealsChanged += table_.Seats != saved ? 1 : 0;
            unchanged += decide(view) == decision ? 1 : 0;
        }
        // Restored before the decision is returned, or the match would go on with the shuffled
        // hands. Only the cards are put back, as nothing else was changed.
        for (int seat = 0; seat < SeatCount; ++seat)
            table_.Seats[seat].Cards = saved[seat].Cards;
        ++decisions;
        return decision;
    }

    // Gathers pointers to the filled slots of the other seats and, in the same order, their cards,
    // then writes the shuffled cards back through the pointers. Empty slots are left out, so a
    // seat with cards in slots 2 and 5 gets two cards in just those slots.
    void RedealOthers(int own) {
        std::vector<int*> places;
        std::vector<int> cards;
        for (int seat = 0; seat < SeatCount; ++seat) {
            for (int& card : table_.Seats[seat].Cards) {
                if (seat != own && card != NoCard) {
                    places.push_back(&card);
                    cards.push_back(card);
                }
            }
        }
        std::shuffle(cards.begin(), cards.end(), rng_);
        for (std::size_t i = 0; i < places.size(); ++i)
            *places[i] = cards[i];
    }

    MavoTable& table_;
    std::unique_ptr<ComputerPlayer> player_;
    std::mt19937 rng_;
};

// Compares cards slot by slot and ignores scores. Two cards that changed places within one hand
// already count as a difference.
bool operator!=(const std::array<TCards, SeatCount>& a, const std::array<TCards, SeatCount>& b) {
    for (int seat = 0; seat < SeatCount; ++seat) {
        if (a[seat].Cards != b[seat].Cards)
            return true;
    }
    return false;
}

// Small budgets: what is checked is where the decisions come from, not their quality.
std::unique_ptr<ComputerPlayer> SmallStrong() {
    return std::make_unique<players::StrongPlayer>(players::SearchBudget{12, 12, 24});
}

std::unique_ptr<ComputerPlayer> SmallExpert() {
    players::ExpertBudget budget;
    budget.cardPlayouts = 60;
    budget.contractSamples = 24;
    return std::make_unique<players::ExpertPlayer>(budget);
}

TEST(SearchingPlayers, NeverLookAtTheCardsTheyCannotSee) {
    // Calls the maker once per seat, so the two wrapped players share no state.
    for (auto make : {&SmallStrong, &SmallExpert}) {
        for (std::uint32_t seed : {3u, 4u}) {
            TableFixture f;
            f.random = SeededRandom(seed);
            UnseenCardsShuffler jack(f.table, make(), seed);
            UnseenCardsShuffler ben(f.table, make(), seed + 100);
            // The table gets plain pointers, so both wrappers have to live until the match is
            // over.
            f.table.SetComputerPlayer(1, &jack);
            f.table.SetComputerPlayer(3, &ben);
            f.table.NewMatch();
            while (!f.table.MatchOver())
                f.PressSlot(f.FirstLegalSlot());
            for (const UnseenCardsShuffler* seat : {&jack, &ben}) {
                // Keeps the next check from passing on nothing, since 0 equals 3 * 0.
                EXPECT_GT(seat->decisions, 100);
                EXPECT_EQ(seat->unchanged, 3 * seat->decisions);
                // Not all three rounds can be asked for, because late in a contract a shuffle
                // often changes nothing. More than two in three on average shows that the test had
                // something to detect.
                EXPECT_GT(seat->hiddenDealsChanged, 2 * seat->decisions)
                    << "the other hands were really dealt anew";
            }
        }
    }
}

TEST(StrongPlayer, ThrowsTheKingOfHeartsOnATrickItCannotWin) {
    TableFixture f;
    players::StrongPlayer strong;
    f.table.SetComputerPlayer(1, &strong);
    // Apart from the king of hearts, seat 1 holds only clubs. It cannot follow a spade, so every
    // card is legal, and none of them can take the trick.
    f.SetHands({{{12, 8, 9, 0, 1, 2, 3, 4},
                 {24, 25, KingOfHearts, 26, 28, 29, 30, 31},
                 {13, 14, 15, 16, 17, 18, 19, 20},
                 {5, 7, 10, 11, 21, 22, 23, 27}}});
    f.StartContract(HeartKing, 0, 0);
    f.table.HumanPlay(0, 0); // the jack of spades; Jack holds no spade
    f.table.ComputerPlay(f.table.Seats[1], 1);
    EXPECT_EQ(f.table.Trick[1], KingOfHearts);
}

TEST(StrongPlayer, ChoosesWistWithTheAcesAndKings) {
    TableFixture f;
    players::StrongPlayer strong;
    f.table.SetComputerPlayer(2, &strong);
    // Seat 2 holds the two highest cards of each suit. Leading first, it can win all eight tricks,
    // and at 50 points each "Wist" brings it 400.
    f.SetHands({{{0, 1, 2, 3, 4, 5, 8, 9},
                 {10, 11, 12, 13, 16, 17, 18, 19},
                 {7, 6, 15, 14, 23, 22, 31, 30},
                 {20, 21, 24, 25, 26, 27, 28, 29}}});
    f.table.Chooser = 2;
    f.table.Leader = 2;
    // Takes one contract out of the choice, leaving the player seven to compare.
    f.table.PlayedGames[2][Club10] = true;
    EXPECT_EQ(f.table.PickComputerContract(), Wist);
    EXPECT_FALSE(f.table.PlayedGames[2][Wist]) << "recorded once the chooser returns it";
}

} // namespace
} // namespace mavo::testing
