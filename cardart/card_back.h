#pragma once

class QPainter;

namespace cardart {

// Draws the one card back: a blue lattice in a white margin, with a framed medallion
// bearing the program's red diamond in the middle.
void DrawCardBack(QPainter& painter);

} // namespace cardart
