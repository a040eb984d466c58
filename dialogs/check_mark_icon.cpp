#include "dialogs/check_mark_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>

namespace mavo {

namespace {

QPainterPath CheckMarkPath() {
    QPainterPath path;
    path.moveTo(3.5, 9.5);
    path.lineTo(7.5, 13.5);
    path.lineTo(15.0, 4.5);
    return path;
}

void StrokeMark(QPainter& painter, const QColor& colour, double width, QPointF offset) {
    QPen pen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(CheckMarkPath().translated(offset));
}

} // namespace

QImage CheckMarkImage(bool enabled) {
    QImage image(CheckMarkSize, CheckMarkSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (enabled) {
        // A dark rim under a bright stroke keeps the mark legible on any button face.
        StrokeMark(painter, QColor(0, 96, 0), 4.0, {0, 0});
        StrokeMark(painter, QColor(0, 176, 0), 2.2, {0, 0});
    } else {
        // The classic disabled look: a white highlight below and to the right, grey on top.
        StrokeMark(painter, QColor(255, 255, 255), 2.6, {1, 1});
        StrokeMark(painter, QColor(128, 128, 128), 2.6, {0, 0});
    }
    return image;
}

QIcon CheckMarkIcon() {
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(CheckMarkImage(true)), QIcon::Normal);
    icon.addPixmap(QPixmap::fromImage(CheckMarkImage(false)), QIcon::Disabled);
    return icon;
}

} // namespace mavo
