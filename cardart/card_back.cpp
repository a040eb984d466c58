#include "cardart/card_back.h"

#include "cardart/card_face.h"
#include "cardart/card_geometry.h"
#include "cardart/suit_shapes.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace cardart {
namespace {

const QColor kField(30, 58, 148);
const QColor kLattice(126, 156, 230);
const QColor kCellDot(214, 226, 255);

constexpr qreal kMargin = 4.0;
constexpr int kLatticeStep = 6;

void DrawLattice(QPainter& painter, const QRectF& field) {
    const int left = static_cast<int>(field.left());
    const int top = static_cast<int>(field.top());
    const int span = static_cast<int>(field.width() + field.height());
    painter.save();
    // At the design size: crisp one-pixel lines at 45 degrees both ways, drawn without
    // smoothing so that they cross on whole pixels. At other sizes the same lines through
    // the same pixel centres, smoothed, and as thick as a one-pixel staircase is across
    // (a diagonal's width is 1 / sqrt 2). Started far enough out to cover the whole field.
    const bool designSize = painter.worldTransform().isIdentity();
    const qreal centre = designSize ? 0.0 : 0.5;
    painter.setRenderHint(QPainter::Antialiasing, !designSize);
    painter.setPen(QPen(kLattice, designSize ? 0.0 : M_SQRT1_2));
    for (int offset = -span; offset <= span; offset += kLatticeStep) {
        painter.drawLine(QPointF(left + offset, top) + QPointF(centre, centre),
                         QPointF(left + offset + span, top + span) + QPointF(centre, centre));
        painter.drawLine(QPointF(left + offset, top + span) + QPointF(centre, centre),
                         QPointF(left + offset + span, top) + QPointF(centre, centre));
    }
    // A light dot in the middle of every lattice cell.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kCellDot);
    for (int y = top; y <= top + span; y += kLatticeStep / 2) {
        const int shift = (y - top) % kLatticeStep == 0 ? kLatticeStep / 2 : 0;
        for (int x = left + shift; x <= left + span; x += kLatticeStep) {
            painter.drawRect(QRectF(x, y + kLatticeStep / 2, 1.0, 1.0));
        }
    }
    painter.restore();
}

void DrawMedallion(QPainter& painter) {
    painter.setBrush(kField);
    painter.setPen(QPen(Qt::white, 1.2));
    painter.drawEllipse(kCardCentre, 12.0, 16.0);
    painter.setPen(QPen(kLattice, 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(kCardCentre, 9.5, 13.5);
    DrawPip(painter, 2, kCardCentre, 19.0);
}

} // namespace

void DrawCardBack(QPainter& painter) {
    DrawBlankCard(painter);
    painter.save();
    const QRectF field(kMargin, kMargin, kCardWidth - 2 * kMargin, kCardHeight - 2 * kMargin);
    QPainterPath fieldPath;
    fieldPath.addRoundedRect(field, 2.5, 2.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kField);
    painter.drawPath(fieldPath);

    painter.setClipPath(fieldPath);
    DrawLattice(painter, field);
    painter.setClipping(false);

    // A white rule just inside the edge of the blue field.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 0.9));
    painter.drawRoundedRect(field.adjusted(2.0, 2.0, -2.0, -2.0), 1.5, 1.5);
    DrawMedallion(painter);
    painter.restore();
}

} // namespace cardart
