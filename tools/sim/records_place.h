#pragma once

#include "records/temporary_directory.h"

#include <optional>
#include <string>

namespace mavo::sim {

// The records file of a run lives in the given directory, or in a fresh temporary one
// that goes away with the run; it is made with its default record first, as the game
// does, and it must be writable: a run whose results would be lost does not start
// (std::runtime_error says why). Returns the directory with its trailing '/'.
std::string PrepareRecords(const std::optional<std::string>& directory,
                           std::optional<TemporaryDirectory>& temporary);

} // namespace mavo::sim
