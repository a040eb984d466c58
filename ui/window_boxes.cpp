#include "ui/window_boxes.h"

#include "dialogs/title_width.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMessageBox>

namespace {

// The translators' context of the window's boxes.
struct WindowBoxes {
    Q_DECLARE_TR_FUNCTIONS(WindowBoxes)
};

// A question box that tells a close without an answer from the answer No, which Qt gives
// it as well.
class QuestionBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

    bool ClosedWithoutAnswer() const { return closedWithoutAnswer_; }

protected:
    void closeEvent(QCloseEvent* event) override {
        // A pressed button (Escape presses No) ends the box without a close event.
        if (clickedButton() == nullptr)
            closedWithoutAnswer_ = true;
        QMessageBox::closeEvent(event);
    }

private:
    bool closedWithoutAnswer_ = false;
};

} // namespace

void ShowWindowBox(QWidget* owner, mavo::MessageKind kind, const QString& text) {
    QMessageBox::Icon icon = QMessageBox::Information;
    QString caption = WindowBoxes::tr("Information");
    if (kind == mavo::MessageKind::Error) {
        icon = QMessageBox::Critical;
        caption = WindowBoxes::tr("Error");
    } else if (kind == mavo::MessageKind::Confirmation) {
        icon = QMessageBox::Question;
        caption = WindowBoxes::tr("Confirm");
    }
    QMessageBox box(icon, caption, text, QMessageBox::Ok, owner);
    // The texts carry the player's name: never read as markup.
    box.setTextFormat(Qt::PlainText);
    mavo::FitBoxToTitle(box);
    box.exec();
}

bool AskExitQuestion(QWidget* owner) {
    QuestionBox box(QMessageBox::Question, WindowBoxes::tr("Confirm"),
                    WindowBoxes::tr("Are you sure to exit?"), QMessageBox::Yes | QMessageBox::No,
                    owner);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    mavo::FitBoxToTitle(box);
    const int answer = box.exec();
    return box.ClosedWithoutAnswer() || answer != QMessageBox::No;
}
