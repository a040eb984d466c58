#include "engine/random_source.h"

#include <chrono>
#include <cstdint>

namespace mavo {

int RandomSource::Uniform(int n) {
    if (n <= 1)
        return 0;
    // Multiply-and-shift maps a 32-bit draw onto 0..n-1; the few products whose low half
    // falls below 2^32 mod n are drawn again, so every value is equally likely.
    const auto range = static_cast<std::uint32_t>(n);
    std::uint64_t product = std::uint64_t{generator_.Next()} * range;
    auto low = static_cast<std::uint32_t>(product);
    if (low < range) {
        const std::uint32_t threshold = (0u - range) % range;
        while (low < threshold) {
            product = std::uint64_t{generator_.Next()} * range;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<int>(product >> 32);
}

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
