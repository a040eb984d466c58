/*
 * Turns option text into checked numbers, durations and an output stream. Both parsers hand the
 * text to std::from_chars and accept it only when it was consumed to the last character. They
 * refuse with an empty optional, while OpenTrace reports a failure by throwing.
 */
#include "tools/sim/option_values.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <stdexcept>

namespace mavo::sim {

std::optional<std::uint64_t> ParseNumber(std::string_view text, std::uint64_t min,
                                         std::uint64_t max) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // "12x" leaves ptr short of end and a number beyond 64 bits sets error, so neither yields a
    // partial value.
    if (error != std::errc() || ptr != end || value < min || value > max)
        return std::nullopt;
    return value;
}

std::optional<std::chrono::milliseconds> ParseSeconds(std::string_view text, bool zeroAllowed) {
    // Keeps out signs, exponents, "inf" and "nan", which from_chars could take for a double; "0.5"
    // passes, ".5" and "5." do not.
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string_view::npos ||
        text.front() == '.' || text.back() == '.')
        return std::nullopt;
    double seconds = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, seconds);
    if (error != std::errc() || ptr != end || seconds < 0 || seconds > 86'400)
        return std::nullopt;
    if (seconds == 0)
        return zeroAllowed ? std::optional(std::chrono::milliseconds(0)) : std::nullopt;
    // Rounds up, so 0.0015 s becomes 2 ms.
    return std::max(std::chrono::milliseconds(1), std::chrono::ceil<std::chrono::milliseconds>(
                                                      std::chrono::duration<double>(seconds)));
}

std::ostream* OpenTrace(const std::optional<std::string>& path, std::ofstream& file) {
    if (!path)
        return nullptr;
    if (*path == "-")
        return &std::cout;
    file.open(*path, std::ios::binary | std::ios::trunc);
    if (!file)
        throw std::runtime_error("cannot write the trace to " + *path);
    // The pointer borrows the caller's stream, which must live as long as the trace is written.
    return &file;
}

} // namespace mavo::sim
