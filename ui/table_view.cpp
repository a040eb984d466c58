#include "ui/table_view.h"

#include "ui/table_canvas.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

TableView::TableView(TableCanvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
    // The surface covers every pixel, so Qt need not erase anything first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TableView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), canvas_.Image(), event->rect());
}

void TableView::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit Pressed(at.x(), at.y());
}

void TableView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    canvas_.EnsureSize(size());
    emit Invalidated();
}

void TableView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    emit Invalidated();
}

void TableView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        emit Invalidated();
}
