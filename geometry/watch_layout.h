#pragma once

#include "geometry/table_layout.h"

#include <array>

// The viewer of past matches draws the table where the live table has it and, to its
// right, the computer seats' hands face up: a band of three rows, each a name and the
// seat's cards overlapping so that every card's corner shows.
namespace mavo::layout::watch {

inline constexpr int BandLeft = TableSize.width + 8;
// How far each card of a hand lies from the one before it: its corner stays in sight.
inline constexpr int HandPitch = 26;
inline constexpr int RowHeight = 138;
inline constexpr int NameHeight = 20;

struct SeatRow {
    int seat = 0;
    Rect name;
    Point firstCard;
    // The pointer before the name while it is the seat's turn.
    Rect pointer;
};

constexpr SeatRow RowOf(int seat, int index) {
    const int top = 10 + RowHeight * index;
    return {seat,
            {BandLeft + 16, top, BandLeft + 16 + CardWidth + HandPitch * (HandSize - 1), top + 18},
            {BandLeft + 16, top + NameHeight},
            {BandLeft + 2, top + 4, BandLeft + 12, top + 14}};
}

// Jack, Sandra and Ben, top to bottom.
inline constexpr std::array<SeatRow, 3> SeatRows{RowOf(1, 0), RowOf(2, 1), RowOf(3, 2)};

// The pointer at the player's name above the hand, while it is the player's turn.
inline constexpr Rect HumanPointer{277, 6, 287, 16};

// The whole picture: the table and the band.
inline constexpr Size WatchSize{BandLeft + 16 + CardWidth + HandPitch * (HandSize - 1) + 12,
                                TableSize.height};

} // namespace mavo::layout::watch
