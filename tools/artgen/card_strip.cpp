/*
 * Renders each card picture on its own transparent image, then places them all in one strip by
 * index.
 */
#include "card_strip.h"

#include "card_back.h"
#include "card_face.h"
#include "card_geometry.h"

#include <QPainter>

namespace artgen {

QImage CardImage(int index) {
    // A new QImage holds uninitialised pixels, so it is cleared before painting; otherwise the
    // area outside the rounded border would show garbage.
    QImage image(kCardWidth, kCardHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (index == 0) {
        DrawCardBack(painter);
    } else {
        DrawCardFace(painter, index - 1);
    }
    return image;
}

QImage CardStrip() {
    constexpr mavo::layout::Size size = mavo::layout::StripSize;
    QImage strip(size.width, size.height, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    // Copy the images unchanged, alpha included, rather than blend them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int index = 0; index < kImageCount; ++index) {
        // Index 5, the face of card 4, lands in the second column of the second row, at (74, 100).
        const mavo::layout::Point cell = mavo::layout::StripCell(index);
        painter.drawImage(QPoint(cell.x, cell.y), CardImage(index));
    }
    return strip;
}

} // namespace artgen
