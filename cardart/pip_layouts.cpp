#include "cardart/pip_layouts.h"

#include "cardart/card_geometry.h"
#include "cardart/suit_shapes.h"

#include <QPainter>

namespace cardart {
namespace {

// Pip columns and the top and bottom pip rows, clear of the corner indices.
constexpr qreal kLeftColumn = 24.0;
constexpr qreal kRightColumn = 50.0;
constexpr qreal kMiddleColumn = kCardWidth / 2.0;
constexpr qreal kTopRow = 17.0;
constexpr qreal kBottomRow = kCardHeight - kTopRow;
constexpr qreal kPipHeight = 13.0;

// The y of row `index` when `count` rows are spread evenly from the top row to the bottom.
qreal Row(int index, int count) {
    return kTopRow + (kBottomRow - kTopRow) * index / (count - 1);
}

void AddColumnPair(std::vector<PipPlace>& places, qreal y) {
    const bool lower = y > kCardCentre.y();
    places.push_back({QPointF(kLeftColumn, y), lower});
    places.push_back({QPointF(kRightColumn, y), lower});
}

void AddMiddle(std::vector<PipPlace>& places, qreal y) {
    places.push_back({QPointF(kMiddleColumn, y), y > kCardCentre.y()});
}

} // namespace

std::vector<PipPlace> PipLayout(int rank) {
    std::vector<PipPlace> places;
    switch (rank) {
    case 0: // seven: three rows of two, one pip between the upper rows
    case 1: // eight: the same, with a second pip between the lower rows
        for (int row = 0; row < 3; ++row) {
            AddColumnPair(places, Row(row, 3));
        }
        AddMiddle(places, (Row(0, 3) + Row(1, 3)) / 2.0);
        if (rank == 1) {
            AddMiddle(places, (Row(1, 3) + Row(2, 3)) / 2.0);
        }
        break;
    case 2: // nine: four rows of two and one pip in the centre
    case 3: // ten: four rows of two, one pip between each outer pair of rows
        for (int row = 0; row < 4; ++row) {
            AddColumnPair(places, Row(row, 4));
        }
        if (rank == 2) {
            AddMiddle(places, kCardCentre.y());
        } else {
            AddMiddle(places, (Row(0, 4) + Row(1, 4)) / 2.0);
            AddMiddle(places, (Row(2, 4) + Row(3, 4)) / 2.0);
        }
        break;
    default:
        break;
    }
    return places;
}

void DrawPips(QPainter& painter, int suit, int rank) {
    for (const PipPlace& place : PipLayout(rank)) {
        DrawPip(painter, suit, place.centre, kPipHeight, place.upsideDown);
    }
}

void DrawAcePip(QPainter& painter, int suit) {
    // The ace of spades carries the traditional larger, ringed pip.
    if (suit == 1) {
        painter.save();
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(SuitColour(suit), 1.0));
        painter.drawEllipse(kCardCentre, 22.0, 22.0);
        painter.setPen(QPen(SuitColour(suit), 0.5));
        painter.drawEllipse(kCardCentre, 24.0, 24.0);
        painter.restore();
        DrawPip(painter, suit, kCardCentre, 34.0);
        return;
    }
    DrawPip(painter, suit, kCardCentre, 30.0);
}

} // namespace cardart
