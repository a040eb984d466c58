#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QTransform>

// Where the logical table (the fixed positions of the table's drawing) lies on the
// retained surface, which is kept in device pixels: how many device pixels one table
// unit takes, and where the table's origin falls.
class TableViewport {
public:
    // The table one to one, at the surface's top-left corner.
    TableViewport() = default;

    // The table at the top-left corner of the area, at the screen's device pixel ratio:
    // everything where it always is, only finer on a high-density screen.
    static TableViewport Fixed(qreal devicePixelRatio);
    // The table scaled uniformly to fill as much of an area (in logical pixels) as it can,
    // centred; the rest of the area is margin.
    static TableViewport Fitted(QSize area, qreal devicePixelRatio);

    qreal DevicePixelRatio() const { return devicePixelRatio_; }
    // Device pixels per table unit.
    qreal Scale() const { return scale_; }
    // The table's origin, in whole device pixels.
    QPoint Origin() const { return origin_; }

    // The device pixel of a table point: rounded, so that what touches on the table
    // touches on the surface.
    QPoint ToDevice(int x, int y) const;
    // The device rectangle of a table rectangle (right and bottom edges excluded).
    QRect ToDevice(int left, int top, int right, int bottom) const;
    // The device size a picture of this table size is shown at: every card the same, so a
    // picture drawn once serves them all. Rounded up, so that pictures that touch on the
    // table never leave a gap between them.
    QSize DeviceSize(QSize tableSize) const;
    // Table units onto device pixels, for what is drawn scaled (texts).
    QTransform DeviceTransform() const;

    // The table point under a point of the widget (logical pixels): the table unit that
    // holds it. Points in the margin lie outside the table.
    QPoint ToTable(QPointF widgetPoint) const;

    bool operator==(const TableViewport&) const = default;

private:
    TableViewport(qreal devicePixelRatio, qreal scale, QPoint origin)
        : devicePixelRatio_(devicePixelRatio), scale_(scale), origin_(origin) {}

    qreal devicePixelRatio_ = 1.0;
    qreal scale_ = 1.0;
    QPoint origin_;
};
