#pragma once

#include <cstdint>

namespace mavo {

// One splitmix64 step: nearby inputs (clock ticks, small seeds) give unrelated outputs.
constexpr std::uint64_t SplitMix64(std::uint64_t z) {
    z += 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30u)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27u)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31u);
}

// A small, fast generator of 32-bit values with good statistical quality (the PCG
// family's XSH-RR output on a 64-bit linear congruential state). A match makes several
// thousand draws, most of them while dealing, so the generator's cost shows.
class Pcg32 {
public:
    explicit Pcg32(std::uint64_t seed = 0x853c49e6748fea9bULL) { Seed(seed); }

    void Seed(std::uint64_t seed) {
        state_ = 0;
        Next();
        state_ += SplitMix64(seed);
        Next();
    }

    // The whole state: a generator set to a state it had draws the same values again.
    std::uint64_t State() const { return state_; }
    void SetState(std::uint64_t state) { state_ = state; }

    std::uint32_t Next() {
        const std::uint64_t old = state_;
        state_ = old * 6364136223846793005ULL + Increment;
        const auto shifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rotation = static_cast<std::uint32_t>(old >> 59u);
        return (shifted >> rotation) | (shifted << ((0u - rotation) & 31u));
    }

private:
    static constexpr std::uint64_t Increment = 1442695040888963407ULL;
    std::uint64_t state_ = 0;
};

// Where the table's chance comes from. Draws are uniform over 0..n-1 (no modulo bias).
// Reseed is called at the start of every deal, SeedNewMatch when a New command starts a
// match.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void Reseed() = 0;
    virtual void SeedNewMatch() {}

    // The generator's state: kept as a match starts, it plays the match's chance again.
    std::uint64_t State() const { return generator_.State(); }
    void SetState(std::uint64_t state) { generator_.SetState(state); }

    int Uniform(int n) {
        if (n <= 1)
            return 0;
        // Multiply-and-shift maps a 32-bit draw onto 0..n-1; the few products whose low
        // half falls below 2^32 mod n are drawn again, so every value is equally likely.
        const auto range = static_cast<std::uint32_t>(n);
        std::uint64_t product = std::uint64_t{generator_.Next()} * range;
        if (static_cast<std::uint32_t>(product) < range) {
            const std::uint32_t threshold = (0u - range) % range;
            while (static_cast<std::uint32_t>(product) < threshold)
                product = std::uint64_t{generator_.Next()} * range;
        }
        return static_cast<int>(product >> 32);
    }

protected:
    Pcg32 generator_;
};

// The program's source: seeded afresh from the clock at every New command, then one
// stream for the whole match, so that the match's seed (its generator state as it
// starts) and the player's inputs play it again. The deals are as random as with a seed
// at every deal.
class ClockRandom : public RandomSource {
public:
    ClockRandom();
    void Reseed() override {}
    void SeedNewMatch() override;
};

// A reproducible source for tests and the simulator: one stream from one seed;
// Reseed leaves the stream alone so that a seed replays a whole match.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed);
    void Reseed() override {}
};

} // namespace mavo
