#pragma once

#include "cardart/card_geometry.h"

#include <QImage>
#include <QSize>

namespace cardart {

// The images in the strip: image 0 is the back, image n + 1 the face of card n.
inline constexpr int kImageCount = mavo::layout::CardImageCount;

// The size the cards are designed at, the size of a card on the table in its own pixels.
inline constexpr QSize kDesignSize(kCardWidth, kCardHeight);

// One card image at the given size, transparent outside the card's rounded border. Any
// other size than the design size is the same drawing scaled, drawn afresh at that size
// rather than resampled.
QImage CardImage(int index, QSize size = kDesignSize);

// All images at the given card size in index order, four to a row, left to right and top
// to bottom (296 x 900 at the design size); the places after the last image stay
// transparent.
QImage CardStrip(QSize cardSize = kDesignSize);

} // namespace cardart
