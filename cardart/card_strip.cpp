/*
 * Renders cards as QImages, singly or packed into one grid. CardStrip gets its cells from
 * CardImage at the final cell size, so the strip is never resampled.
 */
#include "cardart/card_strip.h"

#include "cardart/card_back.h"
#include "cardart/card_face.h"

#include <QPainter>

namespace cardart {

QImage CardImage(int index, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The drawing code works in design units, so 148 x 200 pixels gives factors of 2 and 2; a size
    // of other proportions stretches the card.
    if (size != kDesignSize)
        painter.scale(qreal(size.width()) / kCardWidth, qreal(size.height()) / kCardHeight);
    if (index == 0) {
        DrawCardBack(painter);
    } else {
        DrawCardFace(painter, index - 1);
    }
    return image;
}

QImage CardStrip(QSize cardSize) {
    using mavo::layout::StripImagesPerRow;
    using mavo::layout::StripRows;
    QImage strip(StripImagesPerRow * cardSize.width(), StripRows * cardSize.height(),
                 QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    // Copy the images unchanged, alpha included, rather than blend them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int index = 0; index < kImageCount; ++index) {
        // Column from the remainder, row from the quotient: at four to a row, index 5 lands in
        // column 1, row 1.
        const QPoint place((index % StripImagesPerRow) * cardSize.width(),
                           (index / StripImagesPerRow) * cardSize.height());
        painter.drawImage(place, CardImage(index, cardSize));
    }
    return strip;
}

} // namespace cardart
