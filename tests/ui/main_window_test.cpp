// The main window as the player meets it: start-up, closing and the menu commands.
#include "records/records_file.h"
#include "ui/app_settings.h"
#include "window_fixture.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace {

// The search goes through all of the window's descendants by object name, so submenu actions are
// found too. An unknown name gives null, and callers here use the result without a check, so
// renaming an action means changing the name in these tests as well.
QAction* Item(TfrmMavo& window, const char* name) {
    return window.findChild<QAction*>(QLatin1String(name));
}

} // namespace

// Qt Test runs the private slots one after another in declaration order. Boxes opened by a command
// run their own event loop, so a ModalAnswerer has to exist before the command is triggered;
// otherwise the trigger would wait for an answer nobody gives.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void theWindowOpensAsDesigned() {
        WindowUnderTest table;
        TfrmMavo& window = table.window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Mavo"));
        QCOMPARE(window.size(), QSize(640, 480));
        QCOMPARE(window.minimumSize(), QSize(640, 480));
        // QWIDGETSIZE_MAX is Qt's value for no upper limit: the window may grow from 640 by 480
        // but never shrink below it.
        QCOMPARE(window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        QVERIFY(!window.windowIcon().isNull());
        QCOMPARE(window.TableColor(), QColor(0, 128, 0));

        QCOMPARE(window.CardTable().Seats[0].Name, std::string("You"));
        // CurrentGame stays at -1 until a game is chosen; the tests use this value to tell that no
        // match has begun.
        QCOMPARE(window.CardTable().CurrentGame, -1);
        QVERIFY(window.CardTable().AcceptClicks);
        QVERIFY(window.Snapshot().HandCaption.isEmpty());
        // Building the window leaves no repaint pending, which lets later tests read a set flag as
        // the effect of a command.
        QVERIFY(!window.NeedsPaint);
        QVERIFY(!window.Painting);
        QCOMPARE(QFile(table.directory.filePath("Mavo.ini")).size(), 20);
        QCOMPARE(window.ExeDir, (table.directory.path() + "/").toStdString());
    }

    void aLongProgramDirectoryKeepsTheRecordsFileInIt() {
        // A directory path far beyond 254 characters: the records file belongs in it, not
        // in a directory named by a cut-off prefix of its path.
        QTemporaryDir root;
        // Each round adds 25 characters, so a root of 20 characters ends at 320 after twelve
        // rounds. The length comes from many short components, because file systems also limit the
        // length of a single name.
        QString deep = root.path();
        while (deep.size() < 300)
            deep += QStringLiteral("/directory-of-some-length");
        QVERIFY(QDir().mkpath(deep));
        mavo::SeededRandom random(1);
        // Only the directories were created, not a file called mavo: the window takes the
        // directory part of this path and needs no program file there.
        TfrmMavo window(random, (deep + QStringLiteral("/mavo")).toStdString());
        QCOMPARE(window.ExeDir, (deep + "/").toStdString());
        // Constructing the window is enough to create the records file. QFile reports size 0 for a
        // missing file, so comparing with 20 also proves that the file exists.
        QCOMPARE(QFile(deep + QStringLiteral("/Mavo.ini")).size(), 20);
    }

    void theMenuReadsAsDesigned() {
        WindowUnderTest table;
        // Only the commands people reach by key have one.
        // (Continue Last Match, Last Trick and Hint are Table Aids' own, hidden while the aids
        // are off.)
        const QMap<QString, QKeySequence> shortcuts{
            {"New", QKeySequence(Qt::CTRL | Qt::Key_N)},
            {"Continue Last Match", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N)},
            {"Undo", QKeySequence(Qt::CTRL | Qt::Key_Z)},
            {"Exit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
            {"Contents", QKeySequence(Qt::Key_F1)},
            {"Last Trick", QKeySequence(Qt::CTRL | Qt::Key_L)},
            {"Hint", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H)},
            {"Score Sheet", QKeySequence(Qt::CTRL | Qt::Key_J)},
            {"History", QKeySequence(Qt::CTRL | Qt::Key_H)}};
        // Collects one line per top-level menu, such as "Game: New, -, Exit", so a single
        // comparison covers captions, order and separators. Submenus count as one item here; their
        // contents are checked by their own tests.
        QStringList seen;
        for (QAction* menu : table.window.menuBar()->actions()) {
            QStringList items;
            for (QAction* item : menu->menu()->actions()) {
                // A text absent from the map yields an empty key sequence, so this also fails when
                // an item has a shortcut that is not listed. Hidden items are checked too, since
                // the visibility test comes later.
                QCOMPARE(item->shortcut(), shortcuts.value(item->text()));
                // Only the added options carry a check mark.
                if (item->objectName() != QStringLiteral("miScaleToWindow") &&
                    item->objectName() != QStringLiteral("miTableAids") &&
                    item->objectName() != QStringLiteral("miAnimateCards"))
                    QVERIFY(!item->isCheckable());
                // Qt disables the hidden items; every visible one is enabled.
                if (item->isVisible()) {
                    QVERIFY(item->isEnabled());
                    items << (item->isSeparator() ? QStringLiteral("-") : item->text());
                }
            }
            seen << menu->text() + ": " + items.join(", ");
        }
        QCOMPARE(seen, (QStringList{
                           "Game: New, -, Exit",
                           "Options: Player Name, Font, Background, -, Trick Pause, Opponents, "
                           "Table Aids, -, Scale Table to Window, Animate Cards",
                           "Info: Score, Top, Score Sheet, History", "Help: Contents, About.."}));
        // Qt shows the keys in the menu, in the platform's spelling.
        QCOMPARE(Item(table.window, "miNew")->shortcut().toString(QKeySequence::NativeText),
                 QStringLiteral("Ctrl+N"));
        // Both actions must still exist under these names while staying out of the visible menu.
        QVERIFY(!Item(table.window, "miOpen")->isVisible());
        QVERIFY(!Item(table.window, "miSave")->isVisible());
    }

    void theShortcutsRunTheirCommands() {
        WindowUnderTest table;
        TfrmMavo& window = table.window;
        QVERIFY(ShowAndSettle(window));
        QVERIFY(QTest::qWaitForWindowActive(&window));
        ModalAnswerer answerer([](QWidget* modal) {
            // The chooser is answered by ticking Levate in its list. It is no message box, so it
            // then falls through to the plain close below, and the ticked game is taken as the
            // choice.
            if (auto* games = modal->findChild<QListWidget*>(); games && games->isEnabled())
                games->item(mavo::Levate)->setCheckState(Qt::Checked);
            // The exit question gets No, because the window has to survive Ctrl+Q for the F1 step;
            // other message boxes are confirmed with OK.
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                box->button(box->text().startsWith("Are you sure") ? QMessageBox::No
                                                                   : QMessageBox::Ok)
                    ->click();
            else
                modal->close();
        });
        QTest::keyClick(window.Table(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(answerer.Titles, QStringList{"Choose a game"});
        QCOMPARE(window.CardTable().CurrentGame, int(mavo::Levate));

        // The offscreen platform does not hand the activation back when a dialog closes, as
        // a window manager does; shortcuts only reach the active window.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(window.Table(), Qt::Key_Q, Qt::ControlModifier);
        // Titles keeps growing over the whole test, so index 1 is the box after the chooser.
        // value() returns an empty string when there is none, which fails the comparison instead
        // of reading out of range.
        QCOMPARE(answerer.Titles.value(1), QStringLiteral("Confirm"));
        QVERIFY(window.isVisible());

        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(window.Table(), Qt::Key_F1);
        const auto helpIsOpen = [] {
            const QWidgetList windows = QApplication::topLevelWidgets();
            return std::any_of(windows.cbegin(), windows.cend(), [](QWidget* widget) {
                return widget->isVisible() && widget->windowTitle() == "Quorvel Help";
            });
        };
        // Polls until the help window is visible, as it need not be up by the time the key press
        // returns.
        QTRY_VERIFY(helpIsOpen());
    }

    // Options > Trick Pause: three exclusive lengths, the default one checked at first; the
    // choice sets the table's pause and is there again in the next window.
    void theTrickPauseIsChosenInItsSubmenuAndRemembered() {
        {
            // The inner scope destroys this window before the next one is built, so the second
            // window can learn the choice only from what was saved.
            WindowUnderTest table;
            TfrmMavo& window = table.window;
            QMenu* options = window.findChild<QMenu*>("miOptions");
            QMenu* pause = window.findChild<QMenu*>("miTrickPause");
            QVERIFY(pause);
            // Counting from zero: Player Name, Font, Background and a separator come first, which
            // puts Trick Pause at index 4.
            QCOMPARE(options->actions().indexOf(pause->menuAction()), 4);
            QCOMPARE(pause->title(), QStringLiteral("Trick Pause"));
            QStringList captions;
            for (QAction* item : pause->actions()) {
                // A star marks the checked item, so the comparison below covers captions, order
                // and the default together.
                captions << item->text() + (item->isChecked() ? "*" : "");
                QVERIFY(item->isCheckable());
                QVERIFY(item->actionGroup() && item->actionGroup()->isExclusive());
            }
            QCOMPARE(captions, (QStringList{"3 seconds*", "1.5 seconds", "0.75 seconds"}));
            QCOMPARE(window.CardTable().TrickPauseMs, 3000);

            pause->actions()[2]->trigger();
            QCOMPARE(window.CardTable().TrickPauseMs, 750);
            QVERIFY(pause->actions()[2]->isChecked());
            QVERIFY(!pause->actions()[0]->isChecked());
            // The last pick is 1500, not the default 3000; a window that merely fell back to the
            // default would fail the check further down.
            pause->actions()[1]->trigger();
            QCOMPARE(window.CardTable().TrickPauseMs, 1500);
        }
        mavo::SeededRandom random(3);
        // The second window gets a new program directory, so finding 1500 again shows that the
        // setting is not looked up beside the program as the records file is.
        QTemporaryDir directory;
        TfrmMavo again(random, (directory.path() + "/mavo").toStdString());
        QCOMPARE(again.CardTable().TrickPauseMs, 1500);
        QVERIFY(again.findChild<QAction*>("miTrickPause1500")->isChecked());
        // Returns the saved pause to its default, and reading it through a fresh AppSettings while
        // the window is still open shows that a pick is saved at once.
        again.findChild<QAction*>("miTrickPause3000")->trigger();
        QCOMPARE(AppSettings().trickPauseMs(), 3000);
    }

    void aPressBeforeTheFirstMatchDoesNothing() {
        WindowUnderTest table;
        QVERIFY(ShowAndSettle(table.window));
        ModalAnswerer answerer(AcceptModal);
        QTest::mouseClick(table.window.Table(), Qt::LeftButton, {}, QPoint(60, 70));
        // Runs the event loop briefly, so a box opened by a queued event would be recorded before
        // the list is checked.
        QTest::qWait(20);
        QVERIFY(answerer.Titles.isEmpty());
        QCOMPARE(table.window.CardTable().CurrentGame, -1);
        QVERIFY(table.window.CardTable().AcceptClicks);
    }

    void exitAnsweredNoKeepsTheMatchAndYesCloses() {
        WindowUnderTest table;
        TfrmMavo& window = table.window;
        QVERIFY(ShowAndSettle(window));
        window.CardTable().StartMatch();
        // The game is set by hand, so the match counts as under way without going through the
        // chooser. No must leave both this game and the hand copied below untouched.
        window.CardTable().CurrentGame = mavo::Wist;
        const auto hand = window.CardTable().Seats[0].Cards;
        // The bytes are read before anything is asked and compared after Yes: leaving in the
        // middle of a match must not change the records. The lambda's end closes the file again.
        const std::string recordsBefore = [&] {
            QFile file(table.directory.filePath("Mavo.ini"));
            file.open(QIODevice::ReadOnly);
            return file.readAll().toStdString();
        }();

        // The answerer captures these by reference, so changing answer later makes the same
        // answerer reply Yes to the second question.
        QMessageBox::StandardButton answer = QMessageBox::No;
        QString text;
        bool yesIsDefault = false;
        bool escapeIsNo = false;
        ModalAnswerer answerer([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            text = box->text();
            // defaultButton() returns a QPushButton pointer and button() a QAbstractButton
            // pointer; the cast brings both to one type for the comparison.
            yesIsDefault = static_cast<QAbstractButton*>(box->defaultButton()) ==
                           box->button(QMessageBox::Yes);
            escapeIsNo = box->escapeButton() == box->button(QMessageBox::No);
            box->button(answer)->click();
        });
        Item(window, "miExit")->trigger();
        QCOMPARE(answerer.Titles, QStringList{"Confirm"});
        QCOMPARE(text, QStringLiteral("Are you sure to exit?"));
        QVERIFY(yesIsDefault);
        QVERIFY(escapeIsNo);
        QVERIFY(window.isVisible());
        QCOMPARE(window.CardTable().CurrentGame, int(mavo::Wist));
        QVERIFY(window.CardTable().Seats[0].Cards == hand);

        answer = QMessageBox::Yes;
        // The first question came from the menu command, this one comes from closing the window
        // directly, so both routes are seen to ask.
        window.close();
        QVERIFY(!window.isVisible());
        QFile file(table.directory.filePath("Mavo.ini"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().toStdString(), recordsBefore);
    }

    // Only No (its button or Escape) keeps the window; closing the question itself, by
    // its close box or the window manager, lets the close go on as Yes does.
    void exitQuestionClosedWithoutAnAnswerLetsTheCloseGoOn() {
        const auto pressEscape = [](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); };
        const auto pressEnter = [](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); };
        // The event goes to the box's native window, the way a window manager asks it to close, so
        // no button is pressed. That window exists because the box is already showing when the
        // answerer runs.
        const auto closeTheBox = [](QWidget* box) {
            QCloseEvent close;
            QCoreApplication::sendEvent(box->windowHandle(), &close);
        };
        const struct {
            const char* way;
            ModalAnswerer::Answer answer;
            bool closes;
        } cases[] = {{"Escape", pressEscape, false},
                     {"Enter", pressEnter, true},
                     {"the box's close box", closeTheBox, true}};
        // Every case gets a window of its own, since two of the three end with it closed. The
        // message argument names the failing way, and the title list must hold exactly one
        // question.
        for (const auto& c : cases) {
            WindowUnderTest table;
            TfrmMavo& window = table.window;
            QVERIFY(ShowAndSettle(window));
            ModalAnswerer answerer(c.answer);
            window.close();
            QVERIFY2(answerer.Titles == QStringList{"Confirm"}, c.way);
            QVERIFY2(window.isVisible() == !c.closes, c.way);
        }
    }

    // The window's own size is the design's outer size less whatever frame the window
    // manager puts around it, a frame of a title bar alone included.
    void theOuterSizeTakesOffAnyFrame_data() {
        // The frame is the total width and height added around the window, not the thickness of
        // one side. With 8 by 34, 640 - 8 gives 632 and 480 - 34 gives 446.
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QSize>("inner");
        QTest::newRow("sides and title bar") << QSize(8, 34) << QSize(632, 446);
        QTest::newRow("title bar alone") << QSize(0, 30) << QSize(640, 450);
        QTest::newRow("sides alone") << QSize(4, 0) << QSize(636, 480);
    }

    void theOuterSizeTakesOffAnyFrame() {
        QFETCH(QSize, frame);
        QFETCH(QSize, inner);
        QCOMPARE(TfrmMavo::FittedSize(frame), std::optional<QSize>(inner));
        // Without any frame there is nothing to take off, and the result is an empty optional
        // rather than 640 by 480.
        QCOMPARE(TfrmMavo::FittedSize(QSize(0, 0)), std::optional<QSize>());
    }

    void playerNameCancelledKeepsTheNameAndEmptyIsAccepted() {
        WindowUnderTest table;
        TfrmMavo& window = table.window;
        QVERIFY(ShowAndSettle(window));

        QString label;
        QString selected;
        int maxLength = 0;
        QString typed;
        bool confirm = false;
        // The field is read before it is overwritten, so the selection and length limit are those
        // the player meets. The typed text is entered even when cancelling, to show that reject
        // drops it.
        ModalAnswerer answerer([&](QWidget* modal) {
            auto* input = qobject_cast<QInputDialog*>(modal);
            QVERIFY(input);
            label = input->labelText();
            auto* edit = input->findChild<QLineEdit*>();
            QVERIFY(edit);
            selected = edit->selectedText();
            maxLength = edit->maxLength();
            edit->setText(typed);
            if (confirm)
                input->accept();
            else
                input->reject();
        });

        typed = QStringLiteral("Somebody");
        Item(window, "miPlayerName")->trigger();
        QCOMPARE(answerer.Titles, QStringList{"Player Name"});
        QCOMPARE(label, QStringLiteral("Enter your name:"));
        // The current name is offered already selected, so typing replaces it.
        QCOMPARE(selected, QStringLiteral("You"));
        QCOMPARE(maxLength, 255);
        QCOMPARE(window.CardTable().Seats[0].Name, std::string("You"));
        QVERIFY(window.NeedsPaint);
        // A repaint is requested even after a cancel. Waiting until it is done clears the flag, so
        // the check after the next command sees a new request and not this one.
        QTRY_VERIFY(!window.NeedsPaint);

        typed.clear();
        confirm = true;
        Item(window, "miPlayerName")->trigger();
        QCOMPARE(window.CardTable().Seats[0].Name, std::string());
        QVERIFY(window.NeedsPaint);

        typed = QString::fromUtf8("Zoë");
        Item(window, "miPlayerName")->trigger();
        // The name is kept as UTF-8: the last letter becomes the two bytes C3 AB.
        QCOMPARE(window.CardTable().Seats[0].Name, std::string("Zo\xC3\xAB"));
    }

    void scoreAndTopOpenBeforeTheFirstMatch() {
        WindowUnderTest table;
        QVERIFY(ShowAndSettle(table.window));
        ModalAnswerer answerer(AcceptModal);
        Item(table.window, "miScore")->trigger();
        Item(table.window, "miTop")->trigger();
        QCOMPARE(answerer.Titles, (QStringList{"Score", "Top"}));
    }

    void contentsTwiceGivesOneHelpWindow() {
        WindowUnderTest table;
        QVERIFY(ShowAndSettle(table.window));
        Item(table.window, "miMavoHelp")->trigger();
        Item(table.window, "miMavoHelp")->trigger();
        int helpWindows = 0;
        // This looks through the whole application, so a help window left visible by an earlier
        // test would be counted as well.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && widget->windowTitle() == QStringLiteral("Quorvel Help"))
                ++helpWindows;
        }
        QCOMPARE(helpWindows, 1);
    }

    // Texts carry the player's name: every box shows them as they are, never as markup.
    void everyBoxShowsItsTextAsPlainText() {
        WindowUnderTest table;
        TfrmMavo& window = table.window;
        QList<Qt::TextFormat> formats;
        // Only message boxes add a format, while the answerer records the titles of all modals.
        // Four titles with four formats therefore mean that each box was a QMessageBox.
        ModalAnswerer answerer([&formats](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                formats << box->textFormat();
            AcceptModal(modal);
        });
        window.CardTable().Seats[mavo::HumanSeat].Name = "<h2>Bo</h2>";
        window.Announce(mavo::MessageKind::Information,
                        {mavo::Announcement::What::Passed, mavo::HumanSeat});
        window.CardTable().Seats[mavo::HumanSeat].Name = "<img src=\"/etc/passwd\">";
        window.Announce(mavo::MessageKind::Error,
                        {mavo::Announcement::What::Finished, mavo::HumanSeat});
        Item(window, "About1")->trigger();
        window.close();
        QCOMPARE(answerer.Titles, (QStringList{"Information", "Error", "Information", "Confirm"}));
        QCOMPARE(answerer.Texts.value(0), QStringLiteral("<h2>Bo</h2> passed"));
        // Checks the count and each format at once. Qt's default, AutoText, would guess from the
        // content and render a name such as the ones above as markup.
        QCOMPARE(formats, QList<Qt::TextFormat>(4, Qt::PlainText));
    }

    // A quit while the chooser is open (a quit event, a log-off ends every event loop)
    // ends the program as Exit does: nothing thrown out of the event loop, no question,
    // the window closed.
    void aQuitDuringTheChooserEndsTheProgramCleanly() {
        WindowUnderTest table;
        TfrmMavo& window = table.window;
        QVERIFY(ShowAndSettle(window));
        // Any modal other than the chooser is accepted, and its title would then show up in the
        // list below, so an exit question could not pass unnoticed.
        ModalAnswerer answerer([](QWidget* modal) {
            if (modal->objectName() == QStringLiteral("frmGameChooser"))
                QCoreApplication::exit(0);
            else
                AcceptModal(modal);
        });
        // The zero timer starts New only once exec() is running, which puts the chooser's loop
        // inside the main one. Called directly, New would open the chooser before there was a main
        // loop for exit() to end.
        QTimer::singleShot(0, &window, &TfrmMavo::miNewClick);
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(answerer.Titles, QStringList{"Choose a game"});
        QVERIFY(!window.isVisible());
        // The chooser must be gone from the window's children too, not just hidden.
        QVERIFY(window.findChild<QDialog*>(QStringLiteral("frmGameChooser")) == nullptr);
    }

    void aboutNamesTheProgramAndItsVersion() {
        WindowUnderTest table;
        ModalAnswerer answerer(AcceptModal);
        Item(table.window, "About1")->trigger();
        QCOMPARE(answerer.Titles, QStringList{"Information"});
        // Only the first line is fixed, so the rest of the text may change freely; a new version
        // number has to be entered here as well.
        QVERIFY(answerer.Texts.value(0).startsWith(QStringLiteral("Mavo 1.2\n")));
    }
};

// Supplies main() with a QApplication, which the widgets need. The .moc include below belongs to
// it: the test class is declared in a source file, so its meta-object code has to be compiled in
// here.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
