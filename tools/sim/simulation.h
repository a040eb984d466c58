#pragma once

#include "engine/mavo_table.h"
#include "engine/random_source.h"
#include "tools/sim/external_player.h"
#include "tools/sim/human_player.h"
#include "tools/sim/match_observer.h"
#include "tools/sim/seat_kinds.h"
#include "tools/sim/sim_host.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace mavo::sim {

struct SimulationSettings {
    std::uint32_t seed = 1;
    std::string playerName = DefaultHumanName;
    // The records file's directory with its trailing '/'; empty: no records.
    std::string recordsDir;
    // Who plays each seat.
    SeatChoices seats = DefaultSeats();
    // How long an outside player may take over an answer, and over its exit at the end.
    std::chrono::milliseconds playerTimeout = DefaultPlayerTimeout;
    // A seat whose decisions come from elsewhere (a friend at a remote table): the player
    // that sits there instead of the seat's own, which it is handed as its stand-in.
    // Unset, or nullptr for a seat: the seat's own player decides.
    std::function<ComputerPlayer*(int seat, ComputerPlayer& own)> seatPlayer;
    // Asked before each decision of a seat's player: true holds the table until Resume
    // (the answer has to come from far away first). Unset: nothing is held.
    std::function<bool(int seat)> decisionGate;
};

// How one seat has done over the finished matches of a run.
struct SeatRecord {
    std::int64_t totalScore = 0;
    int wins = 0; // matches in which its total was highest, ties counting for each
};

// The seed of the simulated human's own generator, derived from the run's seed so
// that the human's presses do not follow the deals' stream.
std::uint32_t HumanSeed(std::uint32_t seed);

// One table, played by the engine for the computer seats and by the simulated human
// for seat 0, match after match, as a player pressing New again and again would.
class Simulation {
public:
    Simulation(const SimulationSettings& settings, MatchObserver& observer);

    // Gives the New command and presses on the table until the match is over.
    // Throws SimFault when the table stops taking presses or a match does not end.
    void PlayMatch();

    // The same match a step at a time, for a table whose decisions come from far away:
    // StartMatch, then Press whenever the table waits for the human seat's move and
    // Resume once a held decision has come, until MatchOver; then FinishMatch.
    void StartMatch();
    // Whether the table waits for the human seat's move (neither held nor over).
    bool WaitsForPress() const {
        return !table_.MatchOver() && !table_.Suspended() && table_.AcceptClicks;
    }
    bool MatchOver() const { return table_.MatchOver(); }
    // One press for the human seat: the simulated presser's, or the centre of the card
    // its player picks.
    void Press();
    void Resume();
    void FinishMatch();

    const MavoTable& Table() const { return table_; }
    int MatchesPlayed() const { return matches_; }
    std::int64_t ContractsPlayed() const { return host_.ContractsPlayed(); }
    std::int64_t TricksPlayed() const { return host_.TricksPlayed(); }
    const std::array<SeatRecord, SeatCount>& SeatRecords() const { return records_; }
    // Closes every outside player's input and waits for it.
    void FinishPlayers();

    // More presses than any match can need: a match has at most 256 turns of the
    // human, and a press plays with a chance of at least one in ten.
    static constexpr int MaxPressesPerMatch = 100'000;

private:
    void ExpectClicksAccepted(const char* after) const;
    // The press of a human seat that a player decides for: the centre of its card.
    ClickPoint PlayerClick();
    void CountResult();

    MatchObserver& observer_;
    SeededRandom tableRandom_;
    SeededRandom humanRandom_;
    HumanPlayer human_;
    SimHost host_;
    MavoTable table_;
    std::array<std::unique_ptr<ComputerPlayer>, SeatCount> players_;
    bool humanPresses_ = true;
    std::array<SeatRecord, SeatCount> records_{};
    int matches_ = 0;
    int presses_ = 0;
};

} // namespace mavo::sim
