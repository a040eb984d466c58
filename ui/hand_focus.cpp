/*
 * Finds the hand slot for the focus frame by scanning over empty slots. MoveInHand first settles
 * the starting slot through FollowHand, and both rely on Seek, which gives -1 when it runs out of
 * the hand.
 */
#include "ui/hand_focus.h"

namespace mavo {

namespace {

bool Holds(const TCards& hand, int slot) {
    return slot >= 0 && slot < HandSize && hand.Cards[slot] != NoCard;
}

// The first slot holding a card from `from` on, going by `step`; -1 past the end.
int Seek(const TCards& hand, int from, int step) {
    for (int slot = from; slot >= 0 && slot < HandSize; slot += step) {
        if (Holds(hand, slot))
            return slot;
    }
    return -1;
}

} // namespace

int MoveInHand(const TCards& hand, int slot, HandMove move) {
    const int here = FollowHand(hand, slot);
    switch (move) {
    case HandMove::Left: {
        // In an empty hand `here` is -1, so the search starts outside the slots, finds nothing and
        // -1 is returned.
        const int left = Seek(hand, here - 1, -1);
        return left >= 0 ? left : here;
    }
    case HandMove::Right: {
        const int right = Seek(hand, here + 1, 1);
        return right >= 0 ? right : here;
    }
    case HandMove::First:
        return Seek(hand, 0, 1);
    case HandMove::Last:
        return Seek(hand, HandSize - 1, -1);
    }
    return here;
}

int FollowHand(const TCards& hand, int slot) {
    if (slot < 0)
        slot = 0;
    if (slot >= HandSize)
        slot = HandSize - 1;
    // With cards only in slots 2 and 6, slot 4 goes to 6 and slot 7 back to 6.
    const int right = Seek(hand, slot, 1);
    return right >= 0 ? right : Seek(hand, slot, -1);
}

} // namespace mavo
