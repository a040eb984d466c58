#pragma once

#include "tools/sim/seat_kinds.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mavo::server {

inline constexpr std::string_view Usage =
    "usage: mavo-server --port N [--listen ADDR] [--code CODE] [--players K,K,K,K] [--seed N] "
    "[--matches N] [--history FILE] [--trace FILE] [--tls-cert FILE --tls-key FILE] "
    "[--takeover S] [--tables N] [--join-timeout S] [--flood-lines N] [--write-limit BYTES]";

// How long a friend whose connection dropped has to come back before a computer player
// takes its seat.
inline constexpr std::chrono::milliseconds DefaultTakeover{60'000};
// How long a client has for its first line.
inline constexpr std::chrono::milliseconds DefaultJoinTimeout{10'000};
// The most lines a client may send within a second beyond the answers it is asked for.
inline constexpr int DefaultFloodLines = 20;
// The most bytes waiting to be sent to a client that does not read them.
inline constexpr std::int64_t DefaultWriteLimit = 1 << 20;

struct ServerOptions {
    int port = -1;
    std::string listen; // empty: every interface
    std::optional<std::string> code;
    // Who plays each seat; remote[seat]: a friend, the choice then being the kind of
    // computer player that takes the seat when the friend does not come back.
    sim::SeatChoices seats;
    std::array<bool, SeatCount> remote{true, true, true, true};
    bool seatsGiven = false;
    std::uint32_t seed = 1;
    int matches = 1;
    int tables = 1;
    std::optional<std::string> historyPath;
    std::optional<std::string> tracePath;
    std::optional<std::string> tlsCert;
    std::optional<std::string> tlsKey;
    std::chrono::milliseconds takeover = DefaultTakeover;
    std::chrono::milliseconds joinTimeout = DefaultJoinTimeout;
    int floodLines = DefaultFloodLines;
    std::int64_t writeLimit = DefaultWriteLimit;
    bool showHelp = false;
};

struct ParsedServerOptions {
    ServerOptions options;
    std::string error; // empty when the arguments were good
};

ParsedServerOptions ParseServerOptions(const std::vector<std::string_view>& arguments);

} // namespace mavo::server
