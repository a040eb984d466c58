// The silent runner against the table's own runner: the same seats' players asked the same
// questions play the same matches, event for event; and the seats it leaves to its caller.
#include "engine/match/silent_runner.h"
#include "engine/mavo_table.h"
#include "engine/players/classic_player.h"
#include "engine/silent_host.h"

#include <bit>
#include <gtest/gtest.h>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace mavo {
namespace {

// An event with the match's standing right after it, as whoever follows the match sees it.
struct Seen {
    // The totals come from the event and the scores from the match's seats, so a comparison covers
    // what was announced as well as what the match held at that moment.
    MatchEvent::Kind kind;
    int seat, card, contract, value;
    std::array<std::int32_t, SeatCount> totals;
    std::array<std::int32_t, SeatCount> scores;
    int leader, chooser, game;
    bool operator==(const Seen&) const = default;
};

// Copies the values out while the event is being told, because the match moves on afterwards and a
// reference would show a later standing.
Seen SeenOf(const Match& match, const MatchEvent& event) {
    return {
        event.kind,
        event.seat,
        event.card,
        event.contract,
        event.value,
        event.totals,
        {match.Seats[0].Score, match.Seats[1].Score, match.Seats[2].Score, match.Seats[3].Score},
        match.Leader,
        match.Chooser,
        match.CurrentGame};
}

class RecordingHost : public SilentHost {
public:
    std::vector<Seen> seen;
    // Reads through the table pointer, so the host must be given its table before the first match
    // starts.
    void EventShown(const MatchEvent& event) override { seen.push_back(SeenOf(*table, event)); }
};

TEST(SilentRunner, PlaysTheSameMatchesAsTheTablesRunnerEventForEvent) {
    // The table: Classic seats, and the human pressing its first legal card.
    RecordingHost host;
    // Both sides start from seed 11 but own separate generators. The streams stay in step only
    // while both runners draw equally often and in the same order.
    SeededRandom tableRandom(11);
    MavoTable table(host, tableRandom);
    host.table = &table;

    SeededRandom silentRandom(11);
    Match match(silentRandom);
    ClassicPlayer classic(silentRandom);
    SilentRunner runner(match);
    // Here the human's seat has a Classic player too, so the comparison also needs its answers
    // there to equal the first legal card pressed on the table.
    for (int seat = 0; seat < SeatCount; ++seat)
        runner.SetPlayer(seat, &classic);
    std::vector<Seen> seen;
    runner.SetListener(
        [&seen](const Match& now, const MatchEvent& event) { seen.push_back(SeenOf(now, event)); });

    // The generators are not reseeded between rounds, so a surplus draw in one match can show up
    // as a different deal in the next.
    for (int round = 0; round < 5; ++round) {
        host.seen.clear();
        seen.clear();
        table.NewMatch();
        while (!table.MatchOver()) {
            // The view is built anew for each press, with the question that fits the current
            // contract.
            const SeatView human(table, HumanSeat,
                                 table.InLayoutContract() ? SeatView::Ask::LayoutCard
                                                          : SeatView::Ask::TrickCard);
            table.PlaySlot(human.FirstLegal());
        }
        runner.PlayMatch();
        ASSERT_TRUE(match.MatchOver());
        ASSERT_EQ(seen.size(), host.seen.size()) << "match " << round;
        EXPECT_TRUE(seen == host.seen) << "match " << round;
        for (int seat = 0; seat < SeatCount; ++seat)
            EXPECT_EQ(match.Seats[seat].Score, table.Seats[seat].Score);
    }
}

TEST(SilentRunner, StopsAtTheSeatsLeftToItsCallerAndRefusesWhatTheRulesRefuse) {
    SeededRandom random(5);
    Match match(random);
    ClassicPlayer classic(random);
    SilentRunner runner(match);
    for (int seat = 1; seat < SeatCount; ++seat)
        runner.SetPlayer(seat, &classic);
    int events = 0;
    runner.SetListener([&events](const Match&, const MatchEvent&) { ++events; });

    Decision decision = runner.NewMatch();
    EXPECT_EQ(decision.kind, Decision::Kind::Contract);
    EXPECT_EQ(decision.seat, HumanSeat);
    EXPECT_GT(events, 0) << "the deal is told";
    // Contracts count from 0, so ContractCount is one past the last. The refusal must leave the
    // choice open, since Wist is accepted straight after.
    EXPECT_FALSE(runner.Play(ContractCount)) << "no such contract";
    EXPECT_TRUE(runner.Play(Wist));
    int decisions = 0;
    while ((decision = match.NextDecision()).kind != Decision::Kind::Nothing) {
        ASSERT_EQ(decision.seat, HumanSeat) << "only the caller's seat is left to decide";
        const unsigned legal = match.LegalActions();
        // Every slot the rules refuse is refused and changes nothing.
        for (int action = 0; action < HandSize; ++action) {
            if ((legal >> action & 1u) == 0 && decision.kind == Decision::Kind::Card) {
                // The tuple holds copies, and the event count is among them: a refused card may
                // neither alter the hand or trick nor tell the listener anything.
                const auto before = std::tuple(match.Seats[0].Cards, match.Trick, events);
                EXPECT_FALSE(runner.Play(action));
                EXPECT_TRUE(before == std::tuple(match.Seats[0].Cards, match.Trick, events));
            }
        }
        // Bit n stands for action n, so the count of trailing zeros is the lowest legal action: a
        // mask of binary 10100 gives 2.
        ASSERT_TRUE(runner.Play(std::countr_zero(legal)));
        ++decisions;
    }
    EXPECT_TRUE(match.MatchOver());
    // With 32 contracts in a match the bound is 8 * 31 / 2 = 124. Contract choices made inside the
    // loop count as well; the opening Wist does not.
    EXPECT_GE(decisions, 8 * (ContractsPerMatch - 1) / 2) << "the human played its cards";
}

// A player that answers a card the rules refuse.
class WrongPlayer : public ClassicPlayer {
public:
    using ClassicPlayer::ClassicPlayer;
    // Gives the lowest refused slot, or NoSlot when the whole hand is legal. Contracts and layout
    // cards are still answered as Classic does.
    int TrickCard(const SeatView& view) override {
        for (int slot = 0; slot < HandSize; ++slot) {
            if (!view.IsLegal(slot))
                return slot;
        }
        return NoSlot;
    }
};

// A refused move from the caller makes Play return false, whereas one from a seated player ends
// PlayMatch with an exception.
TEST(SilentRunner, APlayersRefusedMoveIsAFaultOfThatPlayer) {
    SeededRandom random(2);
    Match match(random);
    ClassicPlayer classic(random);
    WrongPlayer wrong(random);
    SilentRunner runner(match);
    runner.SetPlayer(HumanSeat, &classic);
    for (int seat = 1; seat < SeatCount; ++seat)
        runner.SetPlayer(seat, &wrong);
    EXPECT_THROW(runner.PlayMatch(), std::logic_error);
}

} // namespace
} // namespace mavo
