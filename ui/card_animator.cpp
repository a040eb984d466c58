// The frames of a card movement over the retained table.
#include "ui/card_animator.h"

#include "ui/card_images.h"
#include "ui/input_wait.h"
#include "ui/table_canvas.h"

#include <QPainter>
#include <QWidget>

#include <cmath>
#include <utility>

CardAnimator::CardAnimator(QWidget* view, const TableCanvas& canvas, CardImages& images,
                           InputWait& wait)
    : QObject(view), view_(view), canvas_(canvas), images_(images), wait_(wait) {
    frames_.setInterval(FrameMs);
    // A coarse timer may fire up to 5 % late or early: the frames keep their pace.
    frames_.setTimerType(Qt::PreciseTimer);
    connect(&frames_, &QTimer::timeout, this, &CardAnimator::Frame);
}

// The movement and its callback are stored before the wait is started and taken back if the wait
// refuses, so that a refused start leaves Moving() false.
bool CardAnimator::Start(mavo::CardMovement movement, std::function<void()> ended) {
    if (wait_.Running())
        return false;
    // Read before the movement is moved from on the next line.
    const int duration = movement.DurationMs();
    movement_ = std::move(movement);
    ended_ = std::move(ended);
    if (!wait_.Start(duration, InputWait::Input::EndsWait,
                     [this](bool byInput) { End(byInput); })) {
        movement_.reset();
        ended_ = {};
        return false;
    }
    clock_.start();
    // Null rectangles stand for cards not painted yet: the Advance below then reports every card's
    // first place and no old one. Advance reads the clock, which must be running by then.
    shown_.assign(movement_->flights.size(), QRectF());
    view_->update(Advance());
    frames_.start();
    emit Started();
    return true;
}

QRectF CardAnimator::CardRect(QPointF tablePlace) const {
    const TableViewport& viewport = canvas_.Viewport();
    const qreal ratio = viewport.DevicePixelRatio();
    const QSize size = canvas_.DeviceSize(QSize(mavo::layout::CardWidth, mavo::layout::CardHeight));
    // Rounded in device pixels, then divided back to logical ones. With origin 0 and scale and
    // ratio both 1.5, a card at x 101 falls at 151.5, is rounded to 152 and gives 101.33 logical.
    const QPointF device(std::round(viewport.Origin().x() + tablePlace.x() * viewport.Scale()),
                         std::round(viewport.Origin().y() + tablePlace.y() * viewport.Scale()));
    return QRectF(device / ratio, QSizeF(size) / ratio);
}

QRegion CardAnimator::Advance() {
    QRegion dirty;
    if (!movement_)
        return dirty;
    const double elapsed = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
    for (std::size_t i = 0; i < movement_->flights.size(); ++i) {
        const QRectF now = CardRect(mavo::CardMovement::PlaceAt(movement_->flights[i], elapsed));
        // A card waiting to set off or already at rest keeps its rectangle and costs no repaint.
        if (now == shown_[i])
            continue;
        // The place left behind is repainted too, or the card would leave a trail. toAlignedRect
        // grows a fractional rectangle to whole logical pixels, so its edges are covered.
        if (!shown_[i].isNull())
            dirty += shown_[i].toAlignedRect();
        dirty += now.toAlignedRect();
        shown_[i] = now;
    }
    return dirty;
}

void CardAnimator::Paint(QPainter& painter, const QRegion& part) {
    if (!movement_)
        return;
    const QSize size = canvas_.DeviceSize(QSize(mavo::layout::CardWidth, mavo::layout::CardHeight));
    const std::vector<mavo::CardFlight>& flights = movement_->flights;
    for (std::size_t i = 0; i < flights.size(); ++i) {
        if (!part.intersects(shown_[i].toAlignedRect()))
            continue;
        // A card under a later one of the same picture in the same place (the deck, a
        // seat's dealt cards) would be painted over entirely.
        bool covered = false;
        for (std::size_t j = i + 1; j < flights.size() && !covered; ++j)
            covered = shown_[j] == shown_[i] && flights[j].image == flights[i].image;
        if (covered)
            continue;
        // The picture at its device size onto the same number of device pixels.
        painter.drawImage(shown_[i], images_.Picture(flights[i].image, size));
    }
}

void CardAnimator::Frame() {
    // This only asks for a repaint; Paint later draws the cards at the places Advance stored in
    // shown_.
    const QRegion dirty = Advance();
    if (!dirty.isEmpty())
        view_->update(dirty);
}

void CardAnimator::End(bool byInput) {
    frames_.stop();
    // Collected before shown_ is cleared: the view must paint these last places again without the
    // cards.
    QRegion last;
    for (const QRectF& rect : shown_)
        if (!rect.isNull())
            last += rect.toAlignedRect();
    movement_.reset();
    shown_.clear();
    view_->update(last);
    emit Finished(byInput);
    // Emptied before the call, so that an `ended` that starts another movement can store its own
    // callback without losing it here.
    if (const std::function<void()> ended = std::exchange(ended_, {}))
        ended();
}
