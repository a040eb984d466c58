/*
 * Plays a seeded match without a window, storing it in a history and keeping a copy of the table
 * at every event. One listener feeds both the copies and the writer, so the two see the same
 * events in the same order. The computer seats play by themselves inside the runner, while the
 * player's decisions are made here, between its calls.
 */
#include "support/played_match.h"

#include "engine/match/match.h"
#include "engine/match/silent_runner.h"
#include "engine/players/classic_player.h"
#include "history/match_recorder.h"
#include "history/match_writer.h"

#include <bit>
#include <stdexcept>

namespace mavo::fixture {

namespace {

PlayedEvent SeenAt(const Match& match, const MatchEvent& event) {
    PlayedEvent played;
    played.event = event;
    for (int seat = 0; seat < SeatCount; ++seat) {
        played.hands[seat] = match.Seats[seat].Cards;
        played.scores[seat] = match.Seats[seat].Score;
    }
    played.trick = match.Trick;
    played.laid = match.Laid;
    return played;
}

// The player's decisions: its first open contract and its first legal card. A contract is
// chosen as soon as it is asked for; the next decision returned is a card (or the end).
Decision PlayersNextCard(SilentRunner& runner, const Match& match) {
    // The lowest set bit is the first legal action: a mask of binary 10100 plays action 2.
    while (match.NextDecision().kind == Decision::Kind::Contract)
        runner.Play(std::countr_zero(match.LegalActions()));
    return match.NextDecision();
}

} // namespace

PlayedMatch PlayIntoHistory(const history::HistoryDatabase& history, std::uint64_t seed,
                            int contracts, int pressesMore) {
    history::MatchWriter writer(history);
    SeededRandom random(seed);
    Match match(random);
    ClassicPlayer classic(random);
    SilentRunner runner(match);
    // The player's seat gets no player object, so its decisions are left to this function.
    for (int seat = HumanSeat + 1; seat < SeatCount; ++seat)
        runner.SetPlayer(seat, &classic);
    PlayedMatch played;
    runner.SetListener([&](const Match& now, const MatchEvent& event) {
        played.events.push_back(SeenAt(now, event));
        writer.Observe(now, event);
    });
    // The generator's state must be taken before NewMatch, while it still stands where the match
    // starts.
    writer.StartMatch(random.State(), DefaultHumanName,
                      {history::HumanKind, "classic", "classic", "classic"});
    played.id = *writer.MatchId();
    played.seed = random.State();
    runner.NewMatch();
    Decision decision = PlayersNextCard(runner, match);
    const auto press = [&] {
        if (decision.kind != Decision::Kind::Card)
            throw std::logic_error("no card of the player's to press");
        runner.Play(std::countr_zero(match.LegalActions()));
        decision = PlayersNextCard(runner, match);
    };
    // The press that ends the last wanted contract also chooses the next one if the player is
    // asked for it.
    while (match.GamesPlayed < contracts && !match.MatchOver())
        press();
    for (int more = 0; more < pressesMore && !match.MatchOver(); ++more)
        press();
    writer.LeaveMatch();
    return played;
}

} // namespace mavo::fixture
