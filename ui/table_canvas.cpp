#include "ui/table_canvas.h"

#include <QFontMetrics>

TableCanvas::TableCanvas(QSize size, QColor brushColor)
    : BrushColor(brushColor), image_(size, QImage::Format_RGB32) {
    image_.fill(BrushColor);
}

void TableCanvas::EnsureSize(QSize size) {
    const QSize grown = image_.size().expandedTo(size);
    if (grown == image_.size())
        return;
    QImage larger(grown, QImage::Format_RGB32);
    larger.fill(BrushColor);
    QPainter painter(&larger);
    painter.drawImage(QPoint(0, 0), image_);
    painter.end();
    image_ = std::move(larger);
}

void TableCanvas::Lock() {
    if (!locked_)
        locked_.emplace(&image_);
}

void TableCanvas::Unlock() {
    locked_.reset();
}

template <typename Paint> void TableCanvas::WithPainter(Paint paint) {
    if (locked_) {
        paint(*locked_);
        return;
    }
    QPainter painter(&image_);
    paint(painter);
}

void TableCanvas::FillRect(int left, int top, int right, int bottom) {
    WithPainter([&](QPainter& painter) {
        painter.fillRect(QRect(left, top, right - left, bottom - top), BrushColor);
    });
}

void TableCanvas::FillAll() {
    WithPainter([&](QPainter& painter) { painter.fillRect(image_.rect(), BrushColor); });
}

void TableCanvas::TextOut(int x, int y, const QString& text) {
    WithPainter([&](QPainter& painter) {
        painter.setFont(Font);
        const QFontMetrics metrics = painter.fontMetrics();
        painter.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()),
                         BrushColor);
        painter.setPen(FontColor);
        painter.drawText(QPoint(x, y + metrics.ascent()), text);
    });
}

void TableCanvas::Draw(int x, int y, const QImage& picture) {
    WithPainter([&](QPainter& painter) { painter.drawImage(QPoint(x, y), picture); });
}
