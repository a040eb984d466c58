/*
 * Works out where the keyboard's frame stands in a hand and where a key takes it. FrameHand gives
 * the hand to walk over, FrameAfterKey moves in it through MoveInHand, and FollowHand settles a
 * place whose card has gone. No state is kept here: the caller stores the place and passes it in.
 */
#include "ui/hand_focus.h"

#include <Qt>

namespace mavo {

namespace {

bool Holds(const TCards& hand, int slot) {
    return slot >= 0 && slot < HandSize && hand.Cards[slot] != NoCard;
}

// The first slot holding a card from `from` on, going by `step`; -1 past the end.
int Seek(const TCards& hand, int from, int step) {
    // A start outside the hand ends the loop at once, so callers may pass here - 1 or here + 1
    // unchecked.
    for (int slot = from; slot >= 0 && slot < HandSize; slot += step) {
        if (Holds(hand, slot))
            return slot;
    }
    return -1;
}

} // namespace

int MoveInHand(const TCards& hand, int slot, HandMove move) {
    // Moves count from the card the frame really shows, not from a slot that has since emptied.
    const int here = FollowHand(hand, slot);
    switch (move) {
    case HandMove::Left: {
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
    const int right = Seek(hand, slot, 1);
    return right >= 0 ? right : Seek(hand, slot, -1);
}

TCards FrameHand(const TCards& hand, bool aidsOn, unsigned playable) {
    if (!aidsOn)
        return hand;
    const ShownHand shown = SortHand(hand.Cards);
    TCards walked = shown.Cards;
    // With nothing playable the whole shown hand can be walked, so the cards can still be read.
    if (playable == 0)
        return walked;
    for (int place = 0; place < HandSize; ++place) {
        const int slot = shown.SlotAt(place);
        if (slot >= 0 && (playable & (1u << slot)) == 0)
            walked.Cards[place] = NoCard;
    }
    return walked;
}

int FrameAfterKey(const TCards& frameHand, int place, int key, bool aidsOn) {
    const auto move = [&](int from, HandMove direction) {
        const int to = MoveInHand(frameHand, from, direction);
        // An empty hand keeps the old place, so -1 is never stored as the frame's place.
        return to >= 0 ? to : from;
    };
    const auto step = [&](HandMove direction, HandMove roundTo) {
        const int here = FollowHand(frameHand, place);
        const int to = move(place, direction);
        // Still on the same card means the end was reached. With cards at places 0, 2 and 5, Right
        // from 5 stays at 5 and so goes round to 0.
        if (aidsOn && FollowHand(frameHand, to) == here)
            return move(to, roundTo);
        return to;
    };
    switch (key) {
    case Qt::Key_Left:
        return step(HandMove::Left, HandMove::Last);
    case Qt::Key_Right:
        return step(HandMove::Right, HandMove::First);
    case Qt::Key_Home:
        return move(place, HandMove::First);
    case Qt::Key_End:
        return move(place, HandMove::Last);
    default:
        return place;
    }
}

} // namespace mavo
