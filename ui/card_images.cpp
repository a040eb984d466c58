#include "ui/card_images.h"

#include <QPainter>

#include <stdexcept>

CardImages::CardImages() {
    const QImage strip(QStringLiteral(":/cards.png"));
    const QSize expected(StripWidth, StripHeight);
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
