/*
 * Shows the canvas's image in a widget and turns Qt events into signals. Resizing, showing, a new
 * scale mode and a new screen each refit the viewport before Invalidated is emitted, so a slot
 * that redraws at once already finds the new geometry. Font and palette changes emit the signal
 * alone, as they move nothing. Painting and mouse presses rely on the same canvas: one copies its
 * pixels out, the other maps a point back through its viewport.
 */
#include "ui/table_view.h"

#include "ui/table_canvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

TableView::TableView(TableCanvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
    // The surface covers every pixel, so Qt need not erase anything first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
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
    // Only the parts asked for (cards in flight ask for small ones far apart); the surface
    // counts device pixels, the widget logical ones.
    const qreal ratio = canvas_.Image().devicePixelRatio();
    QPainter painter(this);
    // At ratio 2, a part at (10, 20) of size 30 x 40 is read from (20, 40) at size 60 x 80. The
    // ratio is the image's own, so the source matches the pixels as they were drawn.
    for (const QRect& part : event->region())
        painter.drawImage(part, canvas_.Image(),
                          QRectF(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio));
    if (overlay_)
        overlay_(painter, event->region());
}

void TableView::mousePressEvent(QMouseEvent* event) {
    const QPoint at = canvas_.Viewport().ToTable(event->position());
    emit Pressed(at.x(), at.y());
}

void TableView::keyPressEvent(QKeyEvent* event) {
    constexpr Qt::KeyboardModifiers Combining =
        Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    const int key = event->key();
    const bool modifierOnly = key == Qt::Key_Shift || key == Qt::Key_Control ||
                              key == Qt::Key_Alt || key == Qt::Key_AltGr || key == Qt::Key_Meta ||
                              key == Qt::Key_CapsLock || key == Qt::Key_NumLock;
    // Shift is not among the combining modifiers, so a shifted key is still emitted. The base
    // class ignores the event, which lets it travel on to the parent.
    if (modifierOnly || (event->modifiers() & Combining)) {
        QWidget::keyPressEvent(event);
        return;
    }
    emit KeyPressed(key, event->isAutoRepeat());
}

void TableView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    UpdateViewport();
    emit Invalidated();
}

void TableView::showEvent(QShowEvent* event) {
    // The native window may not exist before the first show, hence the connection here;
    // UniqueConnection keeps repeated shows from adding further ones.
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
