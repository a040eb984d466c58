#pragma once

#include <QPointF>

#include <vector>

class QPainter;

namespace cardart {

struct PipPlace {
    QPointF centre;
    bool upsideDown;
};

// The classic arrangement of the pips of a seven, eight, nine or ten (rank 0..3) on a
// card image: two columns with extra pips between them; the pips of the lower half
// stand upside down.
std::vector<PipPlace> PipLayout(int rank);

// Draws the pips of a seven to ten of the given suit.
void DrawPips(QPainter& painter, int suit, int rank);

// Draws the ace's one large pip in the middle of the card.
void DrawAcePip(QPainter& painter, int suit);

} // namespace cardart
