#include "tools/sim/run_summary.h"

#include "tools/sim/json_string.h"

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

namespace mavo::sim {

std::string SeatLine(std::string_view name, std::string_view kind, const SeatRecord& record,
                     int matches) {
    const double mean =
        matches > 0 ? static_cast<double>(record.totalScore) / static_cast<double>(matches) : 0.0;
    char figures[80];
    std::snprintf(figures, sizeof figures, ": mean %.1f wins %d", mean, record.wins);
    // The name as the trace writes it, so that no character of it can end the line early
    // or reach the terminal as a command.
    std::string line = "seat ";
    AppendJsonEscaped(line, name);
    return line + " " + std::string(kind) + figures;
}

} // namespace mavo::sim
