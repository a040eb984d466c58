/*
 * Sets up one table with its four sources of moves and drives it through matches. The constructor
 * seats the players, and a match then runs from StartMatch through repeated Press calls to
 * FinishMatch, which adds the final scores to the running records. A press is a point on the
 * table, whether it came from the simulated presser or from a player's choice of card, so both
 * take the same path into the table. PlayMatch runs these steps in one go but does not call
 * Resume, so a run whose decision gate holds the table needs the single steps.
 */
#include "tools/sim/simulation.h"

#include "engine/seat_view.h"
#include "geometry/table_layout.h"
#include "tools/sim/external_player.h"
#include "tools/sim/sim_fault.h"

#include <algorithm>
#include <string>

namespace mavo::sim {

std::uint32_t HumanSeed(std::uint32_t seed) {
    // The human's stream is unrelated to the table's, even for nearby seeds.
    return static_cast<std::uint32_t>(SplitMix64(seed) >> 32);
}

Simulation::Simulation(const SimulationSettings& settings, MatchObserver& observer)
    : observer_(observer), tableRandom_(settings.seed), humanRandom_(HumanSeed(settings.seed)),
      human_(humanRandom_), host_(human_, observer, settings.recordsDir),
      table_(host_, tableRandom_) {
    // The host is built before the table it serves, so it gets the table only here.
    host_.Attach(table_);
    table_.Seats[HumanSeat].Name = settings.playerName;
    for (int seat = 0; seat < SeatCount; ++seat) {
        const SeatChoice& choice = settings.seats[static_cast<std::size_t>(seat)];
        // A seat's own generator, apart from the table's and the presser's streams.
        const std::uint64_t seed = (std::uint64_t{HumanSeed(settings.seed)} << 8) + seat;
        const std::string name = seat == HumanSeat ? settings.playerName : ComputerNames[seat];
        std::unique_ptr<ComputerPlayer>& player = players_[static_cast<std::size_t>(seat)];
        // For a "random" human seat no branch applies and player stays null: the table is given a
        // null player there, and seatPlayer is not consulted.
        if (choice.IsExternal())
            player = std::make_unique<ExternalPlayer>(choice.command, name, settings.playerTimeout);
        else if (seat != HumanSeat || !choice.Is("random"))
            player = choice.kind->make({tableRandom_, seed});
        // The simulated presser decides for a "random" human seat; nobody is asked.
        ComputerPlayer* sitting = player.get();
        if (settings.seatPlayer && player) {
            if (ComputerPlayer* given = settings.seatPlayer(seat, *player))
                sitting = given;
        }
        table_.SetComputerPlayer(seat, sitting);
    }
    humanPresses_ = settings.seats[HumanSeat].Is("random");
    host_.SetHumanPresses(humanPresses_);
    host_.SetDecisionGate(settings.decisionGate);
}

void Simulation::FinishPlayers() {
    for (auto& player : players_) {
        // The cast of an empty seat's null pointer gives null, so that seat is skipped.
        if (auto* external = dynamic_cast<ExternalPlayer*>(player.get()))
            external->Finish();
    }
}

void Simulation::PlayMatch() {
    StartMatch();
    while (!table_.MatchOver())
        Press();
    FinishMatch();
}

void Simulation::StartMatch() {
    presses_ = 0;
    observer_.NewCommand(matches_);
    // Reported before NewMatch, so that the state is the one the match starts from.
    observer_.MatchSeeded(tableRandom_.State());
    table_.NewMatch();
    ExpectClicksAccepted("the New command");
}

void Simulation::Press() {
    // The count is checked before the press is made: press 100,000 still goes through, the next
    // one throws.
    if (++presses_ > MaxPressesPerMatch)
        throw SimFault("match " + std::to_string(matches_) + " has not ended after " +
                       std::to_string(MaxPressesPerMatch) + " presses");
    const ClickPoint point =
        humanPresses_ ? human_.NextClick(table_.Seats[HumanSeat]) : PlayerClick();
    observer_.Clicked(point.x, point.y);
    // The press as the window takes it: the card under it, if any, is the move.
    table_.PlaySlot(layout::HandSlotAt(point.x, point.y));
    ExpectClicksAccepted("a press");
}

void Simulation::Resume() {
    table_.Resume();
    ExpectClicksAccepted("a decision from elsewhere");
}

void Simulation::FinishMatch() {
    // Called once per match, since each call adds the scores again.
    CountResult();
    ++matches_;
}

ClickPoint Simulation::PlayerClick() {
    const bool laying = table_.CurrentGame == MavoLayout;
    const SeatView view(table_, HumanSeat,
                        laying ? SeatView::Ask::LayoutCard : SeatView::Ask::TrickCard);
    ComputerPlayer& player = table_.PlayerOf(HumanSeat);
    const int slot = laying ? player.LayoutCard(view) : player.TrickCard(view);
    const layout::Point corner = layout::HandSlotPlace(slot);
    return {corner.x + layout::CardWidth / 2, corner.y + layout::CardHeight / 2};
}

void Simulation::CountResult() {
    // Starts from a real score rather than zero, so that it holds when all are negative: with -30,
    // -10, -10 and -50 the best is -10, and two seats get a win.
    std::int32_t best = table_.Seats[0].Score;
    for (const TCards& seat : table_.Seats)
        best = std::max(best, seat.Score);
    for (int seat = 0; seat < SeatCount; ++seat) {
        records_[seat].totalScore += table_.Seats[seat].Score;
        records_[seat].wins += table_.Seats[seat].Score == best ? 1 : 0;
    }
}

void Simulation::ExpectClicksAccepted(const char* after) const {
    // A table held for a decision from elsewhere takes presses again once it has come.
    if (!table_.AcceptClicks && !table_.Suspended())
        throw SimFault(std::string("the table takes no more presses after ") + after +
                       " in match " + std::to_string(matches_));
}

} // namespace mavo::sim
