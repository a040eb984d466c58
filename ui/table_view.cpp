#include "ui/table_view.h"

#include "ui/table_canvas.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

TableView::TableView(TableCanvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
    // The surface covers every pixel, so Qt need not erase anything first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TableView::SetScaleToWindow(bool scale) {
    if (scale == scaleToWindow_)
        return;
    scaleToWindow_ = scale;
    UpdateViewport();
    emit Invalidated();
}

void TableView::UpdateViewport() {
    const qreal ratio = devicePixelRatio();
    canvas_.SetViewport(scaleToWindow_ ? TableViewport::Fitted(size(), ratio)
                                       : TableViewport::Fixed(ratio),
                        size());
}

void TableView::paintEvent(QPaintEvent* event) {
    // Only the part asked for; the surface counts device pixels, the widget logical ones.
    const QRect part = event->rect();
    const qreal ratio = canvas_.Image().devicePixelRatio();
    QPainter painter(this);
    painter.drawImage(part, canvas_.Image(),
                      QRectF(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio));
}

void TableView::mousePressEvent(QMouseEvent* event) {
    const QPoint at = canvas_.Viewport().ToTable(event->position());
    emit Pressed(at.x(), at.y());
}

void TableView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    UpdateViewport();
    emit Invalidated();
}

void TableView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Moved to a screen of another density, the table is drawn anew at its ratio.
    if (QWindow* window = this->window()->windowHandle())
        connect(window, &QWindow::screenChanged, this, &TableView::ScreenChanged,
                Qt::UniqueConnection);
    UpdateViewport();
    emit Invalidated();
}

void TableView::ScreenChanged() {
    UpdateViewport();
    emit Invalidated();
}

void TableView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        emit Invalidated();
}
