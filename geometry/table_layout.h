#pragma once

#include "engine/cards.h"

#include <array>

// Where everything lies on the table, in the table's logical coordinates: the client area
// of the window at its opening size, origin at its top-left corner, x to the right and y
// downward. The window's hit test, the drawing, the card pictures, the art generator and
// the simulated player all read these numbers, so a change here moves all of them
// together. The game's rules know nothing of them: they take hand slots. No Qt here, so
// that the simulator can press on the table as the window is pressed.
namespace mavo::layout {

struct Point {
    int x = 0;
    int y = 0;
};

// A rectangle as the table fills it: right and bottom edges excluded.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct Size {
    int width = 0;
    int height = 0;
};

// --- The cards ---

// Every card is drawn at exactly the size of its picture.
inline constexpr int CardWidth = 74;
inline constexpr int CardHeight = 100;

// The strip of card pictures in the resources: the back, then the 32 faces in card order,
// four to a row, left to right and top to bottom.
inline constexpr int CardImageCount = 33;
inline constexpr int StripImagesPerRow = 4;
inline constexpr int StripRows = (CardImageCount + StripImagesPerRow - 1) / StripImagesPerRow;
inline constexpr Size StripSize{StripImagesPerRow * CardWidth, StripRows* CardHeight};

// The top-left corner of picture `index` (0 the back, card n at n + 1) in the strip.
constexpr Point StripCell(int index) {
    return {(index % StripImagesPerRow) * CardWidth, (index / StripImagesPerRow) * CardHeight};
}

// --- The human's hand, across the top ---

inline constexpr Point HandOrigin{20, 25};
inline constexpr int HandPitch = CardWidth;

constexpr Point HandSlotPlace(int slot) {
    return {HandOrigin.x + HandPitch * slot, HandOrigin.y};
}

// The presses that hit the hand, bounds included: its eight pictures and the row just
// below them.
inline constexpr Rect HandHitArea{
    HandOrigin.x, HandOrigin.y, HandOrigin.x + HandSize* HandPitch - 1, HandOrigin.y + CardHeight};

// A hand slot's picture, and its centre: the keyboard plays a card as a press there.
constexpr Rect HandSlotRect(int slot) {
    return {HandSlotPlace(slot).x, HandSlotPlace(slot).y, HandSlotPlace(slot).x + CardWidth,
            HandSlotPlace(slot).y + CardHeight};
}
constexpr Point HandSlotCentre(int slot) {
    return {HandSlotPlace(slot).x + CardWidth / 2, HandSlotPlace(slot).y + CardHeight / 2};
}

// The keyboard's focus frame lies inside the framed card's picture, so that drawing the
// hand again erases it and it never touches a neighbour.
inline constexpr int FocusFrameWidth = 4;

constexpr bool InHandHitArea(int x, int y) {
    return x >= HandHitArea.left && x <= HandHitArea.right && y >= HandHitArea.top &&
           y <= HandHitArea.bottom;
}

// The hit test of a press: inside the hand's area the slot under it, whether or not it
// still holds a card; anywhere else NoSlot, a press that plays nothing.
constexpr int HandSlotAt(int x, int y) {
    return InHandHitArea(x, y) ? (x - HandOrigin.x) / HandPitch : NoSlot;
}

// The human's name above the hand, and the strip cleared behind it.
inline constexpr Point HumanNamePlace{290, 5};
inline constexpr Rect HumanNameFill{290, 5, 530, 18};

// --- A trick contract ---

// The trick, by play position, in a row across the middle.
inline constexpr Point TrickOrigin{168, 163};

constexpr Point TrickPlace(int position) {
    return {TrickOrigin.x + CardWidth * position, TrickOrigin.y};
}

// Each computer seat's back and name: seat 1 left, seat 3 right, seat 2 below, drawn in
// this order.
struct OpponentPlace {
    int seat = 0;
    Point back;
    Point name;
};
inline constexpr std::array<OpponentPlace, 3> OpponentPlaces{{
    {1, {20, 163}, {38, 273}},
    {3, {538, 163}, {563, 273}},
    {2, {279, 300}, {291, 410}},
}};

// --- The layout contract ---

// One row per suit, a column per rank; each row covers the lower half of the one above.
inline constexpr Point LayoutOrigin{20, 150};
inline constexpr int LayoutRowStep = 50;

constexpr Point LaidCardPlace(int card) {
    return {LayoutOrigin.x + CardWidth * RankOf(card),
            LayoutOrigin.y + LayoutRowStep * SuitOf(card)};
}

// --- The two caption lines at the bottom left ---

inline constexpr Point HandCaptionPlace{20, 385};
inline constexpr Point GameCaptionPlace{20, 410};
// Cleared behind both lines in a trick contract.
inline constexpr Rect CaptionFill{20, 385, 260, 430};

// --- The table as a whole ---

// The window's size as it opens, frame and menu bar included.
inline constexpr Size WindowOuterSize{640, 480};
// The table: the client area of the window at that size.
inline constexpr Size TableSize{632, 430};

} // namespace mavo::layout
