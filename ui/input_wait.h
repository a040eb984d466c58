#pragma once

#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

// A wait the player can cut short. It runs the event loop, so the window repaints and
// stays responsive, but while it runs no input reaches the program: every key, press,
// wheel turn and shortcut is swallowed. The first key, or the first press on the given
// widget, ends the wait at once and does nothing else.
class InputWait : public QObject {
    Q_OBJECT
public:
    // Presses on `table` (or inside it) end a wait; presses anywhere else are only held off.
    explicit InputWait(QWidget* table);

    // Waits for the given time, or with a negative time until a key or a press. True when
    // a key or press ended the wait, false when the time ran out.
    bool Run(int milliseconds);
    // A wait is running.
    bool Running() const { return running_; }

signals:
    // A wait has begun; tests answer it with a key.
    void Started();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void End(bool byInput);

    QPointer<QWidget> table_;
    QEventLoop loop_;
    QTimer timer_;
    bool running_ = false;
    bool finished_ = false;
    bool endedByInput_ = false;
};
