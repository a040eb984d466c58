/*
 * Supplies the card pictures, each composed over opaque white. The constructor cuts the strip into
 * images_ once; Picture hands these out at the table's own size and otherwise fills rendered_ on
 * demand, while ShadedPicture builds on Picture to fill shaded_. Each of these two caches holds
 * one size at a time, the shaded one also one shade. Asking for another empties the cache, so a
 * returned reference must not be relied on across such a call.
 */
#include "ui/card_images.h"

#include "cardart/card_strip.h"

#include <QPainter>

#include <stdexcept>

namespace {

QImage OverWhite(const QImage& picture) {
    QImage card(picture.size(), QImage::Format_RGB32);
    card.fill(Qt::white);
    QPainter painter(&card);
    painter.drawImage(QPoint(0, 0), picture);
    return card;
}

} // namespace

CardImages::CardImages() {
    const QImage strip(QStringLiteral(":/cards.png"));
    const QSize expected(StripWidth, StripHeight);
    // A strip that is missing loads as a null image of size 0 x 0, so this one test catches both
    // cases.
    if (strip.size() != expected)
        throw std::runtime_error("The card pictures (:/cards.png) are missing or not 296 x 900.");

    for (int index = 0; index < Count; ++index) {
        const mavo::layout::Point corner = mavo::layout::StripCell(index);
        const QRect cell(corner.x, corner.y, Width, Height);
        QImage card(Width, Height, QImage::Format_RGB32);
        card.fill(Qt::white);
        QPainter painter(&card);
        painter.drawImage(QPoint(0, 0), strip, cell);
        images_[index] = card;
    }
}

const QImage& CardImages::Picture(int index, QSize deviceSize) {
    if (deviceSize == QSize(Width, Height))
        return Image(index);
    if (deviceSize != renderedSize_) {
        rendered_.fill(QImage());
        renderedSize_ = deviceSize;
    }
    QImage& picture = rendered_.at(index);
    if (picture.isNull())
        picture = OverWhite(cardart::CardImage(index, deviceSize));
    return picture;
}

const QImage& CardImages::ShadedPicture(int index, QSize deviceSize, const QColor& shade) {
    if (deviceSize != shadedSize_ || shade != shade_) {
        shaded_.fill(QImage());
        shadedSize_ = deviceSize;
        shade_ = shade;
    }
    QImage& shaded = shaded_.at(index);
    if (shaded.isNull()) {
        shaded = Picture(index, deviceSize).copy();
        QPainter painter(&shaded);
        painter.fillRect(shaded.rect(), shade);
    }
    return shaded;
}
