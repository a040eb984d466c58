/*
 * Reads the command line into SimOptions in one pass that stops at the first complaint.
 * ParseOptions checks option names, repeats and missing values itself and hands each value to
 * CheckValue, which stores it or returns what is wrong. Seats given singly with --player collect
 * in an array of their own and are laid over the others at the end, so their order relative to
 * --players does not matter.
 */
#include "tools/sim/sim_options.h"

#include "records/utf8.h"
#include "tools/sim/option_values.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <limits>
#include <set>

namespace mavo::sim {

namespace {

// The longest name the Player Name command takes.
constexpr std::size_t MaxNameCharacters = 255;

// Returns an empty string when the value was good and stored. A bad value returns before its
// option is changed. An option without a branch here would pass silently, so the caller must have
// checked the name.
std::string CheckValue(std::string_view option, std::string_view value, SimOptions& options,
                       std::array<std::optional<SeatChoice>, SeatCount>& assigned) {
    if (option == "--seed") {
        // The upper limit makes the cast below lossless: 4294967295 passes and 4294967296 is
        // refused.
        const auto seed = ParseNumber(value, 0, std::numeric_limits<std::uint32_t>::max());
        if (!seed)
            return "--seed needs a whole number from 0 to 4294967295";
        options.seed = static_cast<std::uint32_t>(*seed);
    } else if (option == "--matches") {
        const auto matches = ParseNumber(value, 1, std::numeric_limits<int>::max());
        if (!matches)
            return "--matches needs a whole number from 1 to 2147483647";
        options.matches = static_cast<int>(*matches);
    } else if (option == "--name") {
        if (!IsValidUtf8(value))
            return "--name must be UTF-8 text";
        // The limit is on characters, not bytes: 255 letters of two bytes each fill 510 bytes and
        // still pass.
        if (Utf8CharacterCount(value) > MaxNameCharacters)
            return "--name takes at most 255 characters";
        options.name = value;
    } else if (option == "--records") {
        // With an error_code the check does not throw; a path that cannot be examined counts as no
        // directory.
        std::error_code error;
        if (value.empty() || !std::filesystem::is_directory(value, error))
            return "--records needs an existing directory";
        options.recordsDir = value;
    } else if (option == "--trace") {
        if (value.empty())
            return "--trace needs a file name or -";
        options.tracePath = value;
    } else if (option == "--history") {
        if (value.empty())
            return "--history needs a file name";
        options.historyPath = value;
    } else if (option == "--players") {
        std::string error;
        const std::optional<SeatChoices> seats = ParseSeats(value, error);
        if (!seats)
            return error;
        options.seats = *seats;
        options.seatsGiven = true;
    } else if (option == "--player") {
        std::string error;
        const std::optional<SeatAssignment> assignment = ParseSeatAssignment(value, error);
        if (!assignment)
            return error;
        // Repeats are caught by seat and not by spelling, so "1=strong" followed by "Jack=classic"
        // is refused as seat 1 given twice.
        auto& seat = assigned[static_cast<std::size_t>(assignment->seat)];
        if (seat)
            return "--player gives seat " + std::to_string(assignment->seat) + " twice";
        seat = assignment->choice;
        options.seatsGiven = true;
    } else if (option == "--player-timeout") {
        // Zero is refused here, since ParseSeconds allows it only on request.
        const auto timeout = ParseSeconds(value);
        if (!timeout)
            return "--player-timeout needs a number of seconds above 0, at most 86400";
        options.playerTimeout = *timeout;
    }
    return {};
}

} // namespace

ParsedOptions ParseOptions(const std::vector<std::string_view>& arguments) {
    // Every name in this set needs a branch in CheckValue; without one its value would be accepted
    // and dropped.
    static const std::set<std::string_view> valued{"--seed",    "--matches", "--name",
                                                   "--records", "--trace",   "--players",
                                                   "--history", "--player",  "--player-timeout"};
    ParsedOptions parsed;
    std::array<std::optional<SeatChoice>, SeatCount> assigned;
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        // Help does not end the pass, so a mistake after it is still found, and main reports an
        // error before it looks at showHelp.
        if (option == "--help" || option == "-h") {
            parsed.options.showHelp = true;
            continue;
        }
        if (!valued.contains(option)) {
            parsed.error = "unknown argument '" + std::string(option) + "'";
            return parsed;
        }
        // --player may repeat here because CheckValue looks for repeats seat by seat.
        if (!seen.insert(option).second && option != "--player") {
            parsed.error = std::string(option) + " given twice";
            return parsed;
        }
        if (i + 1 == arguments.size()) {
            parsed.error = std::string(option) + " needs a value";
            return parsed;
        }
        // Takes the next argument as the value whatever it looks like: "--name --seed" names the
        // player "--seed".
        parsed.error = CheckValue(option, arguments[++i], parsed.options, assigned);
        if (!parsed.error.empty())
            return parsed;
    }
    // Runs after all arguments are read: "--player 2=strong --players
    // random,classic,classic,classic" still leaves seat 2 strong.
    for (std::size_t seat = 0; seat < assigned.size(); ++seat) {
        if (assigned[seat])
            parsed.options.seats[seat] = *assigned[seat];
    }
    return parsed;
}

} // namespace mavo::sim
