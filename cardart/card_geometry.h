#pragma once

#include "geometry/table_layout.h"

#include <QPainterPath>
#include <QRectF>

namespace cardart {

// The size of one card image: the size the table draws its cards at.
inline constexpr int kCardWidth = mavo::layout::CardWidth;
inline constexpr int kCardHeight = mavo::layout::CardHeight;

// The card's rounded outline, on pixel centres so the one-pixel border stays sharp.
inline QPainterPath CardOutline() {
    QPainterPath path;
    path.addRoundedRect(QRectF(0.5, 0.5, kCardWidth - 1.0, kCardHeight - 1.0), 5.0, 5.0);
    return path;
}

inline constexpr QPointF kCardCentre(kCardWidth / 2.0, kCardHeight / 2.0);

} // namespace cardart
