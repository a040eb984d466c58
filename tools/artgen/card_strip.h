#pragma once

#include "engine/table_layout.h"

#include <QImage>

namespace artgen {

// The images in the strip: image 0 is the back, image n + 1 the face of card n.
inline constexpr int kImageCount = mavo::layout::CardImageCount;

// One card image, 74 x 100, transparent outside the card's rounded border.
QImage CardImage(int index);

// All images in index order, four to a row, left to right and top to bottom (296 x 900);
// the places after the last image stay transparent.
QImage CardStrip();

} // namespace artgen
