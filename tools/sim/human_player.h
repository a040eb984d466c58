#pragma once

#include "engine/cards.h"
#include "engine/random_source.h"
#include "geometry/table_layout.h"

#include <array>

namespace mavo::sim {

// A press on the table, in the table's coordinates.
using ClickPoint = layout::Point;

// The simulated human at the table. It presses mostly on cards of its hand, whether
// they may be played or not, now and then on an empty slot or beside the hand, and
// picks its contracts uniformly among those it has not chosen yet. All of its chance
// comes from its own random source, so a seed replays it.
class HumanPlayer {
public:
    explicit HumanPlayer(RandomSource& random) : random_(random) {}

    ClickPoint NextClick(const TCards& hand);
    // One of the row's unchosen contracts, or NoContract when the row has none left.
    int PickContract(const std::array<bool, ContractCount>& row);

private:
    ClickPoint PointInSlot(int slot);
    ClickPoint PointOutsideHand();
    // A slot chosen uniformly among those that hold a card (or are empty), or -1.
    int RandomSlot(const TCards& hand, bool holdingCard);

    RandomSource& random_;
};

} // namespace mavo::sim
