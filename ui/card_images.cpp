#include "ui/card_images.h"

#include "cardart/card_strip.h"

#include <QPainter>

#include <stdexcept>

namespace {

QImage OverWhite(const QImage& picture, const QRect& part) {
    QImage card(part.size(), QImage::Format_RGB32);
    card.fill(Qt::white);
    QPainter painter(&card);
    painter.drawImage(QPoint(0, 0), picture, part);
    return card;
}

} // namespace

CardImages::CardImages() {
    const QImage strip(QStringLiteral(":/cards.png"));
    const QSize expected(StripWidth, StripHeight);
    if (strip.size() != expected)
        throw std::runtime_error("The card pictures (:/cards.png) are missing or not 296 x 900.");

    for (int index = 0; index < Count; ++index) {
        const mavo::layout::Point corner = mavo::layout::StripCell(index);
        images_[index] = OverWhite(strip, QRect(corner.x, corner.y, Width, Height));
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
    if (picture.isNull()) {
        const QImage drawn = cardart::CardImage(index, deviceSize);
        picture = OverWhite(drawn, drawn.rect());
    }
    return picture;
}
