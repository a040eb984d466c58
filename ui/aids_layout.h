#pragma once

#include "geometry/table_layout.h"

#include <array>

// Where Table Aids draws, in the table's logical coordinates: only in places the default
// table leaves in the table colour, so that nothing of the default drawing is covered.
namespace mavo::layout::aids {

// The seat's name under each trick card, and the winner's bar above the winning card.
constexpr Rect TrickLabel(int position) {
    return {TrickPlace(position).x, TrickPlace(position).y + CardHeight + 2,
            TrickPlace(position).x + CardWidth, TrickPlace(position).y + CardHeight + 20};
}
constexpr Rect WinnerBar(int position) {
    return {TrickPlace(position).x + 4, TrickPlace(position).y - 9,
            TrickPlace(position).x + CardWidth - 4, TrickPlace(position).y - 3};
}

// A place of the sorted hand that shows no card, cleared to the table colour.
constexpr Rect HandPlace(int place) {
    return HandSlotRect(place);
}

// The pointer at the name of the seat whose turn it is, in a trick contract.
inline constexpr std::array<Rect, SeatCount> TurnPointers{{
    {277, 6, 287, 16},    // the human, left of the name above the hand
    {25, 276, 35, 286},   // Jack
    {278, 413, 288, 423}, // Sandra
    {550, 276, 560, 286}, // Ben
}};

// The count of cards on each computer seat's back: a badge in its middle.
constexpr Point BackCentre(Point back) {
    return {back.x + CardWidth / 2, back.y + CardHeight / 2};
}
inline constexpr int CountBadgeRadius = 14;

// The layout contract has no backs: the computer seats and their counts stand on one line
// between the hand and the rows, each with room for its turn pointer before it.
struct LayoutSeatPlace {
    int seat = 0;
    Rect pointer;
    Rect label;
};
inline constexpr std::array<LayoutSeatPlace, 3> LayoutSeats{{
    {1, {60, 131, 70, 141}, {72, 127, 232, 146}},
    {2, {240, 131, 250, 141}, {252, 127, 412, 146}},
    {3, {420, 131, 430, 141}, {432, 127, 592, 146}},
}};
inline constexpr Rect LayoutSeatsLine{20, 126, 612, 148};

// The notice line at the bottom right: the last announcement or the reason a card was
// refused, kept until the next one.
inline constexpr Rect NoticeArea{356, 407, 630, 430};

// Cleared behind the caption lines, so that a shorter caption leaves nothing of a longer
// one: in a trick contract both lines up to the back and name of the seat below (drawn
// after them), in "Mavo" the game's line up to the notices, below the last suit row.
inline constexpr Rect TrickCaptionRows{HandCaptionPlace.x, HandCaptionPlace.y,
                                       OpponentPlaces[2].back.x, NoticeArea.bottom};
inline constexpr Rect LayoutCaptionRow{GameCaptionPlace.x, GameCaptionPlace.y, NoticeArea.left,
                                       NoticeArea.bottom};
static_assert(LaidCardPlace(DeckSize - 1).y + CardHeight < LayoutCaptionRow.top);

// The line on the empty table before the first match, where the layout contract's seats
// stand later: empty until a match is dealt.
inline constexpr Rect StartLineArea = LayoutSeatsLine;

} // namespace mavo::layout::aids
