/*
 * Sorts the human's hand for display while each place keeps its engine slot, so shown places and
 * slots can be turned into each other.
 */
#include "ui/shown_hand.h"

#include <algorithm>

namespace mavo {

int ShownHand::PlaceOf(int slot) const {
    for (int place = 0; place < Count; ++place) {
        if (Slots[static_cast<std::size_t>(place)] == slot)
            return place;
    }
    return -1;
}

ShownHand SortHand(const std::array<int, HandSize>& slots) {
    ShownHand shown;
    for (int slot = 0; slot < HandSize; ++slot) {
        if (slots[static_cast<std::size_t>(slot)] != NoCard)
            shown.Slots[static_cast<std::size_t>(shown.Count++)] = slot;
    }
    // Slot numbers are sorted by their cards: cards 9, NoCard, 4 give slots 2, 0. The -1 entries
    // past Count stay out, as they would index outside the hand.
    std::sort(shown.Slots.begin(), shown.Slots.begin() + shown.Count, [&](int a, int b) {
        return slots[static_cast<std::size_t>(a)] < slots[static_cast<std::size_t>(b)];
    });
    for (int place = 0; place < shown.Count; ++place)
        shown.Cards.Cards[static_cast<std::size_t>(place)] =
            slots[static_cast<std::size_t>(shown.Slots[static_cast<std::size_t>(place)])];
    return shown;
}

} // namespace mavo
