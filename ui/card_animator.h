#pragma once

#include "ui/card_movement.h"

#include <QElapsedTimer>
#include <QObject>
#include <QRegion>
#include <QTimer>

#include <functional>
#include <optional>
#include <vector>

class CardImages;
class InputWait;
class QPainter;
class TableCanvas;
class QWidget;

// Shows a movement of cards over the table: the table underneath stays on the retained
// surface, drawn once, and each frame only the cards that moved are painted again over
// it, at the screen's own pixels. Frames come from a timer at 60 a second that runs only
// while cards move. The movement is a wait of the table (InputWait): input is held off
// while it lasts, and a key or a press on the table finishes it at once, without acting
// on the table itself.
class CardAnimator : public QObject {
    Q_OBJECT
public:
    static constexpr int FrameMs = 16;

    // `view` shows `canvas` and calls Paint over it; `wait` is the table's one wait.
    CardAnimator(QWidget* view, const TableCanvas& canvas, CardImages& images, InputWait& wait);

    // Starts a movement and runs `ended` once the cards are at rest (from the event loop,
    // as the wait's end does). False, with nothing started, when a wait is under way.
    bool Start(mavo::CardMovement movement, std::function<void()> ended);
    bool Moving() const { return movement_.has_value(); }
    // The movement under way; only while Moving().
    const mavo::CardMovement& Current() const { return *movement_; }
    const QTimer& FrameTimer() const { return frames_; }

    // Moves the cards on to where they are now and returns the part of the view (logical
    // pixels) that must be painted again: where the moved cards were and where they are.
    QRegion Advance();
    // Paints the cards as they are now over a part of the view.
    void Paint(QPainter& painter, const QRegion& part);

signals:
    void Started();
    // The cards are at rest: run out, or finished early by a key or a press.
    void Finished(bool byInput);

private:
    void Frame();
    void End(bool byInput);
    // Where a card lies in the view (logical pixels), on whole device pixels.
    QRectF CardRect(QPointF tablePlace) const;

    QWidget* view_;
    const TableCanvas& canvas_;
    CardImages& images_;
    InputWait& wait_;
    QTimer frames_;
    QElapsedTimer clock_;
    std::optional<mavo::CardMovement> movement_;
    std::function<void()> ended_;
    // Each flight's card as last painted.
    std::vector<QRectF> shown_;
};
