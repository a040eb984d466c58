// Every dialog the player meets, opened the way the program opens it: each of its controls
// has a name that a screen reader can say.
#include "window_fixture.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QDialog>
#include <QListWidget>
#include <QTest>

namespace {

// The controls of a dialog that a screen reader would announce without a name: the ones
// the keyboard reaches, and the colour dialog's pickers, which only the mouse works.
QStringList UnnamedControls(QWidget& dialog) {
    QStringList unnamed;
    for (QWidget* child : dialog.findChildren<QWidget*>()) {
        const QString className = QString::fromLatin1(child->metaObject()->className());
        const bool picker = className.endsWith(QLatin1String("Picker")) ||
                            className.endsWith(QLatin1String("ShowLabel"));
        if (!child->isVisible() || (child->focusPolicy() == Qt::NoFocus && !picker))
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(child);
        if (accessible == nullptr || accessible->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << className + QLatin1Char('/') + child->objectName();
    }
    return unnamed;
}

} // namespace

class DialogAccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void everyDialogControlIsNamed_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("title");
        QTest::newRow("Player Name") << "miPlayerName"
                                     << "Player Name";
        QTest::newRow("Font") << "miFont"
                              << "Select Font";
        QTest::newRow("Background") << "miBackground"
                                    << "Select Color";
        QTest::newRow("Score") << "miScore"
                               << "Score";
        QTest::newRow("Top") << "miTop"
                             << "Top";
        QTest::newRow("chooser") << "miNew"
                                 << "Choose a game";
        QTest::newRow("About") << "About1"
                               << "Information";
    }

    void everyDialogControlIsNamed() {
        QFETCH(QString, command);
        QFETCH(QString, title);
        WindowUnderTest table;
        QVERIFY(ShowAndSettle(table.window));
        QStringList unnamed{QStringLiteral("(the dialog never opened)")};
        bool seen = false;
        ModalAnswerer answerer([&](QWidget* modal) {
            if (!seen && modal->windowTitle() == title) {
                seen = true;
                unnamed = UnnamedControls(*modal);
            }
            // The chooser closes only with a contract chosen; the others are cancelled.
            if (auto* games = modal->findChild<QListWidget*>()) {
                if (games->isEnabled())
                    games->item(mavo::Wist)->setCheckState(Qt::Checked);
            } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->done(QDialog::Rejected);
            }
            modal->close();
        });
        table.window.findChild<QAction*>(command)->trigger();
        QVERIFY(seen);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
    }
};

QTEST_MAIN(DialogAccessibilityTest)
#include "dialog_accessibility_test.moc"
