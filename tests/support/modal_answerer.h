#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

// A message box as it was seen when it opened.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
};

// Answers modal boxes and dialogs as they open: a repeating timer that looks for the active
// modal widget and hands it to the answer, which must close it. What was seen is kept, in
// order, for the test to check. A box that an answer leaves open (a check in the answer
// failed) is rejected after a second, so that a failing test ends.
class ModalAnswerer {
public:
    using Answer = std::function<void(QWidget*)>;

    explicit ModalAnswerer(Answer answer);

    // The titles of every box and dialog, and the texts of the message boxes.
    QStringList Titles;
    QStringList Texts;
    std::vector<SeenBox> Boxes;

private:
    void Poll();

    Answer answer_;
    QTimer timer_;
    QPointer<QWidget> last_;
    int polls_ = 0;
};

// The default answer: message boxes get OK (or their default button), dialogs are accepted.
void AcceptModal(QWidget* modal);
