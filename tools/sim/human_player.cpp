#include "tools/sim/human_player.h"

#include "engine/mavo_table.h"

namespace mavo::sim {

namespace {

// The part of the client area of the 640 x 480 window in which presses land.
constexpr int TableWidth = 632;
constexpr int TableHeight = 430;

// The presses that hit the hand, with the row below the cards that still counts.
constexpr int HitLeft = MavoTable::HandLeft;
constexpr int HitRight = MavoTable::HandLeft + HandSize * MavoTable::CardWidth - 1;
constexpr int HitTop = MavoTable::HandTop;
constexpr int HitBottom = MavoTable::HandTop + MavoTable::CardHeight;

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

int HumanPlayer::PickContract(std::array<bool, ContractCount>& row) {
    std::array<int, ContractCount> open{};
    int count = 0;
    for (int contract = 0; contract < ContractCount; ++contract) {
        if (!row[contract])
            open[count++] = contract;
    }
    if (count == 0)
        return NoContract;
    const int contract = open[random_.Uniform(count)];
    row[contract] = true;
    return contract;
}

ClickPoint HumanPlayer::PointInSlot(int slot) {
    // Anywhere on the card's picture.
    const int left = MavoTable::HandLeft + slot * MavoTable::CardWidth;
    return {left + random_.Uniform(MavoTable::CardWidth),
            MavoTable::HandTop + random_.Uniform(MavoTable::CardHeight)};
}

ClickPoint HumanPlayer::PointOutsideHand() {
    ClickPoint point;
    do {
        point = {random_.Uniform(TableWidth), random_.Uniform(TableHeight)};
    } while (point.x >= HitLeft && point.x <= HitRight && point.y >= HitTop &&
             point.y <= HitBottom);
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
