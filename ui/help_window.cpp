#include "ui/help_window.h"

#include <QApplication>
#include <QUrl>

HelpWindow::HelpWindow(QWidget* owner) : QTextBrowser(owner) {
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromLatin1(Title));
    setOpenLinks(true);
    setOpenExternalLinks(false);
    setSource(QUrl(QStringLiteral("qrc:/help/rules.html")));
    resize(580, 640);
}

namespace {

// The open help window, found by its title as a help viewer would be. A window that has
// been closed is hidden while it waits for deletion, and does not count.
QWidget* FindHelpWindow() {
    const QString title = QString::fromLatin1(HelpWindow::Title);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == title) {
            return window;
        }
    }
    return nullptr;
}

} // namespace

void ShowHelpContents(QWidget* owner) {
    QWidget* window = FindHelpWindow();
    if (window == nullptr) {
        window = new HelpWindow(owner);
        window->show();
    } else if (window->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) {
        // As the system menu's Restore would.
        window->showNormal();
    }
    window->raise();
    window->activateWindow();
}
