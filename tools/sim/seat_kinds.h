#pragma once

#include "engine/cards.h"
#include "engine/players/player_kinds.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace mavo::sim {

// Who plays a seat in the simulator: a kind of computer player from the registry, or an
// outside program speaking the player protocol. "random" at the human seat is the
// simulated presser; at a computer seat it is any legal move.
struct SeatChoice {
    // The registry's kind; nullptr for an outside program.
    const players::PlayerKind* kind = &players::DefaultPlayerKind();
    std::string command; // for an outside program: the shell command that starts it

    bool IsExternal() const { return kind == nullptr; }
    bool Is(std::string_view name) const { return kind != nullptr && kind->name == name; }
    // The kind as the per-seat summary names it ("external" for any outside player).
    std::string_view KindName() const;
};

using SeatChoices = std::array<SeatChoice, SeatCount>;

// The simulated presser for the human, the Classic player for the others.
SeatChoices DefaultSeats();

// Reads "K,K,K,K" (You, Jack, Sandra, Ben), each a kind's name (random, classic, strong,
// policy) or external:COMMAND. A command runs to the next comma, so it holds none itself
// (one with commas is given with ParseSeatAssignment).
// Nothing when the text is not four such values; error then says why.
std::optional<SeatChoices> ParseSeats(std::string_view text, std::string& error);

// One seat's choice.
struct SeatAssignment {
    int seat = 0;
    SeatChoice choice;
};

// Reads "SEAT=K": the seat as 0..3 or by its name (You, Jack, Sandra, Ben; any case), and
// one value as ParseSeats takes it, where an external:COMMAND runs to the end of the text,
// commas and all. Nothing when it is not such a text; error then says why.
std::optional<SeatAssignment> ParseSeatAssignment(std::string_view text, std::string& error);

} // namespace mavo::sim
