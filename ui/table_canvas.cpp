/*
 * Draws the table into a retained image held in device pixels. Each drawing method runs inside
 * WithPainter, which borrows the painter held by Lock or takes one for that single call. The
 * image's pixel ratio is 1.0 while that painter is active and goes back to the viewport's ratio
 * afterwards. Because a held painter is shared, drawings undo the transforms, clips, brushes and
 * render hints they set, while pen and font are set anew by those that need them.
 */
#include "ui/table_canvas.h"

#include <QFontMetrics>

#include <cmath>

TableCanvas::TableCanvas(QSize size, QColor brushColor)
    : BrushColor(brushColor), image_(size, QImage::Format_RGB32) {
    image_.fill(BrushColor);
}

QSize TableCanvas::DeviceArea(QSize size) const {
    const qreal ratio = viewport_.DevicePixelRatio();
    // Rounded up so that a fractional ratio leaves no edge uncovered: 101 at 1.5 is 151.5 and
    // becomes 152.
    return QSize(static_cast<int>(std::ceil(size.width() * ratio)),
                 static_cast<int>(std::ceil(size.height() * ratio)));
}

void TableCanvas::EnsureSize(QSize size) {
    // Width and height grow separately: at ratio 1, an 800 by 600 surface asked for 700 by 700
    // becomes 800 by 700.
    const QSize grown = image_.size().expandedTo(DeviceArea(size));
    if (grown == image_.size())
        return;
    QImage larger(grown, QImage::Format_RGB32);
    larger.fill(BrushColor);
    // With both images at ratio 1.0 the old pixels are copied one to one; at a higher ratio the
    // old image would be drawn smaller.
    image_.setDevicePixelRatio(1.0);
    QPainter painter(&larger);
    painter.drawImage(QPoint(0, 0), image_);
    painter.end();
    larger.setDevicePixelRatio(viewport_.DevicePixelRatio());
    image_ = std::move(larger);
}

void TableCanvas::SetViewport(const TableViewport& viewport, QSize size) {
    if (viewport == viewport_) {
        EnsureSize(size);
        return;
    }
    // The painter must end before the image it draws on is replaced. The canvas is then unlocked,
    // and a later Unlock does nothing.
    locked_.reset();
    viewport_ = viewport;
    image_ = QImage(DeviceArea(size), QImage::Format_RGB32);
    image_.fill(BrushColor);
    image_.setDevicePixelRatio(viewport_.DevicePixelRatio());
}

// While a painter is on the surface it counts device pixels: the viewport alone maps the
// table onto them.
void TableCanvas::Lock() {
    // Locks do not nest: a second Lock changes nothing, and the first Unlock ends the painter.
    if (locked_)
        return;
    // Set before the painter begins, since the painter takes its scaling from the image's ratio.
    image_.setDevicePixelRatio(1.0);
    locked_.emplace(&image_);
}

void TableCanvas::Unlock() {
    if (!locked_)
        return;
    locked_.reset();
    image_.setDevicePixelRatio(viewport_.DevicePixelRatio());
}

template <typename Paint> void TableCanvas::WithPainter(Paint paint) {
    if (locked_) {
        paint(*locked_);
        return;
    }
    Lock();
    paint(*locked_);
    Unlock();
}

void TableCanvas::FillRect(int left, int top, int right, int bottom) {
    WithPainter([&](QPainter& painter) {
        painter.fillRect(viewport_.ToDevice(left, top, right, bottom), BrushColor);
    });
}

void TableCanvas::FillAll() {
    WithPainter([&](QPainter& painter) { painter.fillRect(image_.rect(), BrushColor); });
}

void TableCanvas::TextOut(int x, int y, const QString& text) {
    WithPainter([&](QPainter& painter) {
        painter.setFont(Font);
        const QFontMetrics metrics = painter.fontMetrics();
        // Filled before the transform is set: ToDevice has already scaled these corners, and the
        // transform would scale them again.
        painter.fillRect(
            viewport_.ToDevice(x, y, x + metrics.horizontalAdvance(text), y + metrics.height()),
            BrushColor);
        painter.setPen(FontColor);
        // The glyphs are drawn at the device size, as sharp as the screen allows.
        painter.setTransform(viewport_.DeviceTransform());
        // drawText wants the baseline, so the ascent is added to the cell's top.
        painter.drawText(QPoint(x, y + metrics.ascent()), text);
        painter.resetTransform();
    });
}

