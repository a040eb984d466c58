#pragma once

#include "geometry/table_layout.h"

#include <QColor>
#include <QImage>
#include <QSize>

#include <array>

// The 33 card pictures: image 0 is the back and image n + 1 the face of card n. At the
// table's own size they are cut from the strip in the resources; at any other device size
// they are drawn afresh by the card art library, so that a card on a high-density or
// enlarged table is as sharp as the screen allows. Every picture is composed over white,
// so that a transparent pixel never lets the table colour through.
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

    // The picture at an image index 0..32, at the table's own size.
    const QImage& Image(int index) const { return images_.at(index); }
    // The picture of a card number, -1 giving the back.
    const QImage& OfCard(int card) const { return Image(card + 1); }

    // The picture at an image index as it is shown at a device size: the strip's own at
    // the table's size, otherwise drawn at that size when first asked for and kept until
    // pictures of another size are asked for.
    const QImage& Picture(int index, QSize deviceSize);

    // The same picture under a see-through shade, as a card that may not be played is
    // shown; made once for each picture and size and kept like the pictures.
    const QImage& ShadedPicture(int index, QSize deviceSize, const QColor& shade);

private:
    std::array<QImage, Count> images_;
    QSize shadedSize_;
    QColor shade_;
    std::array<QImage, Count> shaded_;
    QSize renderedSize_;
    std::array<QImage, Count> rendered_;
};
