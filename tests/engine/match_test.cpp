/*
 * Plays matches from start to end on seeded generators and checks what must hold whatever cards
 * are played. Two of the tests hook a check to the host's events, so the table is inspected in the
 * middle of a contract and not just at the end, while random presses drive the human's seat. The
 * replay test records the human's inputs in one run and feeds them to a second run on the same
 * seed. The last test works on the match directly and compares generator states to tell given
 * deals from drawn ones.
 */
#include "scripted_host.h"

#include <gtest/gtest.h>
#include <map>
#include <numeric>
#include <random>

namespace mavo::testing {
namespace {

// Every card is in at most one place: a hand, the trick or the layout.
::testing::AssertionResult EachCardInOnePlace(const MavoTable& table) {
    // Counts the places of each card. Hands and trick hold card numbers, with negative ones for
    // empty places that must not be used as an index, while the layout is a flag per card. A card
    // found nowhere is accepted, since cards of earlier tricks have left the table.
    std::array<int, DeckSize> seen{};
    for (const TCards& seat : table.Seats) {
        for (int card : seat.Cards) {
            if (card >= 0)
                ++seen[card];
        }
    }
    for (int card : table.Trick) {
        if (card >= 0)
            ++seen[card];
    }
    for (int card = 0; card < DeckSize; ++card) {
        if (table.Laid[card])
            ++seen[card];
        if (seen[card] > 1)
            return ::testing::AssertionFailure() << "card " << card << " is in two places";
    }
    return ::testing::AssertionSuccess();
}

// Counts broken rules instead of asserting, so that a match runs on and the test reports once per
// seed. The hook captures this, so a recorder must stay where it was built for as long as its
// fixture sends events.
struct MatchRecorder {
    TableFixture& f;
    std::map<std::pair<int, int>, int> choices; // (seat, contract) -> times chosen
    int plays = 0;
    int brokenInvariants = 0;

