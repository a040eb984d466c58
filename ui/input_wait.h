#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class QWidget;

// A wait that the event loop runs: the window repaints and answers the screen reader, but
// no input reaches the program while it lasts (every key, press, wheel turn and shortcut is
// swallowed), so a menu command or a press cannot slip in. Nothing waits in place: Start
// returns at once, and the wait's end runs the given continuation. A wait the player may cut
// short ends at the first key, or the first press on the given widget.
class InputWait : public QObject {
    Q_OBJECT
public:
    // Presses on `table` (or inside it) end a wait that input may end; presses anywhere else
    // are only held off.
    explicit InputWait(QWidget* table);
    ~InputWait() override;

    enum class Input { EndsWait, IsHeldOff };
    // Waits for the given time, or with a negative time until a key or a press; then runs
    // `ended` with whether input ended the wait. False when a wait is under way already
    // (waits never overlap; the one under way goes on).
    bool Start(int milliseconds, Input input, std::function<void(bool byInput)> ended);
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
    QTimer timer_;
    std::function<void(bool)> ended_;
    Input input_ = Input::EndsWait;
    bool running_ = false;
    bool ending_ = false;
};
