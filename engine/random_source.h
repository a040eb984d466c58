#pragma once

#include <cstdint>
#include <random>

namespace mavo {

// Where the table's chance comes from. Draws are uniform over 0..n-1 (rejection
// sampling, no modulo bias). Reseed is called at the start of every deal.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void Reseed() = 0;
    int Uniform(int n);

protected:
    std::mt19937 generator_;
};

// The program's source: reseeded from the clock at every deal.
class ClockRandom : public RandomSource {
public:
    ClockRandom();
    void Reseed() override;
};

// A reproducible source for tests and the simulator: one stream from one seed;
// Reseed leaves the stream alone so that a seed replays a whole match.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed);
    void Reseed() override {}
};

} // namespace mavo