void TableCanvas::FrameRect(const mavo::layout::Rect& rect, const QColor& color, int width) {
    const int left = rect.left;
    const int top = rect.top;
    const int right = rect.right;
    const int bottom = rect.bottom;
    WithPainter([&](QPainter& painter) {
        painter.fillRect(viewport_.ToDevice(left, top, right, top + width), color);
        painter.fillRect(viewport_.ToDevice(left, bottom - width, right, bottom), color);
        // The sides stop short of the top and bottom bars, so a see-through colour is not laid
        // twice on the corners. With top 0, bottom 50 and width 2 they run from 2 to 48.
        painter.fillRect(viewport_.ToDevice(left, top + width, left + width, bottom - width),
                         color);
        painter.fillRect(viewport_.ToDevice(right - width, top + width, right, bottom - width),
                         color);
    });
}

void TableCanvas::Shade(const mavo::layout::Rect& rect, const QColor& color) {
    WithPainter([&](QPainter& painter) {
        painter.fillRect(viewport_.ToDevice(rect.left, rect.top, rect.right, rect.bottom), color);
    });
}

void TableCanvas::Label(const mavo::layout::Rect& rect, const QString& text, const QColor& fill,
                        const QColor& textColor, Qt::Alignment alignment) {
    WithPainter([&](QPainter& painter) {
        painter.fillRect(viewport_.ToDevice(rect.left, rect.top, rect.right, rect.bottom), fill);
        painter.setFont(Font);
        const QRect area(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
        // The 2 pixels match the inset of 1 on each side below: an area 80 wide leaves 78 for the
        // text.
        const QString shown =
            painter.fontMetrics().elidedText(text, Qt::ElideRight, area.width() - 2);
        painter.setTransform(viewport_.DeviceTransform());
        // Set after the transform, so the clip is in table coordinates like the text.
        painter.setClipRect(area);
        painter.setPen(textColor);
        painter.drawText(area.adjusted(1, 0, -1, 0), alignment | Qt::AlignVCenter, shown);
        painter.setClipping(false);
        painter.resetTransform();
    });
}

void TableCanvas::Pointer(const mavo::layout::Rect& rect, const QColor& color) {
    WithPainter([&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(viewport_.DeviceTransform());
        // Dividing by 2.0 keeps half pixels: top 10 and bottom 21 put the tip at 15.5.
        const QPointF corners[] = {{double(rect.left), double(rect.top)},
                                   {double(rect.right), (rect.top + rect.bottom) / 2.0},
                                   {double(rect.left), double(rect.bottom)}};
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawPolygon(corners, 3);
        painter.setBrush(Qt::NoBrush);
        painter.resetTransform();
        painter.setRenderHint(QPainter::Antialiasing, false);
    });
}

void TableCanvas::Badge(mavo::layout::Point centre, int radius, const QString& text) {
    WithPainter([&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(viewport_.DeviceTransform());
        const QRectF circle(centre.x - radius, centre.y - radius, 2 * radius, 2 * radius);
        painter.setPen(QPen(QColor(40, 40, 40), 1.5));
        painter.setBrush(QColor(255, 255, 240));
        painter.drawEllipse(circle);
        painter.setBrush(Qt::NoBrush);
        // The number keeps its size whatever font the table's texts take.
        QFont number(Font);
        number.setBold(true);
        // Integer division: radius 10 gives 10 + 3, a 13 pixel number in a circle 20 across.
        number.setPixelSize(radius + radius / 3);
        painter.setFont(number);
        painter.setPen(QColor(20, 20, 20));
        painter.drawText(circle, Qt::AlignCenter, text);
        painter.resetTransform();
        painter.setRenderHint(QPainter::Antialiasing, false);
    });
}

void TableCanvas::Draw(int x, int y, const QImage& picture) {
    const QSize size = DeviceSize(picture.size());
    // At equal sizes the picture needs no scaling, so it is drawn without the smoothing used
    // below.
    if (size == picture.size()) {
        DrawDevicePicture(x, y, picture);
        return;
    }
    WithPainter([&](QPainter& painter) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(viewport_.ToDevice(x, y), size), picture);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    });
}

void TableCanvas::DrawDevicePicture(int x, int y, const QImage& picture) {
    WithPainter([&](QPainter& painter) { painter.drawImage(viewport_.ToDevice(x, y), picture); });
}
