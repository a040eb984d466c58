#pragma once

#include "engine/players/computer_player.h"
#include "engine/random_source.h"

#include <cstdint>

namespace mavo::players {

// The rollout policy as a seat of its own: rules of thumb for every card, a contract
// drawn at random among the open ones. A yardstick for the Strong level.
class PolicyPlayer : public ComputerPlayer {
public:
    explicit PolicyPlayer(std::uint64_t seed) : random_(seed) {}

    int TrickCard(const SeatView& view) override;
    int LayoutCard(const SeatView& view) override;
    int Contract(const SeatView& view) override;

private:
    Pcg32 random_;
};

// Any legal card, any open contract, uniformly at random from its own generator.
class RandomPlayer : public ComputerPlayer {
public:
    explicit RandomPlayer(std::uint64_t seed) : random_(seed) {}

    int TrickCard(const SeatView& view) override;
    int LayoutCard(const SeatView& view) override;
    int Contract(const SeatView& view) override;

private:
    int AnyOf(const SeatView& view);

    Pcg32 random_;
};

} // namespace mavo::players
