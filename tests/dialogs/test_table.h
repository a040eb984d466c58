#pragma once

#include "engine/mavo_table.h"
#include "engine/silent_host.h"

#include <cstdint>
#include <string>

namespace mavo::testing {

// A table of its own for each test, with a reproducible random source.
struct TestTable {
    explicit TestTable(std::uint32_t seed = 7) : random(seed), table(host, random) {}
    SilentHost host;
    SeededRandom random;
    MavoTable table;
};

} // namespace mavo::testing
