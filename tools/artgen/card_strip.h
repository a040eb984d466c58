#pragma once

#include <QImage>

namespace artgen {

// The images in the strip: image 0 is the back, image n + 1 the face of card n.
inline constexpr int kImageCount = 33;
// Four images to a row; the strip has room for 36, the last three left transparent.
inline constexpr int kImagesPerRow = 4;
inline constexpr int kStripPlaces = 36;

// One card image, 74 x 100, transparent outside the card's rounded border.
QImage CardImage(int index);

// All images in index order, left to right and top to bottom: 296 x 900.
QImage CardStrip();

} // namespace artgen
