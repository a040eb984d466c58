#include "card_back.h"

#include "card_face.h"
#include "card_geometry.h"
#include "suit_shapes.h"

#include <QPainter>
#include <QPainterPath>

namespace artgen {
namespace {

const QColor kField(30, 58, 148);
const QColor kLattice(126, 156, 230);
const QColor kCellDot(214, 226, 255);

constexpr qreal kMargin = 4.0;
constexpr int kLatticeStep = 6;

void DrawLattice(QPainter& painter, const QRectF& field) {
    // Crisp one-pixel lines at 45 degrees both ways, drawn without smoothing so that
    // they cross on whole pixels; started far enough out to cover the whole field.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(kLattice, 0));
    const int left = static_cast<int>(field.left());
    const int top = static_cast<int>(field.top());
    const int span = static_cast<int>(field.width() + field.height());
    for (int offset = -span; offset <= span; offset += kLatticeStep) {
        painter.drawLine(left + offset, top, left + offset + span, top + span);
        painter.drawLine(left + offset, top + span, left + offset + span, top);
    }
    // A light dot in the middle of every lattice cell.
    painter.setPen(QPen(kCellDot, 0));
    for (int y = top; y <= top + span; y += kLatticeStep / 2) {
        const int shift = (y - top) % kLatticeStep == 0 ? kLatticeStep / 2 : 0;
        for (int x = left + shift; x <= left + span; x += kLatticeStep) {
            painter.drawPoint(x, y + kLatticeStep / 2);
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

} // namespace artgen
