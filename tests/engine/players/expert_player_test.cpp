// The Expert level's reading of the table: what a chooser's contract says about its hand,
// and decisions that follow from what the seat sees alone, the same every time.
#include "../scripted_host.h"
#include "engine/players/choice_evidence.h"
#include "engine/players/expert_player.h"
#include "engine/players/expert_search.h"
#include "engine/rules/contracts.h"

#include <gtest/gtest.h>
#include <vector>

namespace mavo::testing {
namespace {

using players::ChoiceLogLikelihood;
using players::ChoiceModel;
using rules::Bit;
using rules::CardSet;

CardSet SetOf(std::initializer_list<int> cards) {
    CardSet set = 0;
    for (int card : cards)
        set |= Bit(card);
    return set;
}

// Seat 1 watches seat 2 play the contract seat 2 chose with every other contract still open.
players::SeatKnowledge WatchingTheChooser(int contract) {
    players::SeatKnowledge knowledge;
    knowledge.seat = 1;
    knowledge.chooser = 2;
    knowledge.contract = contract;
    knowledge.chosen[2][contract] = true;
    return knowledge;
}

double ChoiceFit(const players::SeatKnowledge& knowledge, CardSet chooserHand) {
    std::array<CardSet, SeatCount> hands{};
    hands[knowledge.chooser] = chooserHand;
    return ChoiceLogLikelihood(knowledge, hands, ChoiceModel{});
}

TEST(ContractChoiceEvidence, AHandThatFitsTheChoiceWeighsMoreThanOneThatContradictsIt) {
    const CardSet acesAndKings = SetOf({7, 6, 15, 14, 23, 22, 31, 30});
    const CardSet sevensAndEights = SetOf({0, 1, 8, 9, 16, 17, 24, 25});
    const CardSet clubTenWithAceAndKing =
        SetOf({TenOfClubs, CardOf(Clubs, Ace), CardOf(Clubs, King), 0, 1, 8, 9, 16});
    const CardSet noClubs = SetOf({0, 1, 2, 8, 9, 10, 16, 17});
    struct Case {
        int contract;
        CardSet fits;
        CardSet contradicts;
    };
    const Case cases[] = {
        {Wist, acesAndKings, sevensAndEights},
        {Levate, sevensAndEights, acesAndKings},
        {Club10, clubTenWithAceAndKing, noClubs},
    };
    for (const Case& c : cases) {
        const players::SeatKnowledge knowledge = WatchingTheChooser(c.contract);
        EXPECT_GT(ChoiceFit(knowledge, c.fits), ChoiceFit(knowledge, c.contradicts) + 0.5)
            << rules::Contracts[c.contract].name;
        EXPECT_LT(ChoiceFit(knowledge, c.fits), 0) << "a log probability";
    }
}

TEST(ContractChoiceEvidence, ReadsTheChoosersWholeDealAndNothingWhereTheChoiceWasForced) {
    const CardSet acesAndKings = SetOf({7, 6, 15, 14, 23, 22, 31, 30});
    players::SeatKnowledge knowledge = WatchingTheChooser(Wist);
    const double dealt = ChoiceFit(knowledge, acesAndKings);

    // The cards the chooser has played so far count as dealt to it.
    knowledge.played = {{2, 7}, {3, 0}, {0, 1}, {1, 2}, {2, 15}};
    EXPECT_DOUBLE_EQ(ChoiceFit(knowledge, acesAndKings & ~SetOf({7, 15})), dealt);

    // The seat's own choice tells it nothing new, nor a chooser's last open contract.
    players::SeatKnowledge own = WatchingTheChooser(Wist);
    own.chooser = own.seat;
    own.chosen[own.seat][Wist] = true;
    EXPECT_EQ(ChoiceFit(own, acesAndKings), 0);
    players::SeatKnowledge forced = WatchingTheChooser(Wist);
    forced.chosen[2].fill(true);
    EXPECT_EQ(ChoiceFit(forced, SetOf({0, 1, 8, 9, 16, 17, 24, 25})), 0);
}

TEST(MatchWinChance, CountsOnlyAWinAtTheEndAndSpreadsEarlier) {
    using players::MatchWinChance;
    struct Case {
        std::array<std::int64_t, SeatCount> totals;
        int toCome;
        double low, high;
    };
    const Case cases[] = {
        // The last contract: a best total wins, shared or not; one point short loses.
        {{300, 300, -50, 0}, 0, 1.0, 1.0},
        {{299, 300, -50, 0}, 0, 0.0, 0.0},
        // Level with three seats and much to come: one chance in eight.
        {{0, 0, 0, 0}, 20, 0.125, 0.125},
        // A lead counts for more the fewer contracts are left to lose it in.
        {{400, 0, 0, 0}, 30, 0.15, 0.25},
        {{400, 0, 0, 0}, 2, 0.45, 0.55},
        {{-400, 0, 0, 0}, 2, 0.0, 0.01},
    };
    for (const Case& c : cases) {
        const double chance = MatchWinChance(c.totals, 0, c.toCome, 250);
        EXPECT_GE(chance, c.low - 1e-12) << c.totals[0] << " with " << c.toCome << " to come";
        EXPECT_LE(chance, c.high + 1e-12) << c.totals[0] << " with " << c.toCome << " to come";
    }
}

// Every decision of one Expert seat over a whole match, and the match's final scores.
struct ExpertMatch {
    std::vector<int> decisions;
    std::array<std::int32_t, SeatCount> scores{};
};

class RecordingExpert : public ComputerPlayer {
public:
    explicit RecordingExpert(std::vector<int>& decisions) : decisions_(decisions) {}
    int TrickCard(const SeatView& view) override { return Kept(expert_.TrickCard(view)); }
    int LayoutCard(const SeatView& view) override { return Kept(expert_.LayoutCard(view)); }
    int Contract(const SeatView& view) override { return Kept(expert_.Contract(view)); }

private:
    int Kept(int decision) {
        decisions_.push_back(decision);
        return decision;
    }
    static players::ExpertBudget SmallBudget() {
        players::ExpertBudget budget;
        budget.cardPlayouts = 200;
        budget.trickDeals = 200;
        budget.trickPlayouts = 2000;
        budget.contractSamples = 40;
        return budget;
    }
    players::ExpertPlayer expert_{SmallBudget()};
    std::vector<int>& decisions_;
};

ExpertMatch PlayExpertMatch(std::uint32_t seed) {
    ExpertMatch match;
    TableFixture f;
    f.random = SeededRandom(seed);
    RecordingExpert jack(match.decisions), ben(match.decisions);
    f.table.SetComputerPlayer(1, &jack);
    f.table.SetComputerPlayer(3, &ben);
    f.host.beforeChoose = [&] {
        if (f.table.Chooser != HumanSeat)
            f.host.choices.push_front(f.table.PickComputerContract());
    };
    f.table.NewMatch();
    while (!f.table.MatchOver())
        f.PressSlot(f.FirstLegalSlot());
    for (int seat = 0; seat < SeatCount; ++seat)
        match.scores[seat] = f.table.Seats[seat].Score;
    return match;
}

TEST(ExpertPlayer, PlaysTheSameMatchAgainFromTheSameSeed) {
    const ExpertMatch first = PlayExpertMatch(21);
    const ExpertMatch again = PlayExpertMatch(21);
    EXPECT_GT(first.decisions.size(), 100u);
    EXPECT_EQ(first.decisions, again.decisions);
    EXPECT_EQ(first.scores, again.scores);
    EXPECT_NE(PlayExpertMatch(22).decisions, first.decisions) << "another seed, another match";
}

} // namespace
} // namespace mavo::testing
