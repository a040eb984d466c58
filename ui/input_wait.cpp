#include "ui/input_wait.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

InputWait::InputWait(QWidget* table) : QObject(table), table_(table) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { End(false); });
}

bool InputWait::Run(int milliseconds) {
    if (running_)
        return false; // waits never nest: the one under way goes on
    running_ = true;
    finished_ = false;
    endedByInput_ = false;
    qApp->installEventFilter(this);
    if (milliseconds >= 0)
        timer_.start(milliseconds);
    emit Started();
    // A key may already have ended the wait while Started was being answered.
    if (!finished_)
        loop_.exec();
    timer_.stop();
    qApp->removeEventFilter(this);
    running_ = false;
    return endedByInput_;
}

void InputWait::End(bool byInput) {
    if (!running_ || finished_)
        return;
    finished_ = true;
    endedByInput_ = byInput;
    loop_.quit();
}

bool InputWait::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        // A held key, repeating, is not a new key.
        if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
            End(true);
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && table_ != nullptr &&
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
