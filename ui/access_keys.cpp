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

// Each action of a menu bar or a menu takes a letter among its neighbours; a submenu's
// items among theirs.
void MarkActions(const QList<QAction*>& actions) {
    QSet<QChar> taken;
    for (QAction* action : actions) {
        MarkFreeLetter(*action, taken);
        if (QMenu* menu = action->menu())
            MarkActions(menu->actions());
    }
}

void UnmarkActions(const QList<QAction*>& actions) {
    for (QAction* action : actions) {
        const QVariant plain = action->property(PlainTextProperty);
        if (plain.isValid()) {
            action->setText(plain.toString());
            action->setProperty(PlainTextProperty, QVariant());
        }
        if (QMenu* menu = action->menu())
            UnmarkActions(menu->actions());
    }
}

} // namespace

void AddAccessKeys(QMenuBar& bar) {
    MarkActions(bar.actions());
}

void RemoveAccessKeys(QMenuBar& bar) {
    UnmarkActions(bar.actions());
}
