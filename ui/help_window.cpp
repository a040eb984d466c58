#include "ui/help_window.h"

#include "ui/translations.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QUrl>

#include <algorithm>

HelpWindow::HelpWindow(QWidget* owner) : QTextBrowser(owner) {
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr(Title));
    setOpenLinks(true);
    setOpenExternalLinks(false);
    // The rules page in the player's language where there is one.
    setSource(QUrl(QStringLiteral("qrc") + LocalisedResource(QStringLiteral("help/rules.html"))));
    resize(580, 640);
    // The close box's key: a window without a window manager's frame still closes.
    auto* closeKey = new QShortcut(QKeySequence::Close, this);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);
}

namespace {

// Keeps a window on its screen: no larger than the screen's free room leaves, with space
// for a window manager's frame and title bar, and moved back inside where it stands out.
// A window that fits where it is stays as it is.
void FitInsideScreen(QWidget& window, const QWidget* owner) {
    const QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect room = screen->availableGeometry();
    const QSize most = (room.size() - QSize(16, 48)).expandedTo(QSize(200, 150));
    if (window.width() > most.width() || window.height() > most.height())
        window.resize(window.size().boundedTo(most));
    const QRect at = window.geometry();
    if (room.contains(at))
        return;
    const int x = std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - at.width()));
    const int y = std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() - at.height()));
    window.move(x, y);
}

} // namespace

void ShowHelpContents(QPointer<HelpWindow>& open, QWidget* owner) {
    // A window that has been closed is hidden while it waits for deletion, and does not
    // count.
    if (open.isNull() || !open->isVisible()) {
        open = new HelpWindow(owner);
        FitInsideScreen(*open, owner);
        open->show();
        FitInsideScreen(*open, owner);
    } else if (open->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) {
        // As the system menu's Restore would.
        open->showNormal();
    }
    open->raise();
    open->activateWindow();
}
