#pragma once

#include "tools/sim/simulation.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace mavo::sim {

struct RunSummary {
    int matches = 0;
    std::int64_t contracts = 0;
    std::int64_t tricks = 0;
    double seconds = 0;
};

// The closing line of a run, e.g.
// "matches 3, contracts 96, tricks 620, wall time 0.004 s, 750.0 matches/s".
std::string SummaryLine(const RunSummary& summary);

// One seat's line after the summary: "seat NAME KIND: mean M wins W", M its mean final
// total over the finished matches with one decimal, and NAME escaped as in the trace
// (control characters, quotes and backslashes), without the quotes around it.
std::string SeatLine(std::string_view name, std::string_view kind, const SeatRecord& record,
                     int matches);

} // namespace mavo::sim
