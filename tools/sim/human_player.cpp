#include "tools/sim/human_player.h"

#include "geometry/table_layout.h"

namespace mavo::sim {

namespace {

// Out of ten presses: eight on a card, one on an empty slot, one beside the hand.
constexpr int PressKinds = 10;
constexpr int EmptySlotPress = 8;
constexpr int OutsidePress = 9;

} // namespace

ClickPoint HumanPlayer::NextClick(const TCards& hand) {
    const int kind = random_.Uniform(PressKinds);
    if (kind == OutsidePress)
        return PointOutsideHand();
    const bool wantCard = kind != EmptySlotPress;
    int slot = RandomSlot(hand, wantCard);
    if (slot < 0)
        slot = RandomSlot(hand, !wantCard);
    return PointInSlot(slot);
}

int HumanPlayer::PickContract(const std::array<bool, ContractCount>& row) {
    std::array<int, ContractCount> open{};
    int count = 0;
    for (int contract = 0; contract < ContractCount; ++contract) {
        if (!row[contract])
            open[count++] = contract;
    }
    if (count == 0)
        return NoContract;
    return open[random_.Uniform(count)];
}

ClickPoint HumanPlayer::PointInSlot(int slot) {
    // Anywhere on the card's picture.
    const layout::Point corner = layout::HandSlotPlace(slot);
    return {corner.x + random_.Uniform(layout::CardWidth),
            corner.y + random_.Uniform(layout::CardHeight)};
}

ClickPoint HumanPlayer::PointOutsideHand() {
    ClickPoint point;
    do {
        // Anywhere on the table, the row below the hand's pictures being part of the hand.
        point = {random_.Uniform(layout::TableSize.width),
                 random_.Uniform(layout::TableSize.height)};
    } while (layout::InHandHitArea(point.x, point.y));
    return point;
}

int HumanPlayer::RandomSlot(const TCards& hand, bool holdingCard) {
    std::array<int, HandSize> slots{};
    int count = 0;
    for (int slot = 0; slot < HandSize; ++slot) {
        if ((hand.Cards[slot] != NoCard) == holdingCard)
            slots[count++] = slot;
    }
    return count == 0 ? -1 : slots[random_.Uniform(count)];
}

} // namespace mavo::sim
