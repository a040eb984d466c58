#pragma once

namespace mavo {

class SeatView;

// The three decisions of a seat that the table leaves to a player: which legal card it
// plays into a trick, which card it lays in the layout contract, and which of its open
// contracts it chooses. Everything around a decision (the order of turns, passes, skips,
// the extra turn, messages and pauses) stays the turn driver's.
class ComputerPlayer {
public:
    virtual ~ComputerPlayer() = default;

    // A slot of the seat's hand whose card may be played into the trick now.
    virtual int TrickCard(const SeatView& view) = 0;
    // A slot of the seat's hand whose card may be laid now; asked only when there is one.
    virtual int LayoutCard(const SeatView& view) = 0;
    // A contract the seat has not chosen yet in this match (the view's chooser).
    virtual int Contract(const SeatView& view) = 0;
};

} // namespace mavo
