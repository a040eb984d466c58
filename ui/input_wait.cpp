#include "ui/input_wait.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <utility>

InputWait::InputWait(QWidget* table) : QObject(table), table_(table) {
    timer_.setSingleShot(true);
    // A coarse timer may end a wait up to 5 % early: the trick's pause lasts its length.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { End(false); });
}

InputWait::~InputWait() {
    if (running_)
        qApp->removeEventFilter(this);
}

bool InputWait::Start(int milliseconds, Input input, std::function<void(bool byInput)> ended) {
    if (running_)
        return false;
    running_ = true;
    input_ = input;
    ended_ = std::move(ended);
    qApp->installEventFilter(this);
    if (milliseconds >= 0)
        timer_.start(milliseconds);
    emit Started();
    return true;
}

void InputWait::End(bool byInput) {
    if (!running_ || ending_)
        return;
    ending_ = true;
    timer_.stop();
    // The continuation runs from the event loop, not from inside the event that ended the
    // wait; input stays held off until it runs.
    QMetaObject::invokeMethod(
        this,
        [this, byInput] {
            qApp->removeEventFilter(this);
            running_ = false;
            ending_ = false;
            // The continuation may start the next wait.
            const std::function<void(bool)> ended = std::exchange(ended_, {});
            if (ended)
                ended(byInput);
        },
        Qt::QueuedConnection);
}

bool InputWait::eventFilter(QObject* watched, QEvent* event) {
    const bool inputEnds = input_ == Input::EndsWait;
    switch (event->type()) {
    case QEvent::KeyPress: {
        // A held key, repeating, is not a new key.
        if (inputEnds && !static_cast<QKeyEvent*>(event)->isAutoRepeat())
            End(true);
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (inputEnds && widget != nullptr && table_ != nullptr &&
            (widget == table_ || table_->isAncestorOf(widget)))
            End(true);
        return true;
    }
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}
