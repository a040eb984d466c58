#pragma once

#include "engine/table_layout.h"

#include <QImage>

#include <array>

// The 33 card pictures, cut from the strip in the resources: image 0 is the back and
// image n + 1 the face of card n. Each is composed over white once, at load, so that a
// transparent pixel never lets the table colour through.
class CardImages {
public:
    static constexpr int Count = mavo::layout::CardImageCount;
    static constexpr int Width = mavo::layout::CardWidth;
    static constexpr int Height = mavo::layout::CardHeight;
    static constexpr int PerRow = mavo::layout::StripImagesPerRow;
    // The size of the strip in the resources: the pictures must be cut at the size the
    // table draws its cards at.
    static constexpr int StripWidth = 296;
    static constexpr int StripHeight = 900;
    static_assert(StripWidth == mavo::layout::StripSize.width &&
                      StripHeight == mavo::layout::StripSize.height,
                  "the card strip in the resources does not fit the table's card size");

    // Loads ":/cards.png"; throws std::runtime_error when the strip is missing or is not
    // 296 x 900 pixels, since the table cannot be drawn without it.
    CardImages();

    // The picture at an image index 0..32.
    const QImage& Image(int index) const { return images_.at(index); }
    // The picture of a card number, -1 giving the back.
    const QImage& OfCard(int card) const { return Image(card + 1); }

private:
    std::array<QImage, Count> images_;
};
