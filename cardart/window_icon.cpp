#include "cardart/window_icon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace cardart {

QImage WindowIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);

    // Drawn on a 32-unit grid: a tall diamond, lit from the upper left.
    const QPointF top(16.0, 1.5);
    const QPointF right(28.0, 16.0);
    const QPointF bottom(16.0, 30.5);
    const QPointF left(4.0, 16.0);
    QPainterPath diamond;
    diamond.moveTo(top);
    diamond.lineTo(right);
    diamond.lineTo(bottom);
    diamond.lineTo(left);
    diamond.closeSubpath();

    QLinearGradient shade(left + QPointF(4.0, -8.0), right + QPointF(-4.0, 8.0));
    shade.setColorAt(0.0, QColor(246, 74, 74));
    shade.setColorAt(1.0, QColor(170, 8, 20));
    painter.setPen(QPen(QColor(110, 0, 10), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(shade);
    painter.drawPath(diamond);

    // A gloss along the upper left edge gives the stone some depth.
    QPainterPath gloss;
    gloss.moveTo(16.0, 4.5);
    gloss.lineTo(6.6, 16.0);
    gloss.lineTo(9.6, 16.0);
    gloss.lineTo(16.0, 8.2);
    gloss.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 110));
    painter.drawPath(gloss);
    return image;
}

} // namespace cardart
