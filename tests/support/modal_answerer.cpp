/*
 * Polls for the active modal widget and passes it to the answer, noting each newly seen one first.
 * The timer also fires inside the event loop of a blocking exec(), so a test can open a dialog and
 * still have it answered.
 */
#include "modal_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPushButton>

ModalAnswerer::ModalAnswerer(Answer answer) : answer_(std::move(answer)) {
    timer_.setInterval(2);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
}

void ModalAnswerer::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible())
        return;
    // A box that is still open after its answer (a refused close) is answered again.
    if (modal != last_) {
        Titles << modal->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            Texts << box->text();
            Boxes.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons()});
        }
        last_ = modal;
        polls_ = 0;
    }
    constexpr int PollsBeforeGivingUp = 500;
    // At 2 ms a poll, 500 polls make about a second.
    if (++polls_ > PollsBeforeGivingUp) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        modal->close();
        return;
    }
    answer_(modal);
    // The answer may have deleted the widget, so only its address is compared. Forgetting it lets
    // the same widget be noted again when it reopens.
    if (QApplication::activeModalWidget() != modal)
        last_ = nullptr;
}

void AcceptModal(QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        QAbstractButton* button = box->defaultButton();
        if (button == nullptr)
            button = box->buttons().value(0);
        button->click();
        return;
    }
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->accept();
        return;
    }
    modal->close();
}