    explicit MatchRecorder(TableFixture& fixture) : f(fixture) {
        f.host.afterEvent = [this] {
            const std::string& event = f.host.events.back();
            if (!EachCardInOnePlace(f.table))
                ++brokenInvariants;
            if (event.rfind("play ", 0) == 0) {
                ++plays;
                // The choosing seat follows from the number of finished contracts: with 5 played,
                // seat 5 % 4 = 1 must be the chooser.
                if (f.table.Chooser != f.table.GamesPlayed % 4)
                    ++brokenInvariants;
            }
            if (event.rfind("choose ", 0) == 0)
                ++choices[{f.table.Chooser, f.table.CurrentGame}];
        };
    }
};

// Presses a random legal card, now and then after a press that must be ignored or refused.
void PressLikeAPlayer(TableFixture& f, std::mt19937& rng) {
    std::vector<int> legal;
    for (int slot = 0; slot < HandSize; ++slot) {
        if (f.IsLegalClick(TableFixture::SlotX(slot), 60))
            legal.push_back(slot);
    }
    ASSERT_FALSE(legal.empty()) << "whenever a call returns the human has a card to play";
    // About one call in five clicks at a random point first, x from -20 to 679 and y from 0 to
    // 499, so also left of the window. The cast comes before the subtraction because the
    // generator's values are unsigned and would wrap below zero.
    if (rng() % 5 == 0)
        f.Click(static_cast<int>(rng() % 700) - 20, static_cast<int>(rng() % 500), false);
    // The legal slots were gathered before the stray click, so the table is asked again whether it
    // still takes a press.
    if (!f.table.MatchOver() && f.table.AcceptClicks)
        f.PressSlot(legal[rng() % legal.size()]);
}

TEST(Match, WholeMatchesKeepTheRulesInvariants) {
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        TableFixture f;
        f.random = SeededRandom(seed);
        MatchRecorder recorder(f);
        std::mt19937 rng(seed);
        f.table.NewMatch();
        int presses = 0;
        while (!f.table.MatchOver()) {
            ASSERT_TRUE(f.table.AcceptClicks);
            PressLikeAPlayer(f, rng);
            // A failed assertion in PressLikeAPlayer only leaves that function, so the test has to
            // stop itself here.
            if (::testing::Test::HasFatalFailure())
                return;
            // The human has at most 32 * 8 = 256 cards to play in a match. The limit turns a match
            // that no longer moves on into a failure instead of an endless loop.
            ASSERT_LT(++presses, 1000) << "seed " << seed;
        }
        EXPECT_EQ(recorder.brokenInvariants, 0) << "seed " << seed;
        EXPECT_EQ(f.host.modalWhileAccepting, 0) << "seed " << seed;
        EXPECT_EQ(f.table.GamesPlayed, 32);
        // The last contract has index 31, and 31 % 4 = 3: the chooser does not move on once the
        // match is over.
        EXPECT_EQ(f.table.Chooser, 3);
        EXPECT_EQ(recorder.choices.size(), 32u) << "every seat chooses every contract";
        for (const auto& [choice, times] : recorder.choices)
            EXPECT_EQ(times, 1) << "seat " << choice.first << " contract " << choice.second;
        int total = 0;
        for (const TCards& seat : f.table.Seats)
            total += seat.Score;
        // The sum does not depend on who wins what. Four layout games hand out 4 * 700 = 2800, so
        // the other 28 contracts must come to -4800 together.
        EXPECT_EQ(total, -2000) << "seed " << seed;
        EXPECT_EQ(f.host.events.back(), "records");
    }
}

TEST(Match, EveryLayoutGameEndsWithAllCardsLaidAndSevenHundredPoints) {
    int layoutGames = 0;
    for (std::uint32_t seed = 1; seed <= 1000; ++seed) {
        TableFixture f;
        f.random = SeededRandom(seed);
        // Each seat in turn chooses the layout game first: four layout games, one per chooser.
        f.host.choices = {MavoLayout, MavoLayout, MavoLayout, MavoLayout};
        int plays = 0, finished = 0, scoreBefore = 0, brokenInvariants = 0;
        f.host.afterEvent = [&] {
            const std::string& event = f.host.events.back();
            if (!EachCardInOnePlace(f.table))
                ++brokenInvariants;
            if (event.rfind("play ", 0) == 0)
                ++plays;
            if (event.find(" finished the game") != std::string::npos)
                ++finished;
            // The press that ends the fourth layout game runs on into the next contract, whose
            // events still reach this hook and must not be measured as a layout game.
            if (event == "scores" && f.table.GamesPlayed <= 4) {
                int total = 0;
                for (const TCards& seat : f.table.Seats)
                    total += seat.Score;
                EXPECT_EQ(plays, 32) << "seed " << seed;
                EXPECT_EQ(finished, 4) << "seed " << seed;
                // Scores run on through the match, so one game's points are the growth of the
                // total since the previous layout game.
                EXPECT_EQ(total - scoreBefore, 700) << "seed " << seed;
                EXPECT_TRUE(f.table.FinishOrder.empty());
                EXPECT_FALSE(f.table.SkipNext);
                scoreBefore = total;
                plays = finished = 0;
                ++layoutGames;
            }
        };
        std::mt19937 rng(seed);
        f.table.NewMatch();
        int presses = 0;
        while (f.table.GamesPlayed < 4) {
            PressLikeAPlayer(f, rng);
            if (::testing::Test::HasFatalFailure())
                return;
            ASSERT_LT(++presses, 200) << "seed " << seed;
        }
        EXPECT_EQ(brokenInvariants, 0) << "seed " << seed;
    }
    // 1000 seeds with four games each. Without this count the checks inside the hook could be
    // skipped unnoticed.
    EXPECT_EQ(layoutGames, 4000);
}

// A host for a match that is kept to be played again: the computer seats pick their own
// contracts, as the window's chooser shows them, and the human's come from humanPick.
struct ReplayHost : ScriptedHost {
    // Must be set before the match starts, because calling an empty function throws.
    std::function<int()> humanPick;
    int ChooseContract() override {
        if (table->Chooser != HumanSeat)
            return table->PickComputerContract();
        return humanPick();
    }
};

// Serves both as the record of a run and as the input of its replay; a replay reads only the
// contracts and the slots.
struct PlayedMatch {
    std::vector<int> contracts; // the human's, in order
    std::vector<int> slots;     // the human's moves, in order
    std::vector<std::string> events;
    std::array<std::int32_t, SeatCount> scores{};
};

// Plays a match from the New command on a table of this seed. Without inputs the human
// chooses and plays at random (its own generator, not the table's); with inputs it
// chooses and plays exactly those.
PlayedMatch PlayMatch(std::uint32_t seed, const PlayedMatch* inputs) {
    ReplayHost host;
    SeededRandom random(seed);
    MavoTable table(host, random);
    // The table takes the host when it is built, so the link back can only be made afterwards. It
    // must be there before NewMatch, since ChooseContract goes through it.
    host.table = &table;
    std::mt19937 rng(seed);
    PlayedMatch played;
    std::size_t nextContract = 0;
    std::size_t nextSlot = 0;
    host.humanPick = [&] {
        int contract = NoContract;
        if (inputs != nullptr) {
            // A replay that asks for more contracts than were recorded has gone another way, and
            // at() makes it throw rather than read past the end. The slots below are read
            // likewise.
            contract = inputs->contracts.at(nextContract++);
        } else {
            auto row = table.PlayedGames[HumanSeat];
            std::vector<int> open;
            for (int c = 0; c < ContractCount; ++c) {
                if (!row[c])
                    open.push_back(c);
            }
            // Never empty here: the human is asked eight times in a match and uses up one of eight
            // contracts each time.
            contract = open[rng() % open.size()];
        }
        played.contracts.push_back(contract);
        return contract;
    };
    table.NewMatch();
    while (!table.MatchOver()) {
        int slot = NoSlot;
        if (inputs != nullptr) {
            slot = inputs->slots.at(nextSlot++);
        } else {
            std::vector<int> legal;
            for (int s = 0; s < HandSize; ++s) {
                if (table.IsLegalSlot(s))
                    legal.push_back(s);
            }
            slot = legal.at(rng() % legal.size());
        }
        played.slots.push_back(slot);
        table.PlaySlot(slot);
    }
    played.events = host.Take();
    for (int seat = 0; seat < SeatCount; ++seat)
        played.scores[seat] = table.Seats[seat].Score;
    return played;
}

TEST(Match, TheSeedTheHumansContractsAndSlotsReplayAWholeMatch) {
    for (std::uint32_t seed : {3u, 17u, 99u}) {
        const PlayedMatch first = PlayMatch(seed, nullptr);
        // 32 contracts shared by four choosers make eight for the human.
        ASSERT_EQ(first.contracts.size(), 8u);
        const PlayedMatch again = PlayMatch(seed, &first);
        EXPECT_EQ(again.contracts, first.contracts) << "seed " << seed;
        // The replay takes its inputs from the first run, so these two lists mainly show that it
        // used up all of them. The scores and events below are what the table worked out anew.
        EXPECT_EQ(again.slots, first.slots) << "seed " << seed;
        EXPECT_EQ(again.scores, first.scores) << "seed " << seed;
        EXPECT_EQ(again.events, first.events) << "seed " << seed;
    }
}

// Keeps the slot order, so two deals are equal only if each card is in the same slot of the same
// seat.
DealtHands HandsOf(const Match& match) {
    DealtHands hands{};
    for (int seat = 0; seat < SeatCount; ++seat)
        hands[seat] = match.Seats[seat].Cards;
    return hands;
}

TEST(Match, GivenDealsAreDealtInTurnWithoutDrawingThenTheDealsDrawAgain) {
    DealtHands ascending{};
    DealtHands descending{};
    for (int card = 0; card < DeckSize; ++card) {
        // Card 9 goes to seat 9 / 8 = 1, slot 9 % 8 = 1. The descending deal puts 31 - 9 = 22 in
        // that place, so the two deals differ in every slot.
        ascending[card / HandSize][card % HandSize] = card;
        descending[card / HandSize][card % HandSize] = DeckSize - 1 - card;
    }
    SeededRandom random(5);
    Match match(random);
    match.GiveDeals({ascending, descending});
    // Read before NewMatch, which already deals the first given hands. An equal state after both
    // deals proves that neither drew from the generator.
    const std::uint64_t before = random.State();
    match.NewMatch();
    EXPECT_EQ(HandsOf(match), ascending);
    match.Deal();
    EXPECT_EQ(HandsOf(match), descending);
    EXPECT_EQ(random.State(), before);
    EXPECT_EQ(match.GivenDealsLeft(), 0u);

    // Used up, the deals draw from the generator as a match given nothing does.
    SeededRandom same(5);
    // Both generators now stand at the same state, so the next deal of each match must give the
    // same hands, whatever was dealt before.
    same.SetState(before);
    Match drawing(same);
    drawing.Deal();
    match.Deal();
    EXPECT_NE(random.State(), before);
    EXPECT_EQ(HandsOf(match), HandsOf(drawing));

    // Deals given and cleared are never dealt.
    match.GiveDeals({ascending});
    match.ClearGivenDeals();
    match.Deal();
    EXPECT_NE(HandsOf(match), ascending);
}

} // namespace
} // namespace mavo::testing
