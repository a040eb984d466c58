#pragma once

#include "engine/players/computer_player.h"
#include "engine/random_source.h"

namespace mavo {

// The computer seats as the game has always had them: the first card the rules allow,
// in slot order, and a contract drawn at random from the table's own generator until
// an open one comes up.
class ClassicPlayer : public ComputerPlayer {
public:
    explicit ClassicPlayer(RandomSource& random) : random_(random) {}

    int TrickCard(const SeatView& view) override;
    int LayoutCard(const SeatView& view) override;
    int Contract(const SeatView& view) override;

private:
    RandomSource& random_;
};

} // namespace mavo
