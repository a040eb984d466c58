#pragma once

#include "engine/cards.h"

namespace mavo {

// The moves of the keyboard's focus frame over the human's hand.
enum class HandMove { Left, Right, First, Last };

// The slot the frame goes to from `slot` by `move`, over the slots that hold a card:
// Left and Right go to the nearest card on that side and stay put at the end of the
// hand; First and Last go to the outermost cards. -1 when the hand is empty.
int MoveInHand(const TCards& hand, int slot, HandMove move);

// The slot the frame shows once cards have left the hand: `slot` while it still holds a
// card, else the nearest card to its right, else to its left; -1 when the hand is empty.
int FollowHand(const TCards& hand, int slot);

} // namespace mavo
