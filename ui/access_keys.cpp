#include "ui/access_keys.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace {

// The text an action had before it got an access key.
constexpr const char* PlainTextProperty = "mavoPlainText";

// Marks the first letter of the text that is not yet taken; a text with no free letter,
// or one that already holds an '&' of its own, is left as it is.
void MarkFreeLetter(QAction& action, QSet<QChar>& taken) {
    const QString text = action.text();
    if (text.isEmpty() || text.contains(QLatin1Char('&')) || action.isSeparator())
        return;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar letter = text[at].toLower();
        if (!letter.isLetterOrNumber() || taken.contains(letter))
            continue;
        taken.insert(letter);
        action.setProperty(PlainTextProperty, text);
        action.setText(text.left(at) + QLatin1Char('&') + text.mid(at));
        return;
    }
}

void MarkMenu(QMenu& menu) {
    QSet<QChar> taken;
    for (QAction* item : menu.actions()) {
        MarkFreeLetter(*item, taken);
        if (QMenu* submenu = item->menu())
            MarkMenu(*submenu);
    }
}

void UnmarkMenu(QMenu& menu) {
    for (QAction* item : menu.actions()) {
        const QVariant plain = item->property(PlainTextProperty);
        if (plain.isValid()) {
            item->setText(plain.toString());
            item->setProperty(PlainTextProperty, QVariant());
        }
        if (QMenu* submenu = item->menu())
            UnmarkMenu(*submenu);
    }
}

} // namespace

void AddAccessKeys(QMenuBar& bar) {
    QSet<QChar> taken;
    for (QAction* menu : bar.actions()) {
        MarkFreeLetter(*menu, taken);
        if (QMenu* items = menu->menu())
            MarkMenu(*items);
    }
}

void RemoveAccessKeys(QMenuBar& bar) {
    for (QAction* menu : bar.actions()) {
        const QVariant plain = menu->property(PlainTextProperty);
        if (plain.isValid()) {
            menu->setText(plain.toString());
            menu->setProperty(PlainTextProperty, QVariant());
        }
        if (QMenu* items = menu->menu())
            UnmarkMenu(*items);
    }
}
