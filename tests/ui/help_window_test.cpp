// The Contents command: one help window, kept by its opener and brought back.

#include "ui/help_window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <algorithm>

namespace {

// Checks the help window that ShowHelpContents() opens for an owner: its content, its place on the
// screen, its return when asked for again and its deletion once closed. The tests share an owner,
// made afresh by init() and deleted by cleanup(), and the pointer open, which ShowHelpContents()
// is given on each call. Windows are found by visibility and title, so a closed one drops out of
// the list before it is deleted. DeleteClosedWindows() then carries out the pending deletions,
// after which the guarded pointers tell whether a window is really gone.
QList<QWidget*> OpenHelpWindows() {
    QList<QWidget*> found;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == QStringLiteral("Quorvel Help")) {
            found.append(window);
        }
    }
    return found;
}

void DeleteClosedWindows() {
    // A window deleted on closing is destroyed later, through a posted event that waits for the
    // event loop. Sending that event here makes the deletion happen at a known point in the test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT

private:
    QWidget* owner = nullptr;
    // What the main window keeps of its help window.
    QPointer<HelpWindow> open;

private slots:
    void init() {
        owner = new QWidget;
        owner->setWindowTitle(QStringLiteral("Mavo"));
        owner->show();
    }

    void cleanup() {
        // Deleting the owner takes its help window with it.
        delete owner;
        owner = nullptr;
        DeleteClosedWindows();
        // A help window that outlived its owner would be counted by the next test, so it is caught
        // here.
        QVERIFY(OpenHelpWindows().isEmpty());
    }

    void contentsOpensTheRulesInAWindowOfItsOwn() {
        ShowHelpContents(open, owner);
        const QList<QWidget*> windows = OpenHelpWindows();
        QCOMPARE(windows.size(), 1);
        auto* help = qobject_cast<HelpWindow*>(windows.first());
        QVERIFY(help != nullptr);
        QVERIFY(help->isWindow());
        // It has a parent and is a window all the same: the parent gives it an owner that deletes
        // it, while isWindow() shows that it is not embedded there.
        QCOMPARE(help->parentWidget(), owner);
        QCOMPARE(help->windowModality(), Qt::NonModal);
        QVERIFY(help->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(help->documentTitle(), QStringLiteral("Mavo"));
        const QString text = help->toPlainText();
        for (const char* name :
             {"Wist", "Levate", "Total", "Queens", "Heart King", "Club 10", "Diamonds"}) {
            QVERIFY2(text.contains(QLatin1String(name)), name);
        }
        // The text uses the minus sign U+2212; a plain hyphen before the 50 would not match.
        QVERIFY(text.contains(QStringLiteral("\u221250 for every trick")));
    }

    void contentsTwiceKeepsOneWindow() {
        ShowHelpContents(open, owner);
        const QPointer<QWidget> first = OpenHelpWindows().value(0);
        ShowHelpContents(open, owner);
        QCOMPARE(OpenHelpWindows(), QList<QWidget*>{first.data()});
        // Had the second call closed the first window and put another in its place, the first
        // would be deleted here and its pointer would become null.
        DeleteClosedWindows();
        QVERIFY(!first.isNull());
    }

    void contentsRestoresTheOpenWindow_data() {
        QTest::addColumn<Qt::WindowState>("state");
        QTest::newRow("minimised") << Qt::WindowMinimized;
        QTest::newRow("maximised") << Qt::WindowMaximized;
    }

    void contentsRestoresTheOpenWindow() {
        QFETCH(Qt::WindowState, state);
        ShowHelpContents(open, owner);
        QWidget* help = OpenHelpWindows().value(0);
        QVERIFY(help != nullptr);
        help->setWindowState(state);
        // Makes sure that the state was taken on, since otherwise the restoring below would prove
        // nothing.
        QVERIFY(help->windowState() & state);

        ShowHelpContents(open, owner);
        QCOMPARE(OpenHelpWindows(), QList<QWidget*>{help});
        // The mask leaves other bits, such as the active one, out of the comparison.
        QCOMPARE(help->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized),
                 Qt::WindowStates());
        QVERIFY(help->isVisible());
    }

    void theCloseBoxKeyClosesTheWindow() {
        ShowHelpContents(open, owner);
        const QPointer<QWidget> help = OpenHelpWindows().value(0);
        // The key goes to a window that is active, as shortcuts need it to be.
        QVERIFY(QTest::qWaitForWindowActive(help));
        QTest::keyClick(help, Qt::Key_W, Qt::ControlModifier);
        // Closing hides the window at once, but the object lives until the pending deletion is
        // sent, so it can still be asked here.
        QVERIFY(!help->isVisible());
        DeleteClosedWindows();
        QVERIFY(help.isNull());
    }

    // The window opens inside the screen's free room, smaller than its own size on a screen
    // too small for it (the offscreen screen at twice the density: run so as a test of its
    // own).
    void theWindowOpensInsideTheScreen() {
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        // The owner sits in the bottom right corner, so a help window placed by its owner's
        // position alone would run off the screen.
        owner->move(room.right() - 20, room.bottom() - 20);
        ShowHelpContents(open, owner);
        const QPointer<QWidget> help = OpenHelpWindows().value(0);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QVERIFY2(room.contains(help->geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                 .arg(help->x())
                                                                 .arg(help->y())
                                                                 .arg(help->width())
                                                                 .arg(help->height())));
        // With 800 by 800 free the size is the full 580 by 640; with 400 by 400 it is 384 by 352.
        QCOMPARE(help->width(), std::min(580, room.width() - 16));
        QCOMPARE(help->height(), std::min(640, room.height() - 48));
        help->close();
        DeleteClosedWindows();
    }

    void closedWindowIsDeletedAndContentsOpensAFreshOne() {
        ShowHelpContents(open, owner);
        const QPointer<QWidget> first = OpenHelpWindows().value(0);
        QVERIFY(first->close());
        // Until the closed window is gone, Contents must not bring back the dying one.
        ShowHelpContents(open, owner);
        // Two calls have been made, but one window is expected: the first is deleted here and the
        // one opened after the close stays.
        DeleteClosedWindows();
        QVERIFY(first.isNull());
        QCOMPARE(OpenHelpWindows().size(), 1);
    }
};

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
