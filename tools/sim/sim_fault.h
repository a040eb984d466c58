#pragma once

#include <stdexcept>

namespace mavo::sim {

// The table broke a promise that the simulator relies on (it stopped taking clicks,
// a match made no progress, a seat ran out of contracts to choose).
class SimFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace mavo::sim
