#pragma once

#include <cstdint>
#include <string>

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

} // namespace mavo::sim
