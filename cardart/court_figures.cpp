#include "cardart/court_figures.h"

#include "cardart/card_geometry.h"
#include "cardart/suit_shapes.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace cardart {
namespace {

// Panel size around the card centre; all figure coordinates are relative to that centre,
// with the upper half figure at negative y.
constexpr qreal kPanelHalfWidth = 21.5;
constexpr qreal kPanelHalfHeight = 40.5;
// The middle line rises from left to right by twice this much.
constexpr qreal kSlant = 4.0;

const QColor kInk(40, 36, 40);
const QColor kGold(232, 178, 40);
const QColor kRed(200, 32, 44);
const QColor kBlue(36, 70, 168);
const QColor kSkin(248, 218, 184);
const QColor kCream(255, 251, 236);

// The colours of one rank's dress.
struct Dress {
    QColor robe;
    QColor band;
    QColor collar;
    QColor hair;
    QColor ornament;
};

Dress DressOf(int rank) {
    switch (rank) {
    case 6: // king: red robe, ermine collar, grey hair and beard
        return {kRed, kGold, Qt::white, QColor(170, 164, 156), kBlue};
    case 5: // queen: blue gown, red front, golden hair
        return {kBlue, kRed, kGold, QColor(226, 164, 44), kGold};
    default: // jack: gold tunic, blue front, brown curls
        return {kGold, kBlue, kRed, QColor(112, 70, 36), kRed};
    }
}

void SetOutline(QPainter& painter, const QColor& fill, qreal width = 0.6) {
    painter.setPen(QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fill);
}

void DrawRobe(QPainter& painter, const Dress& dress, int rank) {
    QPainterPath robe;
    robe.moveTo(-19.0, 6.0);
    robe.lineTo(-19.0, -7.0);
    robe.cubicTo(-18.0, -13.0, -13.0, -16.0, -7.0, -16.5);
    robe.lineTo(7.0, -16.5);
    robe.cubicTo(13.0, -16.0, 18.0, -13.0, 19.0, -7.0);
    robe.lineTo(19.0, 6.0);
    robe.closeSubpath();
    SetOutline(painter, dress.robe);
    painter.drawPath(robe);

    // The front panel with its gold edging.
    QPainterPath front;
    front.moveTo(-4.0, -16.0);
    front.lineTo(4.0, -16.0);
    front.lineTo(6.5, 6.0);
    front.lineTo(-6.5, 6.0);
    front.closeSubpath();
    painter.setBrush(dress.band);
    painter.setPen(QPen(kGold, 1.2));
    painter.drawPath(front);

    // Embroidery: a scroll on each side of the robe and jewels down the front.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(dress.ornament, 0.8, Qt::SolidLine, Qt::RoundCap));
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath scroll;
        scroll.moveTo(side * 15.5, -11.0);
        scroll.cubicTo(side * 9.0, -11.0, side * 9.0, -4.0, side * 12.0, -4.0);
        scroll.cubicTo(side * 14.0, -4.0, side * 14.0, -7.0, side * 12.5, -7.0);
        painter.drawPath(scroll);
    }
    painter.setPen(QPen(kInk, 0.3));
    painter.setBrush(dress.ornament);
    for (const qreal y : {-11.0, -6.5, -2.0}) {
        const QPolygonF jewel{{0.0, y - 1.5}, {1.2, y}, {0.0, y + 1.5}, {-1.2, y}};
        painter.drawPolygon(jewel);
    }

    // The collar: ermine for the king, a plain band for the others.
    SetOutline(painter, dress.collar);
    painter.drawEllipse(QPointF(0.0, -16.0), 8.5, 2.6);
    if (rank == 6) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kInk);
        for (const qreal x : {-5.0, -1.5, 2.0, 5.5}) {
            painter.drawEllipse(QPointF(x, -16.0), 0.55, 0.8);
        }
    }
}

void DrawLongHair(QPainter& painter, const Dress& dress) {
    QPainterPath hair;
    hair.moveTo(-6.5, -26.0);
    hair.cubicTo(-9.0, -20.0, -9.0, -15.0, -10.5, -12.0);
    hair.lineTo(-4.0, -15.0);
    hair.lineTo(4.0, -15.0);
    hair.lineTo(10.5, -12.0);
    hair.cubicTo(9.0, -15.0, 9.0, -20.0, 6.5, -26.0);
    hair.closeSubpath();
    SetOutline(painter, dress.hair);
    painter.drawPath(hair);
}

void DrawSideCurls(QPainter& painter, const Dress& dress) {
    SetOutline(painter, dress.hair, 0.5);
    for (const qreal side : {-1.0, 1.0}) {
        painter.drawEllipse(QPointF(side * 5.6, -22.5), 2.2, 3.0);
        painter.drawEllipse(QPointF(side * 6.2, -19.5), 1.8, 2.0);
    }
}

