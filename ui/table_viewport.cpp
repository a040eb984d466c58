/*
 * Converts between table units, device pixels of the surface and logical pixels of the widget. The
 * factories settle ratio, scale and origin together, and the conversions only read them.
 */
#include "ui/table_viewport.h"

#include "geometry/table_layout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int TableWidth = mavo::layout::TableSize.width;
constexpr int TableHeight = mavo::layout::TableSize.height;

// A size in device pixels that is meant to be whole but went through floating point.
int WholeAbove(qreal value) {
    // The allowance absorbs rounding noise: 96.0000001 gives 96, while 96.2 still gives 97.
    return static_cast<int>(std::ceil(value - 1e-6));
}

} // namespace

TableViewport TableViewport::Fixed(qreal devicePixelRatio) {
    return TableViewport(devicePixelRatio, devicePixelRatio, QPoint(0, 0));
}

TableViewport TableViewport::Fitted(QSize area, qreal devicePixelRatio) {
    const qreal scale =
        std::min(qreal(area.width()) / TableWidth, qreal(area.height()) / TableHeight);
    // An area without width or height would give scale 0, by which ToTable would divide.
    if (scale <= 0.0)
        return Fixed(devicePixelRatio);
    const QPointF margin((area.width() - TableWidth * scale) / 2.0,
                         (area.height() - TableHeight * scale) / 2.0);
    return TableViewport(devicePixelRatio, scale * devicePixelRatio,
                         (margin * devicePixelRatio).toPoint());
}

QPoint TableViewport::ToDevice(int x, int y) const {
    return QPoint(origin_.x() + qRound(x * scale_), origin_.y() + qRound(y * scale_));
}

// QRect includes its bottom-right point, hence the step back by one. At scale 1.5 and origin 0,
// columns 0 to 2 cover pixels 0 to 2, and columns 2 to 4 cover 3 to 5.
QRect TableViewport::ToDevice(int left, int top, int right, int bottom) const {
    return QRect(ToDevice(left, top), ToDevice(right, bottom) - QPoint(1, 1));
}

QSize TableViewport::DeviceSize(QSize tableSize) const {
    return QSize(WholeAbove(tableSize.width() * scale_), WholeAbove(tableSize.height() * scale_));
}

QTransform TableViewport::DeviceTransform() const {
    return QTransform::fromTranslate(origin_.x(), origin_.y()).scale(scale_, scale_);
}

QPoint TableViewport::ToTable(QPointF widgetPoint) const {
    // Floor, not truncation: -0.5 becomes -1, so a press just left of the table stays outside
    // column 0.
    const QPointF device = widgetPoint * devicePixelRatio_ - QPointF(origin_);
    return QPoint(static_cast<int>(std::floor(device.x() / scale_ + 1e-9)),
                  static_cast<int>(std::floor(device.y() / scale_ + 1e-9)));
}
