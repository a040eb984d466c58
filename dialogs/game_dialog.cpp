#include "dialogs/game_dialog.h"

#include "dialogs/check_mark_icon.h"
#include "dialogs/dialog_fonts.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

namespace mavo {

namespace {

constexpr int FormFontPixels = 11;

} // namespace

GameDialog::GameDialog(const QString& caption, QSize clientSize, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    setFixedSize(clientSize);
    setFont(DialogFont(FormFontPixels));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
}

void GameDialog::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        CentreOnScreen(*this);
    QDialog::showEvent(event);
}

void GameDialog::keyPressEvent(QKeyEvent* event) {
    // No control has the cancel role: Escape is swallowed instead of rejecting.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    // The platform's keys for closing a window (Ctrl+W, Ctrl+F4) work as the close box
    // does, so that a dialog without a button (the top list) can be closed without a mouse
    // and without a window manager.
    if (event->matches(QKeySequence::Close)) {
        event->accept();
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

QLabel* MakeLabel(QWidget* parent, const char* name, QRect geometry, const QFont& font,
                  const QColor& colour) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // Names come from the player: never read them as markup.
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(geometry);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

void SetAutoSizedCaption(QLabel& label, const QString& caption) {
    label.setText(caption);
    label.resize(QFontMetrics(label.font()).horizontalAdvance(caption), label.height());
}

QPushButton* MakeOkButton(QWidget* parent, QRect geometry) {
    auto* button = new QPushButton(GameDialog::tr("OK"), parent);
    button->setObjectName(QStringLiteral("btnOk"));
    button->setGeometry(geometry);
    button->setIcon(CheckMarkIcon());
    button->setIconSize(QSize(CheckMarkSize, CheckMarkSize));
    button->setDefault(true);
    return button;
}

void CentreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr)
        return;
    // Before the window is first mapped the frame is not known yet; the client area
    // stands in for it then.
    const QSize frame = window.frameGeometry().size().expandedTo(window.size());
    const QRect area = screen->geometry();
    window.move(area.x() + (area.width() - frame.width()) / 2,
                area.y() + (area.height() - frame.height()) / 2);
}

} // namespace mavo
