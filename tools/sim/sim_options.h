#pragma once

#include "engine/cards.h"
#include "tools/sim/seat_kinds.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mavo::sim {

inline constexpr std::string_view Usage =
    "usage: mavo-sim [--seed N] [--matches N] [--name NAME] [--records DIR] [--trace FILE|-] "
    "[--players K,K,K,K] [--history FILE]";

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
    bool showHelp = false;
};

struct ParsedOptions {
    SimOptions options;
    // Empty when the arguments were good; otherwise what is wrong with them.
    std::string error;
};

// Reads the command line (without the program name). Each option may be given once.
ParsedOptions ParseOptions(const std::vector<std::string_view>& arguments);

} // namespace mavo::sim
