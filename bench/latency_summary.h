#pragma once

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <vector>

namespace mavo::bench {

// The figures the latency benchmarks print for a set of timed operations, in the unit the
// times were taken in.
struct LatencySummary {
    std::size_t count = 0;
    double mean = 0;
    double median = 0;
    double p99 = 0;
    double max = 0;
};

// Summarises the times; an empty set gives all zeros.
inline LatencySummary Summarise(std::vector<double> times) {
    if (times.empty())
        return {};
    std::sort(times.begin(), times.end());
    const auto at = [&](double fraction) {
        return times[std::min(times.size() - 1, static_cast<std::size_t>(fraction * times.size()))];
    };
    const double sum = std::accumulate(times.begin(), times.end(), 0.0);
    return {times.size(), sum / static_cast<double>(times.size()), at(0.5), at(0.99), times.back()};
}

} // namespace mavo::bench
