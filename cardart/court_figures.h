#pragma once

class QPainter;

namespace cardart {

// Draws the framed figure of a jack, queen or king (rank 4, 5 or 6) of the given suit in
// the middle of a card: a half figure, mirrored half round below a slanted middle line,
// as on double-headed court cards. Each rank has its own headwear, dress and emblem.
void DrawCourtPanel(QPainter& painter, int suit, int rank);

} // namespace cardart
