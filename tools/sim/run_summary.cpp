#include "tools/sim/run_summary.h"

#include <algorithm>
#include <cstdio>

namespace mavo::sim {

std::string SummaryLine(const RunSummary& summary) {
    // The clock may show no time at all for a very short run.
    const double rate = summary.matches / std::max(summary.seconds, 1e-9);
    char line[160];
    std::snprintf(line, sizeof line,
                  "matches %d, contracts %lld, tricks %lld, wall time %.3f s, %.1f matches/s",
                  summary.matches, static_cast<long long>(summary.contracts),
                  static_cast<long long>(summary.tricks), summary.seconds, rate);
    return line;
}

} // namespace mavo::sim
