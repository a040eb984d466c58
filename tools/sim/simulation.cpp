#include "tools/sim/simulation.h"

#include "tools/sim/sim_fault.h"

#include <string>

namespace mavo::sim {

std::uint32_t HumanSeed(std::uint32_t seed) {
    // One step of a 64-bit mixer (splitmix64): nearby seeds give unrelated streams.
    std::uint64_t z = std::uint64_t{seed} + 0x9E3779B97F4A7C15u;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    z ^= z >> 31;
    return static_cast<std::uint32_t>(z >> 32);
}

Simulation::Simulation(const SimulationSettings& settings, MatchObserver& observer)
    : observer_(observer), tableRandom_(settings.seed), humanRandom_(HumanSeed(settings.seed)),
      human_(humanRandom_), host_(human_, observer, settings.recordsDir),
      table_(host_, tableRandom_) {
    host_.Attach(table_);
    table_.Seats[HumanSeat].Name = settings.playerName;
}

void Simulation::PlayMatch() {
    observer_.NewCommand(matches_);
    table_.NewMatch();
    ExpectClicksAccepted("the New command");
    int presses = 0;
    while (!table_.MatchOver()) {
        if (++presses > MaxPressesPerMatch)
            throw SimFault("match " + std::to_string(matches_) + " has not ended after " +
                           std::to_string(MaxPressesPerMatch) + " presses");
        const ClickPoint point = human_.NextClick(table_.Seats[HumanSeat]);
        observer_.Clicked(point.x, point.y);
        table_.HandleClick(point.x, point.y, false);
        ExpectClicksAccepted("a press");
    }
    ++matches_;
}

void Simulation::ExpectClicksAccepted(const char* after) const {
    if (!table_.AcceptClicks)
        throw SimFault(std::string("the table takes no more presses after ") + after +
                       " in match " + std::to_string(matches_));
}

} // namespace mavo::sim
