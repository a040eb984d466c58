#pragma once

#include "engine/table_layout.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <optional>

// The retained drawing surface of the table and the state of its pen: all table drawing
// goes here, and the window only copies it to the screen. Coordinates are those of the
// table's client area; rectangles exclude their right and bottom edges.
class TableCanvas {
public:
    TableCanvas(QSize size, QColor brushColor);

    // The table colour: fills and the background of every text use it.
    QColor BrushColor;
    // The font and colour of every text.
    QFont Font;
    QColor FontColor;

    const QImage& Image() const { return image_; }

    // Makes the surface at least this large. What is drawn stays where it is, and new
    // area takes the brush colour; the surface never shrinks, so a window made smaller and
    // larger again loses nothing.
    void EnsureSize(QSize size);

    // Holds one painter on the surface from Lock to Unlock, for a whole repaint.
    void Lock();
    void Unlock();

    void FillRect(int left, int top, int right, int bottom);
    void FillRect(const mavo::layout::Rect& rect) {
        FillRect(rect.left, rect.top, rect.right, rect.bottom);
    }
    // Fills the whole surface.
    void FillAll();
    // Writes a text with the top-left corner of its cell at (x, y), the cell first filled
    // with the brush colour.
    void TextOut(int x, int y, const QString& text);
    void TextOut(mavo::layout::Point place, const QString& text) {
        TextOut(place.x, place.y, text);
    }
    // Draws a picture with its top-left corner at (x, y).
    void Draw(int x, int y, const QImage& picture);
    void Draw(mavo::layout::Point place, const QImage& picture) { Draw(place.x, place.y, picture); }

private:
    template <typename Paint> void WithPainter(Paint paint);

    QImage image_;
    std::optional<QPainter> locked_;
};
