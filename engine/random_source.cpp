#include "engine/random_source.h"

#include <chrono>
#include <cstdint>
#include <limits>

namespace mavo {

int RandomSource::Uniform(int n) {
    if (n <= 1)
        return 0;
    // Accept only draws below the largest multiple of n so every residue is equally likely.
    constexpr std::uint64_t range = std::uint64_t{std::numeric_limits<std::uint32_t>::max()} + 1;
    const std::uint64_t limit = range - range % static_cast<std::uint64_t>(n);
    std::uint64_t draw;
    do {
        draw = generator_();
    } while (draw >= limit);
    return static_cast<int>(draw % static_cast<std::uint64_t>(n));
}

ClockRandom::ClockRandom() {
    Reseed();
}

void ClockRandom::Reseed() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    generator_.seed(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}

SeededRandom::SeededRandom(std::uint32_t seed) {
    generator_.seed(seed);
}

} // namespace mavo
