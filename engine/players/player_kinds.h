#pragma once

#include "engine/players/computer_player.h"
#include "engine/random_source.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace mavo::players {

// What a new player may draw on: the table's own random source (the Classic player draws
// its contracts from it) and a seed for a generator of its own.
struct PlayerSetup {
    RandomSource& tableRandom;
    std::uint64_t seed = 0;
};

// A kind of computer player: the name that mavo-sim's --players and the settings file
// spell it with, the window's Options item for it (empty: not offered in the window),
// and how to make one.
struct PlayerKind {
    std::string_view name;
    std::string_view windowLabel;
    std::unique_ptr<ComputerPlayer> (*make)(const PlayerSetup& setup);
};

// Every kind of computer player, the one registry that the simulator and the window read.
std::span<const PlayerKind> PlayerKinds();
// The kind of that name, or nullptr.
const PlayerKind* FindPlayerKind(std::string_view name);
// The kind the computer seats have by default: Classic.
const PlayerKind& DefaultPlayerKind();

} // namespace mavo::players
