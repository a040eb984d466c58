#include "engine/random_source.h"

#include <chrono>
#include <cstdint>
#include <random>

namespace mavo {

ClockRandom::ClockRandom() {
    SeedNewMatch();
}

void ClockRandom::SeedNewMatch() {
    // The clock and the system's entropy together: two copies of the game started in the
    // same tick still deal differently.
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::random_device entropy;
    const std::uint64_t mixed =
        static_cast<std::uint64_t>(ticks) ^ (std::uint64_t{entropy()} << 32u) ^ entropy();
    generator_.Seed(mixed);
}

SeededRandom::SeededRandom(std::uint64_t seed) {
    generator_.Seed(seed);
}

} // namespace mavo
