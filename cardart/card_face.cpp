#include "cardart/card_face.h"

#include "cardart/card_geometry.h"
#include "cardart/court_figures.h"
#include "cardart/pip_layouts.h"
#include "cardart/suit_shapes.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <array>

namespace cardart {
namespace {

const std::array<QString, 8> kRankLabels{
    QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10"),
    QStringLiteral("J"), QStringLiteral("Q"), QStringLiteral("K"), QStringLiteral("A")};

// The corner index: the rank label over a small pip, in a column at the card's edge.
constexpr qreal kIndexCentreX = 8.0;
constexpr qreal kIndexTop = 4.0;
constexpr qreal kIndexCapHeight = 10.0;
constexpr qreal kIndexMaxWidth = 11.0;
constexpr qreal kIndexPipY = 22.0;
constexpr qreal kIndexPipHeight = 8.0;

// The rank label as an outline, its capitals kIndexCapHeight high, squeezed sideways
// when it is wider than the index column ("10"), and centred on the column.
QPainterPath RankLabelPath(int rank) {
    QFont font(QStringLiteral("Serif"));
    font.setStyleHint(QFont::Serif);
    font.setBold(true);
    font.setPixelSize(100);
    const qreal capHeight = QFontMetricsF(font).capHeight();

    QPainterPath text;
    text.addText(0.0, 0.0, font, kRankLabels[rank]);
    const QRectF box = text.boundingRect();
    const qreal scale = kIndexCapHeight / capHeight;
    const qreal squeeze = std::min(1.0, kIndexMaxWidth / (box.width() * scale));

    QTransform transform;
    transform.translate(kIndexCentreX, kIndexTop + kIndexCapHeight);
    transform.scale(scale * squeeze, scale);
    transform.translate(-box.center().x(), 0.0);
    return transform.map(text);
}

void DrawIndex(QPainter& painter, int suit, int rank) {
    // Built once: laying out text is the dearest part of drawing a card afresh.
    static const std::array<QPainterPath, 8> labels = [] {
        std::array<QPainterPath, 8> paths;
        for (int each = 0; each < 8; ++each)
            paths[each] = RankLabelPath(each);
        return paths;
    }();
    painter.setPen(Qt::NoPen);
    painter.setBrush(SuitColour(suit));
    painter.drawPath(labels[rank]);
    DrawPip(painter, suit, QPointF(kIndexCentreX, kIndexPipY), kIndexPipHeight);
}

// The same index at the top left, and turned half round at the bottom right.
void DrawCornerIndices(QPainter& painter, int suit, int rank) {
    DrawIndex(painter, suit, rank);
    painter.save();
    painter.translate(kCardCentre);
    painter.rotate(180.0);
    painter.translate(-kCardCentre);
    DrawIndex(painter, suit, rank);
    painter.restore();
}

} // namespace

void DrawBlankCard(QPainter& painter) {
    painter.save();
    painter.setPen(QPen(QColor(64, 64, 64), 1.0));
    painter.setBrush(Qt::white);
    painter.drawPath(CardOutline());
    painter.restore();
}

void DrawCardFace(QPainter& painter, int card) {
    const int suit = card / 8;
    const int rank = card % 8;
    DrawBlankCard(painter);
    DrawCornerIndices(painter, suit, rank);
    if (rank <= 3) {
        DrawPips(painter, suit, rank);
    } else if (rank == 7) {
        DrawAcePip(painter, suit);
    } else {
        DrawCourtPanel(painter, suit, rank);
    }
}

} // namespace cardart
