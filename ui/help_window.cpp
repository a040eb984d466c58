#include "ui/help_window.h"

#include "ui/translations.h"

#include <QShortcut>
#include <QUrl>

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

void ShowHelpContents(QPointer<HelpWindow>& open, QWidget* owner) {
    // A window that has been closed is hidden while it waits for deletion, and does not
    // count.
    if (open.isNull() || !open->isVisible()) {
        open = new HelpWindow(owner);
        open->show();
    } else if (open->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) {
        // As the system menu's Restore would.
        open->showNormal();
    }
    open->raise();
    open->activateWindow();
}
