#include "ui/marked_slider.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

#include <utility>

namespace mavo {

namespace {

// The marks' colour: the red of the hearts, which stands out on every style's groove.
const QColor MarkColour(200, 0, 0);

} // namespace

MarkedSlider::MarkedSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {}

void MarkedSlider::SetMarks(std::vector<int> values) {
    if (values == marks_)
        return;
    marks_ = std::move(values);
    update();
}

void MarkedSlider::paintEvent(QPaintEvent* event) {
    QSlider::paintEvent(event);
    if (marks_.empty() || maximum() <= minimum())
        return;
    QStyleOptionSlider option;
    initStyleOption(&option);
    // The handle's centre runs from half a handle in at either end of the groove.
    const QRect groove =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const QRect handle =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    const int span = groove.width() - handle.width();
    const int from = groove.left() + handle.width() / 2;
    QPainter painter(this);
    painter.setPen(QPen(MarkColour, 2));
    const int top = groove.bottom() + 1;
    const int bottom = rect().bottom();
    for (int value : marks_) {
        const int x =
            from + QStyle::sliderPositionFromValue(minimum(), maximum(), value, span, false);
        painter.drawLine(x, top, x, bottom);
    }
}

} // namespace mavo
