#pragma once

#include "engine/cards.h"
#include "tools/sim/external_player.h"
#include "tools/sim/seat_kinds.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mavo::sim {

inline constexpr std::string_view Usage =
    "usage: mavo-sim [--seed N] [--matches N] [--name NAME] [--records DIR] [--trace FILE|-] "
    "[--players K,K,K,K] [--player SEAT=K]... [--player-timeout SECONDS] [--history FILE]";

// What --help prints after the usage line.
inline constexpr std::string_view SeatHelp =
    "  K is random, classic, casual, strong, expert, policy or external:COMMAND (classic,\n"
    "  casual, strong and expert are the game's four levels; expert plays MAVO_EXPERT_BUDGET\n"
    "  per cent of its usual playouts when that is set, 1 to 10000); --players gives the seats\n"
    "  You, Jack, Sandra and Ben in order. --player SEAT=K gives one seat (SEAT 0..3 or its\n"
    "  name) and may be repeated; its external:COMMAND runs to the end of the argument, so\n"
    "  it may hold commas. --player wins over --players for its seat. An outside player has\n"
    "  --player-timeout seconds (default 10) for each answer and for its exit at the end.";

struct SimOptions {
    std::uint32_t seed = 1;
    int matches = 1;
    std::string name = DefaultHumanName;
    // The records file's directory; none: a fresh temporary one.
    std::optional<std::string> recordsDir;
    // Where the trace goes; "-" is standard output; none: no trace.
    std::optional<std::string> tracePath;
    // The history database every match is written into; none: no history.
    std::optional<std::string> historyPath;
    // Who plays each seat; given: the closing summary adds one line per seat.
    SeatChoices seats = DefaultSeats();
    bool seatsGiven = false;
    // How long an outside player may take over an answer and over its exit.
    std::chrono::milliseconds playerTimeout = DefaultPlayerTimeout;
    bool showHelp = false;
};

struct ParsedOptions {
    SimOptions options;
    // Empty when the arguments were good; otherwise what is wrong with them.
    std::string error;
};

// Reads the command line (without the program name). Each option may be given once,
// except --player, once for each seat.
ParsedOptions ParseOptions(const std::vector<std::string_view>& arguments);

} // namespace mavo::sim
