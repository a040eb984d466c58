#include "engine/random_source.h"

#include <chrono>
#include <cstdint>

namespace mavo {

ClockRandom::ClockRandom() {
    Reseed();
}

void ClockRandom::Reseed() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    generator_.Seed(static_cast<std::uint64_t>(ticks));
}

SeededRandom::SeededRandom(std::uint64_t seed) {
    generator_.Seed(seed);
}

} // namespace mavo
