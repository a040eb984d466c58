// The keyboard's focus frame over the hand: moves that skip empty slots, and where the
// frame goes once cards have left.
#include "ui/hand_focus.h"

#include <gtest/gtest.h>
#include <string_view>

using namespace mavo;

namespace {

// A hand with cards in the slots marked 'x', empty slots '.'.
TCards Hand(std::string_view slots) {
    EXPECT_EQ(slots.size(), std::size_t{HandSize});
    TCards hand;
    for (int slot = 0; slot < HandSize; ++slot)
        hand.Cards[slot] = slots[slot] == 'x' ? slot : NoCard;
    return hand;
}

struct MoveCase {
    const char* hand;
    int from;
    HandMove move;
    int to;
};

TEST(HandFocusTest, MovesSkipEmptySlotsAndStopAtTheEnds) {
    const MoveCase cases[] = {
        {"xxxxxxxx", 3, HandMove::Right, 4},  {"xxxxxxxx", 3, HandMove::Left, 2},
        {"xxxxxxxx", 7, HandMove::Right, 7},  {"xxxxxxxx", 0, HandMove::Left, 0},
        {"x..x.x..", 0, HandMove::Right, 3},  {"x..x.x..", 3, HandMove::Right, 5},
        {"x..x.x..", 5, HandMove::Right, 5},  {"x..x.x..", 5, HandMove::Left, 3},
        {"x..x.x..", 3, HandMove::Left, 0},   {"..x..x.x", 7, HandMove::First, 2},
        {"..x..x.x", 2, HandMove::Last, 7},   {"x.......", 0, HandMove::Last, 0},
        {"........", 4, HandMove::Right, -1}, {"........", 4, HandMove::Left, -1},
        {"........", 4, HandMove::First, -1}, {"........", 4, HandMove::Last, -1},
    };
    for (const MoveCase& c : cases) {
        EXPECT_EQ(MoveInHand(Hand(c.hand), c.from, c.move), c.to)
            << c.hand << " from " << c.from << " move " << static_cast<int>(c.move);
    }
}

TEST(HandFocusTest, TheFrameFollowsTheHandAsCardsLeave) {
    EXPECT_EQ(FollowHand(Hand("xxxxxxxx"), 4), 4);
    // The framed card has gone: the next card to the right, else the one to the left.
    EXPECT_EQ(FollowHand(Hand("xxxx.xxx"), 4), 5);
    EXPECT_EQ(FollowHand(Hand("xx......"), 4), 1);
    EXPECT_EQ(FollowHand(Hand("xxxxxxx."), 7), 6);
    EXPECT_EQ(FollowHand(Hand("........"), 2), -1);
    // From a frame never placed, or out of range, the nearest end.
    EXPECT_EQ(FollowHand(Hand(".x.x...."), -1), 1);
    EXPECT_EQ(FollowHand(Hand(".x.x...."), HandSize), 3);
    // A move from an emptied slot starts where the frame now shows.
    EXPECT_EQ(MoveInHand(Hand("xx.xx..."), 2, HandMove::Right), 4);
    EXPECT_EQ(MoveInHand(Hand("xx.xx..."), 2, HandMove::Left), 1);
}

} // namespace
