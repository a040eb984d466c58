#pragma once

#include "geometry/table_layout.h"

class CardImages;
class TableCanvas;
namespace mavo {
struct TableSnapshot;
}

// Draws a table snapshot onto a surface with the card pictures, and reads nothing else:
// the window, a viewer of past matches and a friend's table all draw through it. The
// canvas's pen (table colour, font, text colour) is the caller's.
class TableRenderer {
public:
    TableRenderer(TableCanvas& canvas, CardImages& images);

    // The whole table in one hold of the surface: the trick or the rows with the captions,
    // the hand with the focus frame and the name, then the computer seats, each part
    // over what is drawn before it.
    void Draw(const mavo::TableSnapshot& table);

private:
    void DrawTable(const mavo::TableSnapshot& table);
    void DrawHand(const mavo::TableSnapshot& table);
    void DrawOpponents(const mavo::TableSnapshot& table);
    // Table Aids, each over the default drawing of the same part of the table: the trick
    // row's names, the winner's bar and the notice; the sorted hand; the turn pointers
    // and card counts.
    void DrawAidsTable(const mavo::TableSnapshot& table);
    void DrawShownHand(const mavo::TableSnapshot& table);
    void DrawAidsSeats(const mavo::TableSnapshot& table);
    // Draws image 0..32 with its top-left corner at a table point.
    void DrawCard(mavo::layout::Point place, int image);

    TableCanvas& canvas_;
    CardImages& images_;
};