void DrawHead(QPainter& painter) {
    // Neck, head, eyes, nose and mouth.
    SetOutline(painter, kSkin, 0.5);
    painter.drawRect(QRectF(-2.0, -19.5, 4.0, 3.5));
    SetOutline(painter, kSkin);
    painter.drawEllipse(QPointF(0.0, -24.0), 4.8, 5.8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    painter.drawEllipse(QPointF(-1.8, -24.8), 0.6, 0.6);
    painter.drawEllipse(QPointF(1.8, -24.8), 0.6, 0.6);
    painter.setPen(QPen(kInk, 0.45));
    painter.drawLine(QPointF(0.0, -24.3), QPointF(-0.5, -22.4));
    painter.setPen(QPen(kRed, 0.8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(-1.1, -20.9), QPointF(1.1, -20.9));
}

void DrawBeard(QPainter& painter, const Dress& dress) {
    QPainterPath beard;
    beard.moveTo(-4.6, -22.5);
    beard.cubicTo(-4.0, -18.0, -2.0, -15.0, 0.0, -14.0);
    beard.cubicTo(2.0, -15.0, 4.0, -18.0, 4.6, -22.5);
    beard.quadTo(0.0, -21.5, -4.6, -22.5);
    beard.closeSubpath();
    SetOutline(painter, dress.hair, 0.5);
    painter.drawPath(beard);
    // Moustache and the line of the mouth inside the beard.
    painter.setPen(QPen(kInk, 0.5));
    painter.drawLine(QPointF(-1.2, -19.8), QPointF(1.2, -19.8));
}

void DrawKingCrown(QPainter& painter) {
    const QPolygonF crown{{-6.0, -28.0}, {-6.5, -36.0}, {-3.2, -32.0}, {0.0, -37.5},
                          {3.2, -32.0},  {6.5, -36.0},  {6.0, -28.0}};
    SetOutline(painter, kGold);
    painter.drawPolygon(crown);
    // Pearls on the points and jewels on the band.
    painter.setBrush(Qt::white);
    painter.setPen(QPen(kInk, 0.4));
    for (const QPointF tip : {QPointF(-6.5, -36.4), QPointF(0.0, -38.0), QPointF(6.5, -36.4)}) {
        painter.drawEllipse(tip, 1.0, 1.0);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(kRed);
    painter.drawEllipse(QPointF(-3.0, -29.8), 0.9, 0.9);
    painter.drawEllipse(QPointF(3.0, -29.8), 0.9, 0.9);
    painter.setBrush(kBlue);
    painter.drawEllipse(QPointF(0.0, -29.8), 1.0, 1.0);
}

void DrawQueenCrown(QPainter& painter) {
    QPainterPath crown;
    crown.moveTo(-5.5, -28.0);
    crown.lineTo(-5.5, -31.0);
    crown.quadTo(-4.5, -34.5, -2.7, -32.0);
    crown.quadTo(0.0, -36.5, 2.7, -32.0);
    crown.quadTo(4.5, -34.5, 5.5, -31.0);
    crown.lineTo(5.5, -28.0);
    crown.closeSubpath();
    SetOutline(painter, kGold);
    painter.drawPath(crown);
    // A small cross on top and a red jewel in the band.
    painter.setPen(QPen(kGold.darker(130), 0.9));
    painter.drawLine(QPointF(0.0, -35.0), QPointF(0.0, -38.5));
    painter.drawLine(QPointF(-1.3, -37.3), QPointF(1.3, -37.3));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kRed);
    painter.drawEllipse(QPointF(0.0, -29.6), 1.0, 1.0);
}

void DrawJackCap(QPainter& painter) {
    // A flat cap with a gold band and a feather sweeping back.
    QPainterPath feather;
    feather.moveTo(3.0, -31.0);
    feather.cubicTo(7.0, -36.0, 10.0, -38.0, 13.0, -38.5);
    feather.cubicTo(11.0, -35.0, 8.0, -32.0, 4.0, -30.0);
    feather.closeSubpath();
    SetOutline(painter, Qt::white, 0.5);
    painter.drawPath(feather);

    QPainterPath cap;
    cap.moveTo(-7.5, -28.5);
    cap.cubicTo(-8.0, -34.5, 7.0, -35.5, 7.5, -28.5);
    cap.closeSubpath();
    SetOutline(painter, kRed);
    painter.drawPath(cap);
    SetOutline(painter, kGold, 0.5);
    painter.drawRect(QRectF(-6.5, -29.8, 13.0, 1.8));
}

void DrawSword(QPainter& painter) {
    SetOutline(painter, QColor(214, 218, 226), 0.5);
    QPolygonF blade{{14.0, -12.0}, {14.0, -35.0}, {15.0, -37.5}, {16.0, -35.0}, {16.0, -12.0}};
    painter.drawPolygon(blade);
    SetOutline(painter, kGold, 0.5);
    painter.drawRect(QRectF(11.5, -12.5, 7.0, 1.8));
    painter.drawRect(QRectF(14.2, -10.7, 1.6, 3.5));
    SetOutline(painter, kSkin, 0.5);
    painter.drawEllipse(QPointF(15.0, -8.0), 2.2, 1.8);
}

void DrawFlower(QPainter& painter) {
    painter.setPen(QPen(QColor(40, 120, 50), 0.9));
    painter.setBrush(Qt::NoBrush);
    QPainterPath stem;
    stem.moveTo(14.0, -9.0);
    stem.quadTo(16.0, -20.0, 14.5, -30.0);
    painter.drawPath(stem);
    SetOutline(painter, QColor(70, 160, 70), 0.4);
    QPainterPath leaf;
    leaf.moveTo(15.0, -19.0);
    leaf.quadTo(19.0, -22.0, 19.5, -25.0);
    leaf.quadTo(16.0, -23.5, 15.0, -19.0);
    painter.drawPath(leaf);
    // Five petals round a gold heart.
    SetOutline(painter, kRed, 0.4);
    for (int petal = 0; petal < 5; ++petal) {
        painter.save();
        painter.translate(14.5, -31.0);
        painter.rotate(72.0 * petal);
        painter.drawEllipse(QPointF(0.0, -2.0), 1.5, 2.0);
        painter.restore();
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(kGold);
    painter.drawEllipse(QPointF(14.5, -31.0), 1.1, 1.1);
    SetOutline(painter, kSkin, 0.5);
    painter.drawEllipse(QPointF(14.5, -8.0), 2.2, 1.8);
}

void DrawHalberd(QPainter& painter) {
    SetOutline(painter, QColor(150, 100, 50), 0.5);
    painter.drawRect(QRectF(14.3, -34.0, 1.4, 28.0));
    // The axe blade and the spike above it.
    QPainterPath head;
    head.moveTo(15.7, -32.0);
    head.quadTo(20.0, -33.0, 20.0, -28.0);
    head.quadTo(18.0, -27.0, 15.7, -27.5);
    head.closeSubpath();
    head.moveTo(14.3, -34.0);
    head.lineTo(15.0, -39.0);
    head.lineTo(15.7, -34.0);
    head.closeSubpath();
    SetOutline(painter, QColor(200, 204, 214), 0.5);
    painter.drawPath(head);
    SetOutline(painter, kSkin, 0.5);
    painter.drawEllipse(QPointF(15.0, -10.0), 2.2, 1.8);
}

// One half figure: the upper one as drawn, the lower one the same turned half round.
void DrawHalfFigure(QPainter& painter, int suit, int rank) {
    const Dress dress = DressOf(rank);
    if (rank == 5) {
        DrawLongHair(painter, dress);
    }
    DrawRobe(painter, dress, rank);
    DrawHead(painter);
    switch (rank) {
    case 6:
        DrawBeard(painter, dress);
        DrawKingCrown(painter);
        DrawSword(painter);
        break;
    case 5:
        DrawQueenCrown(painter);
        DrawFlower(painter);
        break;
    default:
        DrawSideCurls(painter, dress);
        DrawJackCap(painter);
        DrawHalberd(painter);
        break;
    }
    // The suit beside the head, as printed court cards show it.
    DrawPip(painter, suit, QPointF(-14.5, -32.0), 9.0);
}

} // namespace

void DrawCourtPanel(QPainter& painter, int suit, int rank) {
    painter.save();
    painter.translate(kCardCentre);
    const QRectF panel(-kPanelHalfWidth, -kPanelHalfHeight, 2 * kPanelHalfWidth,
                       2 * kPanelHalfHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kCream);
    painter.drawRect(panel);

    // The upper half, bounded by the slanted middle line, then the same turned round.
    const QPolygonF upperHalf{{-kPanelHalfWidth, -kPanelHalfHeight},
                              {kPanelHalfWidth, -kPanelHalfHeight},
                              {kPanelHalfWidth, -kSlant},
                              {-kPanelHalfWidth, kSlant}};
    for (int half = 0; half < 2; ++half) {
        painter.save();
        painter.rotate(180.0 * half);
        QPainterPath clip;
        clip.addPolygon(upperHalf);
        painter.setClipPath(clip);
        DrawHalfFigure(painter, suit, rank);
        painter.restore();
    }

    painter.setPen(QPen(kInk, 0.7));
    painter.drawLine(QPointF(-kPanelHalfWidth, kSlant), QPointF(kPanelHalfWidth, -kSlant));
    // A gold frame inside a dark one.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kGold, 1.2));
    painter.drawRect(panel.adjusted(1.0, 1.0, -1.0, -1.0));
    painter.setPen(QPen(kInk, 0.8));
    painter.drawRect(panel);
    painter.restore();
}

} // namespace cardart
