#pragma once

#include <QImage>

#include <array>

// The 33 card pictures, cut from the strip in the resources: image 0 is the back and
// image n + 1 the face of card n. Each is composed over white once, at load, so that a
// transparent pixel never lets the table colour through.
class CardImages {
public:
    static constexpr int Count = 33;
    static constexpr int Width = 74;
    static constexpr int Height = 100;
    static constexpr int PerRow = 4;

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
