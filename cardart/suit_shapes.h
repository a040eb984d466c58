#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>

class QPainter;

namespace cardart {

// The outline of a suit symbol, one unit high and centred on the origin, point or stem
// downward as it stands on an upright card. Suits are numbered as in the game:
// 0 hearts, 1 spades, 2 diamonds, 3 clubs.
QPainterPath SuitPath(int suit);

// Red for hearts and diamonds, near black for spades and clubs.
QColor SuitColour(int suit);

// Fills one suit symbol of the given height centred on `centre`; `upsideDown` turns it
// half round, as the pips in the lower half of a card stand.
void DrawPip(QPainter& painter, int suit, QPointF centre, qreal height, bool upsideDown = false);

} // namespace cardart
