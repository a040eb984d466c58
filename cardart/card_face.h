#pragma once

class QPainter;

namespace cardart {

// Draws the face of card number 0..31 (suit = number / 8, rank = number % 8 from seven
// to ace) onto a transparent 74 x 100 image: the white card with its border, the rank
// and suit in two opposite corners, and the pips, the ace's large pip or a court figure.
void DrawCardFace(QPainter& painter, int card);

// The white card with its thin rounded border; outside the border stays transparent.
void DrawBlankCard(QPainter& painter);

} // namespace cardart
