#pragma once

#include "geometry/table_layout.h"
#include "ui/table_viewport.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <optional>

// The retained drawing surface of the table and the state of its pen: all table drawing
// goes here, and the window only copies it to the screen. The surface is kept in device
// pixels; the drawing speaks the table's own coordinates (rectangles exclude their right
// and bottom edges), and the viewport places them on the surface.
class TableCanvas {
public:
    // A surface of this size, the table one to one at its top-left corner.
    TableCanvas(QSize size, QColor brushColor);

    // The table colour: fills and the background of every text use it.
    QColor BrushColor;
    // The font and colour of every text.
    QFont Font;
    QColor FontColor;

    // The surface, its device pixel ratio set, ready to be copied onto the widget.
    const QImage& Image() const { return image_; }
    const TableViewport& Viewport() const { return viewport_; }

    // Makes the surface cover at least this area (in logical pixels). What is drawn stays
    // where it is, and new area takes the brush colour; the surface never shrinks, so a
    // window made smaller and larger again loses nothing.
    void EnsureSize(QSize size);
    // Places the table anew on a surface covering this area. A change of place or scale
    // starts a fresh surface in the brush colour; otherwise the surface only grows.
    void SetViewport(const TableViewport& viewport, QSize size);

    // Holds one painter on the surface from Lock to Unlock, for a whole repaint.
    void Lock();
    void Unlock();

    void FillRect(int left, int top, int right, int bottom);
    void FillRect(const mavo::layout::Rect& rect) {
        FillRect(rect.left, rect.top, rect.right, rect.bottom);
    }
    // Fills the whole surface, margins included.
    void FillAll();
    // Writes a text with the top-left corner of its cell at (x, y), the cell first filled
    // with the brush colour.
    void TextOut(int x, int y, const QString& text);
    void TextOut(mavo::layout::Point place, const QString& text) {
        TextOut(place.x, place.y, text);
    }
    // Draws a frame `width` pixels wide just inside the rectangle, in the given colour.
    void FrameRect(const mavo::layout::Rect& rect, const QColor& color, int width);
    // Covers the rectangle with a colour that may be see-through (a shade over a card).
    void Shade(const mavo::layout::Rect& rect, const QColor& color);
    // Fills the rectangle with `fill` and writes the text in it in `textColor`, placed by
    // `alignment`, cut short with an ellipsis where it is wider, never beyond the rectangle.
    void Label(const mavo::layout::Rect& rect, const QString& text, const QColor& fill,
               const QColor& textColor, Qt::Alignment alignment = Qt::AlignCenter);
    // A triangle pointing right, filling the rectangle's height: a seat's turn.
    void Pointer(const mavo::layout::Rect& rect, const QColor& color);
    // A round badge with a short text (a number) in its middle.
    void Badge(mavo::layout::Point centre, int radius, const QString& text);
    // Draws a picture made at table size with its top-left corner at (x, y), scaled to
    // the device size it covers there.
    void Draw(int x, int y, const QImage& picture);
    // Draws a picture already made at its device size (DeviceSize) with its top-left
    // corner at (x, y), pixel for pixel.
    void DrawDevicePicture(int x, int y, const QImage& picture);
    // The device size a picture of this table size is shown at.
    QSize DeviceSize(QSize tableSize) const { return viewport_.DeviceSize(tableSize); }
    void Draw(mavo::layout::Point place, const QImage& picture) { Draw(place.x, place.y, picture); }

private:
    template <typename Paint> void WithPainter(Paint paint);
    QSize DeviceArea(QSize size) const;

    TableViewport viewport_;
    QImage image_;
    std::optional<QPainter> locked_;
};
