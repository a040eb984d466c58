#include "cardart/suit_shapes.h"

#include <QPainter>
#include <QTransform>

namespace cardart {
namespace {

// Scales a rough outline so that it is exactly one unit high and centred on the origin.
QPainterPath Normalised(const QPainterPath& path) {
    const QRectF box = path.boundingRect();
    const qreal scale = 1.0 / box.height();
    QTransform transform;
    transform.scale(scale, scale);
    transform.translate(-box.center().x(), -box.center().y());
    return transform.map(path);
}

QPainterPath HeartOutline() {
    QPainterPath path;
    path.moveTo(0.0, -0.24);
    path.cubicTo(-0.04, -0.52, -0.52, -0.56, -0.52, -0.16);
    path.cubicTo(-0.52, 0.10, -0.18, 0.26, 0.0, 0.52);
    path.cubicTo(0.18, 0.26, 0.52, 0.10, 0.52, -0.16);
    path.cubicTo(0.52, -0.56, 0.04, -0.52, 0.0, -0.24);
    path.closeSubpath();
    return path;
}

// A flared foot shared by spades and clubs: narrow where it meets the head, wide below.
QPainterPath Stem(qreal top, qreal bottom, qreal halfWidth) {
    QPainterPath path;
    path.moveTo(-0.04, top);
    path.cubicTo(-0.03, bottom - 0.12, -0.08, bottom - 0.04, -halfWidth, bottom);
    path.lineTo(halfWidth, bottom);
    path.cubicTo(0.08, bottom - 0.04, 0.03, bottom - 0.12, 0.04, top);
    path.closeSubpath();
    return path;
}

QPainterPath SpadeOutline() {
    // The head is a heart turned upside down, a little flatter, with the stem below it.
    QTransform flip;
    flip.scale(1.0, -0.82);
    const QPainterPath head = flip.map(HeartOutline()).translated(0.0, -0.08);
    return head.united(Stem(0.1, 0.52, 0.2)).simplified();
}

QPainterPath DiamondOutline() {
    // Slightly hollow sides, as printed diamonds have.
    QPainterPath path;
    path.moveTo(0.0, -0.5);
    path.quadTo(0.14, -0.21, 0.38, 0.0);
    path.quadTo(0.14, 0.21, 0.0, 0.5);
    path.quadTo(-0.14, 0.21, -0.38, 0.0);
    path.quadTo(-0.14, -0.21, 0.0, -0.5);
    path.closeSubpath();
    return path;
}

QPainterPath ClubOutline() {
    constexpr qreal leafRadius = 0.235;
    QPainterPath leaves;
    leaves.addEllipse(QPointF(0.0, -0.27), leafRadius, leafRadius);
    leaves.addEllipse(QPointF(-0.265, 0.07), leafRadius, leafRadius);
    leaves.addEllipse(QPointF(0.265, 0.07), leafRadius, leafRadius);
    // Fill the gap between the three leaves.
    leaves.addEllipse(QPointF(0.0, 0.0), 0.13, 0.13);
    leaves.setFillRule(Qt::WindingFill);
    return leaves.united(Stem(0.05, 0.52, 0.2)).simplified();
}

} // namespace

QPainterPath SuitPath(int suit) {
    switch (suit) {
    case 0:
        return Normalised(HeartOutline());
    case 1:
        return Normalised(SpadeOutline());
    case 2:
        return Normalised(DiamondOutline());
    default:
        return Normalised(ClubOutline());
    }
}

QColor SuitColour(int suit) {
    const bool red = suit == 0 || suit == 2;
    return red ? QColor(208, 16, 32) : QColor(20, 20, 24);
}

void DrawPip(QPainter& painter, int suit, QPointF centre, qreal height, bool upsideDown) {
    // Built once: the four outlines never change.
    static const QPainterPath outlines[4] = {SuitPath(0), SuitPath(1), SuitPath(2), SuitPath(3)};
    painter.save();
    painter.translate(centre);
    painter.scale(height, height);
    if (upsideDown) {
        painter.rotate(180.0);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(SuitColour(suit));
    painter.drawPath(outlines[suit & 3]);
    painter.restore();
}

} // namespace cardart
