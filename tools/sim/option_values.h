#pragma once

#include <chrono>
#include <cstdint>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

// The values of the command lines of mavo-sim and mavo-server, read the same way by both.
namespace mavo::sim {

// A whole decimal number in min..max, digits only, or nothing.
std::optional<std::uint64_t> ParseNumber(std::string_view text, std::uint64_t min,
                                         std::uint64_t max);

// Seconds as a decimal number up to a day, as milliseconds: above 0 (and then at least one
// millisecond), or from 0 on where zero is allowed; nothing for anything else.
std::optional<std::chrono::milliseconds> ParseSeconds(std::string_view text,
                                                      bool zeroAllowed = false);

// Where a trace goes: nowhere without a path, standard output for "-", else the file, made
// anew. Throws std::runtime_error when the file cannot be written.
std::ostream* OpenTrace(const std::optional<std::string>& path, std::ofstream& file);

} // namespace mavo::sim
