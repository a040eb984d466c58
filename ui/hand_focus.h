#pragma once

#include "engine/cards.h"
#include "ui/shown_hand.h"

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

// The hand the frame walks over, by the places it is drawn at: the slots as they are; with
// the aids the hand as shown (sorted and closed up) and, while cards may be played
// (`playable`, bit s for slot s), only those.
TCards FrameHand(const TCards& hand, bool aidsOn, unsigned playable);

// Where a key on the table moves the frame from `place` over `frameHand`: Left, Right,
// Home and End as MoveInHand; with the aids Left and Right go round, past the last card to
// the first. Any other key leaves it at `place`.
int FrameAfterKey(const TCards& frameHand, int place, int key, bool aidsOn);

} // namespace mavo
