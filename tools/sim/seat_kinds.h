#pragma once

#include "engine/cards.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace mavo::sim {

// Who plays a seat in the simulator.
enum class SeatKind {
    Random,   // the human seat: the simulated presser; a computer seat: any legal move
    Classic,  // the standard first-fit play and random contract
    Strong,   // the searching player
    Policy,   // the searching player's rollout policy on its own (rules of thumb)
    External, // an outside program speaking the player protocol
};

struct SeatChoice {
    SeatKind kind = SeatKind::Classic;
    std::string command; // for External: the shell command that starts the player

    // The kind as the per-seat summary names it ("external" for any outside player).
    std::string_view KindName() const;
};

using SeatChoices = std::array<SeatChoice, SeatCount>;

// The simulated presser for the human, the Classic player for the others.
SeatChoices DefaultSeats();

// Reads "K,K,K,K" (You, Jack, Sandra, Ben), each random, classic, strong, policy or
// external:COMMAND. A command runs to the next comma, so it holds none itself.
// Nothing when the text is not four such values; error then says why.
std::optional<SeatChoices> ParseSeats(std::string_view text, std::string& error);

} // namespace mavo::sim
