/*
 * Turns the command line into ServerOptions or a single error text. ParseServerOptions walks the
 * arguments as option and value pairs, and CheckValue converts each value and stores it only once
 * it is in range. ParsePlayers handles the seat list, which it rewrites so that the simulation's
 * own parser can read it. Rules that involve several options are checked after the walk, so the
 * order of the arguments does not matter to them.
 */
#include "tools/server/server_options.h"

#include "tools/sim/option_values.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <set>

namespace mavo::server {

namespace {

// "remote" seats are read as the Classic player, who takes such a seat when its friend
// does not come back; every other value as mavo-sim reads it.
std::string ParsePlayers(std::string_view text, ServerOptions& options) {
    // The list is rebuilt without the word "remote", and `remote` remembers where it stood:
    // "remote,classic" becomes "classic,classic" with only seat 0 marked.
    std::string plain;
    std::array<bool, SeatCount> remote{};
    int seat = 0;
    for (std::size_t start = 0; seat < SeatCount; ++seat) {
        const std::size_t comma = text.find(',', start);
        // Without a further comma the count is npos, which makes substr take all the rest.
        const std::string_view value =
            text.substr(start, comma == std::string_view::npos ? comma : comma - start);
        remote[static_cast<std::size_t>(seat)] = value == "remote";
        // The seat test matters when the first value is empty: `plain` is still empty at seat 1,
        // yet the comma has to be kept so that later values stay at their seats.
        if (!plain.empty() || seat > 0)
            plain += ',';
        plain += value == "remote" ? std::string_view("classic") : value;
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    std::string error;
    const std::optional<sim::SeatChoices> seats = sim::ParseSeats(plain, error);
    if (!seats) {
        // Adds "remote" to the kinds the message lists, just before its last choice. When the
        // message has no such list it goes back unchanged.
        const std::size_t known = error.find(" or external:COMMAND");
        if (known != std::string::npos)
            error.replace(known, 0, ", remote");
        return error;
    }
    // Reached only when the whole list was good, so a bad one leaves the seats as they were.
    options.seats = *seats;
    options.remote = remote;
    options.seatsGiven = true;
    return {};
}

// Returns an empty string when the value was stored, otherwise the message to show.
std::string CheckValue(std::string_view option, std::string_view value, ServerOptions& options) {
    // Bounds the numbers kept as int, so that the casts below cannot change them.
    constexpr auto intMax = static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    if (option == "--port") {
        // 0 is accepted as a port, which is why -1 and not 0 marks the option as missing.
        const auto port = sim::ParseNumber(value, 0, 65535);
        if (!port)
            return "--port needs a whole number from 0 to 65535";
        options.port = static_cast<int>(*port);
    } else if (option == "--listen") {
        if (value.empty())
            return "--listen needs an address";
        options.listen = value;
    } else if (option == "--code") {
        if (value.size() < 4 || value.size() > 64)
            return "--code needs 4 to 64 characters";
        options.code = value;
    } else if (option == "--players") {
        return ParsePlayers(value, options);
    } else if (option == "--seed") {
        const auto seed = sim::ParseNumber(value, 0, std::numeric_limits<std::uint32_t>::max());
        if (!seed)
            return "--seed needs a whole number from 0 to 4294967295";
        options.seed = static_cast<std::uint32_t>(*seed);
    } else if (option == "--matches") {
        const auto matches = sim::ParseNumber(value, 1, intMax);
        if (!matches)
            return "--matches needs a whole number from 1 to 2147483647";
        options.matches = static_cast<int>(*matches);
    } else if (option == "--tables") {
        const auto tables = sim::ParseNumber(value, 1, 100'000);
        if (!tables)
            return "--tables needs a whole number from 1 to 100000";
        options.tables = static_cast<int>(*tables);
    } else if (option == "--history") {
        if (value.empty())
            return "--history needs a file name";
        options.historyPath = value;
    } else if (option == "--trace") {
        if (value.empty())
            return "--trace needs a file name or -";
        options.tracePath = value;
    } else if (option == "--tls-cert") {
        options.tlsCert = value;
    } else if (option == "--tls-key") {
        options.tlsKey = value;
    } else if (option == "--takeover" || option == "--join-timeout") {
        const auto time = sim::ParseSeconds(value, true);
        // Both times share one range and one message; the conditional names the field itself, so
        // the assignment writes to whichever option was given.
        if (!time)
            return std::string(option) + " needs a number of seconds from 0 to 86400";
        (option == "--takeover" ? options.takeover : options.joinTimeout) = *time;
    } else if (option == "--flood-lines") {
        const auto lines = sim::ParseNumber(value, 1, intMax);
        if (!lines)
            return "--flood-lines needs a whole number from 1 to 2147483647";
        options.floodLines = static_cast<int>(*lines);
    } else if (option == "--write-limit") {
        const auto bytes = sim::ParseNumber(value, 1024, std::uint64_t{1} << 40);
        if (!bytes)
            return "--write-limit needs a number of bytes from 1024";
        options.writeLimit = static_cast<std::int64_t>(*bytes);
    } else {
        return "unknown option " + std::string(option);
    }
    return {};
}

} // namespace

// Stops at the first error. The options read before it stay filled in, so a caller has to look at
// `error` before using them.
ParsedServerOptions ParseServerOptions(const std::vector<std::string_view>& arguments) {
    ParsedServerOptions parsed;
    ServerOptions& options = parsed.options;
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        // Returns before the final checks, so --help alone does not complain of a missing port. It
        // counts only in an option's place: in "--code --help" it is taken as the code.
        if (option == "--help" || option == "-h") {
            options.showHelp = true;
            return parsed;
        }
        // Values never get here, because the index moves past them below; the same text may thus
        // be the value of two options.
        if (!seen.insert(option).second) {
            parsed.error = std::string(option) + " is given twice";
            return parsed;
        }
        if (i + 1 >= arguments.size()) {
            parsed.error = option.starts_with("--") ? std::string(option) + " needs a value"
                                                    : "unknown argument " + std::string(option);
            return parsed;
        }
        parsed.error = CheckValue(option, arguments[++i], options);
        if (!parsed.error.empty())
            return parsed;
    }
    // Only the first broken rule is reported. One code, trace or history cannot serve several
    // tables, so "--tables 2 --code ABCD" is turned down while "--tables 1 --code ABCD" passes.
    if (options.port < 0)
        parsed.error = "--port is needed";
    else if (options.tlsCert.has_value() != options.tlsKey.has_value())
        parsed.error = "--tls-cert and --tls-key go together";
    else if (options.tables > 1 && (options.code || options.tracePath || options.historyPath))
        parsed.error = "--code, --trace and --history are for a server of one table";
    return parsed;
}

} // namespace mavo::server
