/*
 * Drives the contract chooser dialog with simulated keys and clicks and checks its looks, its
 * refusals and the contract it hands out. ContentFor sets up a seat on the test's own table and
 * turns it into a ChooserContent; Open shows a dialog built from that and records what its
 * ContractChosen signal delivers. ExpectRefused and ExpectClosedWith then send a close request and
 * check the outcome, so both need a dialog opened before them. A closed dialog frees itself, and
 * references into it are dead after that; the tests see this through a guarded pointer that turns
 * null.
 */
#include "dialog_test_support.h"
#include "dialogs/check_mark_icon.h"
#include "dialogs/tfrm_game_chooser.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

#include <memory>

using namespace mavo;
using namespace mavo::testing;

namespace {

// In the order of the contract values, because a list row, a contract and an index here are the
// same number: entry 4 is "Queens", and ticking row 4 must hand out the contract Queens.
const QStringList ContractNames{"Mavo",   "Wist",       "Levate",  "Total",
                                "Queens", "Heart King", "Club 10", "Diamonds"};

// The requests that must go through the same check for a choice. Escape is not among them, since
// it must not close the dialog at all; it has its own test.
enum class CloseWay { OkButton, EnterKey, CloseBox, CloseKey };

// The titles are logged before a request in the loops over this list, so that a failure inside the
// loop can be traced to the way that caused it.
const std::vector<std::pair<const char*, CloseWay>> AllCloseWays{
    {"OK button", CloseWay::OkButton},
    {"Enter", CloseWay::EnterKey},
    {"close box", CloseWay::CloseBox},
    {"the close box's key", CloseWay::CloseKey}};

// Sends the request only and says nothing about its outcome: the dialog may stay open behind an
// error box or close. Callers must flush the deletions before they judge which it was.
void RequestClose(TfrmGameChooser& dialog, CloseWay way) {
    switch (way) {
    case CloseWay::OkButton:
        QTest::mouseClick(Child<QPushButton>(dialog, "btnOk"), Qt::LeftButton);
        break;
    case CloseWay::EnterKey:
        QTest::keyClick(&dialog, Qt::Key_Return);
        break;
    case CloseWay::CloseBox:
        PressCloseBox(dialog);
        break;
    case CloseWay::CloseKey:
        // Sent to the widget that has the focus and not to the dialog, so the key has to work
        // while a child such as the OK button holds the focus.
        QTest::keyClick(dialog.focusWidget(), Qt::Key_W, Qt::ControlModifier);
        break;
    }
}

// Row numbers in this list are contract values, which is why the helpers below accept names such
// as Queens as an item.
QListWidget& Games(const TfrmGameChooser& dialog) {
    return *Child<QListWidget>(dialog, "clbGames");
}

// Empty as long as no open contract is ticked; ticks on contracts locked from earlier games do not
// show up here.
QString GameCaption(const TfrmGameChooser& dialog) {
    return Child<QLabel>(dialog, "lblGame")->text();
}

// A tick alone does not make an item the choice, because contracts chosen earlier are ticked too.
// Only together with Enabled does it single out the current choice.
bool Ticked(const TfrmGameChooser& dialog, int item) {
    return Games(dialog).item(item)->checkState() == Qt::Checked;
}

// Reads the item's own flag, not the state of the list. When a computer chooses, the whole list is
// disabled, yet the item it picked still has this flag while the locked ones lack it.
bool Enabled(const TfrmGameChooser& dialog, int item) {
    return Games(dialog).item(item)->flags().testFlag(Qt::ItemIsEnabled);
}

// Follows the focus chain past labels and other widgets that take no focus. The chain is a ring,
// so at least one widget in it must accept the focus for the loop to end; if that is only the
// starting widget, it is returned itself.
QWidget* NextFocusable(QWidget& from) {
    QWidget* next = from.nextInFocusChain();
    while (next->focusPolicy() == Qt::NoFocus)
        next = next->nextInFocusChain();
    return next;
}

// std::count gives a wider signed type; the cast to int lets QCOMPARE, which wants equal types on
// both sides, take the result beside a plain number.
int ChosenCount(const std::array<bool, ContractCount>& row) {
    return static_cast<int>(std::count(row.begin(), row.end(), true));
}

// A point on an item's name, clear of its tick box.
QPoint OnName(const QListWidget& games, int item) {
    // Two thirds across the row is well past a tick box at its left edge: a row 120 pixels wide
    // that starts at 0 gives x = 80. The rectangle is in the viewport's coordinates, so clicks on
    // this point must go to the viewport and not to the list.
    const QRect row = games.visualItemRect(games.item(item));
    return QPoint(row.left() + row.width() * 2 / 3, row.center().y());
}

// The centre of an item's tick box.
QPoint OnTickBox(QListWidget& games, int item) {
    // Asks the style where it draws the box instead of assuming a place, so the point holds under
    // any style.
    QStyleOptionViewItem option;
    option.initFrom(&games);
    // Has to follow initFrom, which sets the rectangle to that of the whole widget.
    option.rect = games.visualItemRect(games.item(item));
    // Without this feature the style takes the item to have no tick box and reserves no place for
    // one.
    option.features = QStyleOptionViewItem::HasCheckIndicator;
    return games.style()
        ->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &games)
        .center();
}

// The player's toggle of an item, with the keyboard as a player would do it.
void Toggle(TfrmGameChooser& dialog, int item) {
    QListWidget& games = Games(dialog);
    // Space acts on the current item, so the row has to be made current first. For a locked item
    // the key is still sent, but its tick must stay as it was.
    games.setCurrentRow(item);
    QTest::keyClick(&games, Qt::Key_Space);
}

} // namespace

// QTest runs the private slots as tests, with init before and cleanup after each run, data rows
// included. The members therefore hold the state of one run only, except where a test loops and
// renews them itself.
class TfrmGameChooserTest : public QObject {
    Q_OBJECT

private:
    // Owns the table. Replacing it frees the old one, so references got from Table() before that
    // must not be used afterwards.
    std::unique_ptr<TestTable> fixture;
    // Turns null by itself when the dialog is deleted, which is how the tests tell a closed dialog
    // from an open one.
    QPointer<TfrmGameChooser> dialog;
    // What the open dialog shows, and the contract it closed with.
    ChooserContent content;
    // NoContract means that no signal has come since the last Open; the value alone does not tell
    // whether the dialog is still there.
    int closedWith = NoContract;

    MavoTable& Table() { return fixture->table; }

    // What the window gives the chooser for this seat: the human's name, or the computer
    // seat's name and the pick of its player.
    ChooserContent ContentFor(int chooser, std::array<bool, ContractCount> row = {}) {
        // The chooser and its row go onto the table before the pick is made, as
        // PickComputerContract takes no arguments and can learn them from nowhere else.
        // ExpectClosedWith also reads Table().Chooser later.
        Table().Chooser = chooser;
        Table().PlayedGames[chooser] = row;
        ChooserContent shown;
        shown.Chosen = row;
        if (chooser == HumanSeat) {
            shown.Player = QString::fromStdString(Table().Seats[HumanSeat].Name);
        } else {
            shown.Player = QString::fromStdString(ComputerNames[chooser]);
            shown.ComputerChooses = true;
            // Picked once and kept in the content. Tests compare with this stored value, since a
            // second call would draw on the random source again and could give another contract.
            shown.ComputerPick = Table().PickComputerContract();
        }
        return shown;
    }

    // The last dialog must have closed or been deleted before this is called again, because the
    // pointer to it is overwritten here. An empty avoid rectangle means there is nothing to keep
    // clear of.
    TfrmGameChooser& Open(int chooser, std::array<bool, ContractCount> row = {},
                          bool tableAids = false, QRect avoid = {}) {
        content = ContentFor(chooser, row);
        content.TableAids = tableAids;
        content.Avoid = avoid;
        closedWith = NoContract;
        // Has no parent that would delete it: it goes either by its own close or in cleanup.
        dialog = new TfrmGameChooser(content, nullptr);
        connect(dialog, &TfrmGameChooser::ContractChosen, this,
                [this](int contract) { closedWith = contract; });
        // show returns at once, unlike a modal exec, so the test itself can go on to press keys
        // and look at the widgets.
        dialog->show();
        return *dialog;
    }

    // Asserts that a close request was refused with the error box and chose nothing.
    void ExpectRefused(CloseWay way) {
        // Copies taken before the request, to show that a refusal leaves the record of played
        // games and the game counter as they were. A check that fails in here returns from this
        // helper only; the calling test is marked as failed but runs on.
        const auto playedBefore = Table().PlayedGames;
        const int gameBefore = Table().CurrentGame;
        // Has to exist before the request, as a modal error box that nothing answers would hold
        // the test up.
        ModalAnswerer boxes(AcceptModal);
        RequestClose(*dialog, way);
        // Tries again while events are processed, so a box that opens only after the request has
        // returned is counted as well.
        QTRY_COMPARE(boxes.Boxes.size(), std::size_t{1});
        QCOMPARE(boxes.Boxes[0].text, QString("Select a game !!!"));
        QCOMPARE(boxes.Boxes[0].title, QString("Error"));
        QCOMPARE(boxes.Boxes[0].icon, QMessageBox::Critical);
        QCOMPARE(boxes.Boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // A dialog that had closed by mistake might still be waiting for its deletion. Flushing
        // first makes the checks below see it as gone.
        FlushDeletions();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(closedWith, static_cast<int>(NoContract));
        QCOMPARE(Table().PlayedGames, playedBefore);
        QCOMPARE(Table().CurrentGame, gameBefore);
    }

    // Asserts that a close request closed the dialog at once with the contract chosen.
    void ExpectClosedWith(CloseWay way, int contract) {
        // Expected to stay unused: it answers and records a message box that should not appear, so
        // that the test fails on the check below and does not hang.
        ModalAnswerer boxes(AcceptModal);
        RequestClose(*dialog, way);
        // Deleting on close is deferred to the event loop, so the pointer would still be set
        // without this step. From here on the form that Open returned must not be touched.
        FlushDeletions();
        QVERIFY2(boxes.Boxes.empty(), "no message may appear");
        QVERIFY2(dialog.isNull(), "the dialog frees itself once closed");
        QCOMPARE(closedWith, contract);
        // The dialog only hands the contract out: the table records it itself.
        QVERIFY(!Table().PlayedGames[Table().Chooser][contract]);
    }

private slots:
    // Also called directly by a test that closes several dialogs in a loop and wants a new table
    // for each.
    void init() {
        fixture = std::make_unique<TestTable>();
        Table().CurrentGame = 0;
    }

    void cleanup() {
        // Does nothing when the dialog has already freed itself, so tests that close it and tests
        // that leave it open can share this.
        delete dialog;
        fixture.reset();
    }

    void laysOutTheFormAsDesigned() {
        TfrmGameChooser& form = Open(HumanSeat);
        QCOMPARE(form.windowTitle(), QString("Choose a game"));
        QCOMPARE(form.size(), QSize(154, 224));
        // Equal limits keep the player from resizing the window, which matters because the
        // controls stand at fixed pixel positions.
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QVERIFY(form.testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(!form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

        auto* player = Child<QLabel>(form, "lblPlayer");
        QCOMPARE(player->pos(), QPoint(17, 9));
        QCOMPARE(player->font().pixelSize(), 13);
        QVERIFY(player->font().bold() && player->font().underline());
        QCOMPARE(player->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        auto* game = Child<QLabel>(form, "lblGame");
        QCOMPARE(game->pos(), QPoint(17, 32));
        QVERIFY(game->font().bold() && !game->font().underline());
        QCOMPARE(game->palette().color(QPalette::WindowText), QColor(0, 0, 255));

        QListWidget& games = Games(form);
        QCOMPARE(games.geometry(), QRect(16, 59, 121, 108));
        QCOMPARE(games.font().pixelSize(), 11);
        QVERIFY(games.font().bold());
        QCOMPARE(games.palette().color(QPalette::Text), QColor(0, 0, 255));
        // The list takes the form's own background colour, so that it blends in and does not stand
        // out as a white box.
        QCOMPARE(games.palette().color(QPalette::Base), form.palette().color(QPalette::Window));
        QCOMPARE(games.count(), ContractCount);
        for (int item = 0; item < ContractCount; ++item) {
            QCOMPARE(games.item(item)->text(), ContractNames[item]);
            // Eight rows of 13 pixels take 104 of the list's 108, which leaves 4 for the frame, so
            // the contracts show without scrolling.
            QCOMPARE(games.item(item)->sizeHint().height(), 13);
        }

        auto* ok = Child<QPushButton>(form, "btnOk");
        QCOMPARE(ok->geometry(), QRect(39, 186, 75, 25));
        QCOMPARE(ok->text(), QString("OK"));
        QVERIFY(ok->isDefault());
        QCOMPARE(ok->iconSize(), QSize(18, 18));
        QVERIFY(!ok->icon().isNull());
        // Tab order: the button first, then the list; the button has the focus at first.
        QCOMPARE(form.focusWidget(), static_cast<QWidget*>(ok));
        // No row is current at first, so the first arrow key enters the list from one of its ends,
        // as the keyboard test relies on.
        QCOMPARE(games.currentRow(), -1);
        QCOMPARE(NextFocusable(form), static_cast<QWidget*>(ok));
        QCOMPARE(NextFocusable(*ok), static_cast<QWidget*>(&games));
    }

    // The player's whole choice by keys: the first arrow goes from OK into the list, arrows
    // move over the open contracts only, Space ticks, Enter is OK. Home and End reach the
    // open ends of the list.
    void theKeyboardAloneChoosesAContract() {
        std::array<bool, ContractCount> row{};
        // Locks rows 0, 2 and 7, which leaves 1, 3, 4, 5 and 6 open. Both ends and one row in the
        // middle are closed, so entering the list, Home, End and a plain step all have something
        // to skip.
        row[MavoLayout] = row[Levate] = row[DiamondsGame] = true;
        TfrmGameChooser& form = Open(HumanSeat, row);
        // QApplication::focusWidget returns null as long as no window of the program is active,
        // and the keys below are sent to that widget.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QListWidget& games = Games(form);
        // Looks up the focus again for each key, because the first arrow moves it from the button
        // into the list.
        const auto press = [&](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
        QCOMPARE(QApplication::focusWidget(),
                 static_cast<QWidget*>(Child<QPushButton>(form, "btnOk")));
        // Up enters from the bottom: row 7 is locked, so it lands on row 6, Club 10.
        press(Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&games));
        QCOMPARE(games.currentRow(), static_cast<int>(Club10));
        // Goes back to the button to try the other way in. The list was last at row 6, yet Down
        // must now land on row 1, the first open one, and not go on from where the list was.
        games.clearFocus();
        Child<QPushButton>(form, "btnOk")->setFocus();
        press(Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&games));
        QCOMPARE(games.currentRow(), static_cast<int>(Wist));
        // From row 1 the next row is the locked Levate, so the step ends on row 3.
        press(Qt::Key_Down);
        QCOMPARE(games.currentRow(), static_cast<int>(Total));
        press(Qt::Key_End);
        QCOMPARE(games.currentRow(), static_cast<int>(Club10));
        // Already on the last open row: the arrow neither wraps round to the top nor moves onto
        // the locked row 7.
        press(Qt::Key_Down);
        QCOMPARE(games.currentRow(), static_cast<int>(Club10));
        press(Qt::Key_Home);
        QCOMPARE(games.currentRow(), static_cast<int>(Wist));
        press(Qt::Key_Space);
        QVERIFY(Ticked(form, Wist));
        // Two steps from Wist pass Total and reach Queens. Ticking there must take the tick away
        // from Wist, as only one open contract can be ticked.
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        press(Qt::Key_Space);
        QVERIFY(!Ticked(form, Wist));
        QVERIFY(Ticked(form, Queens));
        QCOMPARE(GameCaption(form), QString("Queens"));
        ExpectClosedWith(CloseWay::EnterKey, Queens);
    }

    void everyControlHasAnAccessibleName() {
        Table().Seats[HumanSeat].Name = "Ann";
        TfrmGameChooser& form = Open(HumanSeat);
        const auto name = [&](const char* child) {
            return Child<QWidget>(form, child)->accessibleName();
        };
        QCOMPARE(name("clbGames"), QString("Games"));
        QCOMPARE(name("lblPlayer"), QString("Player: Ann"));
        // The visible caption is empty at this point and would tell a screen reader nothing, so
        // the accessible name puts it in words. It has to change together with the caption.
        QCOMPARE(name("lblGame"), QString("Game: none chosen"));
        Toggle(form, Total);
        QCOMPARE(name("lblGame"), QString("Game: Total"));
        QCOMPARE(Child<QPushButton>(form, "btnOk")->text(), QString("OK"));
    }

    void humanModeShowsTheCurrentNameAndChosenContractsLocked() {
        // Holds a letter outside ASCII and something that looks like markup: both must show just
        // as typed, which the plain text format checked below ensures.
        Table().Seats[HumanSeat].Name = "Zoë <b>Ann</b>";
        std::array<bool, ContractCount> row{};
        row[Levate] = row[Club10] = true;
        TfrmGameChooser& form = Open(HumanSeat, row);
        QCOMPARE(Child<QLabel>(form, "lblPlayer")->text(), QString("Zoë <b>Ann</b>"));
        QCOMPARE(Child<QLabel>(form, "lblPlayer")->textFormat(), Qt::PlainText);
        QCOMPARE(GameCaption(form), QString());
        QVERIFY(Games(form).isEnabled());
        for (int item = 0; item < ContractCount; ++item) {
            QCOMPARE(Ticked(form, item), row[item]);
            QCOMPARE(Enabled(form, item), !row[item]);
        }
        // Contracts chosen before stay ticked but never count as the choice.
        for (const auto& [title, way] : AllCloseWays) {
            qInfo("closing by %s", title);
            // One dialog serves for the whole loop, because a refused request leaves it open and
            // unchanged for the next.
            ExpectRefused(way);
        }
    }

    void closingWithNothingTickedIsRefusedEveryWay() {
        Open(HumanSeat);
        for (const auto& [title, way] : AllCloseWays) {
            qInfo("closing by %s", title);
            ExpectRefused(way);
        }
    }

    void closingWithATickRecordsTheChoiceEveryWay() {
        for (const auto& [title, way] : AllCloseWays) {
            qInfo("closing by %s", title);
            // The previous round closed its dialog, so this one starts over with a new table
            // before it opens another.
            init();
            TfrmGameChooser& form = Open(HumanSeat);
            Toggle(form, Queens);
            ExpectClosedWith(way, Queens);
        }
    }

    void oneEnabledTickAtMostAndTheCaptionFollowsIt() {
        TfrmGameChooser& form = Open(HumanSeat);
        Toggle(form, Wist);
        QVERIFY(Ticked(form, Wist));
        QCOMPARE(GameCaption(form), QString("Wist"));
        Toggle(form, Total);
        QVERIFY(!Ticked(form, Wist));
        QVERIFY(Ticked(form, Total));
        QCOMPARE(GameCaption(form), QString("Total"));
        // A second toggle clears the tick without setting another, so the caption empties and
        // closing is refused again.
        Toggle(form, Total);
        QVERIFY(!Ticked(form, Total));
        QCOMPARE(GameCaption(form), QString());
        ExpectRefused(CloseWay::OkButton);
    }

    void aClickOnTheTickBoxTogglesIt() {
        TfrmGameChooser& form = Open(HumanSeat);
        QListWidget& games = Games(form);
        const QRect row = games.visualItemRect(games.item(Total));
        QStyleOptionViewItem option;
        option.initFrom(&games);
        option.rect = row;
        option.features = QStyleOptionViewItem::HasCheckIndicator;
        const QRect box =
            games.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &games);
        // Goes to the viewport, because the box was worked out from a row rectangle in the
        // viewport's coordinates.
        QTest::mouseClick(games.viewport(), Qt::LeftButton, {}, box.center());
        QVERIFY(Ticked(form, Total));
        QCOMPARE(GameCaption(form), QString("Total"));
        QCOMPARE(games.currentRow(), static_cast<int>(Total));
    }

    // A double-click on an open contract chooses it at once, with the aids or without; on
    // a contract chosen earlier in the match it does nothing.
    void aDoubleClickChoosesAnOpenContract_data() {
        QTest::addColumn<bool>("tableAids");
        QTest::addColumn<int>("item");
        // NoContract in this column stands for a double-click that must leave the dialog open.
        QTest::addColumn<int>("chosen");
        QTest::newRow("open, plain") << false << int(Queens) << int(Queens);
        QTest::newRow("open, aids") << true << int(Queens) << int(Queens);
        QTest::newRow("last open, plain") << false << int(DiamondsGame) << int(DiamondsGame);
        QTest::newRow("locked, plain") << false << int(Wist) << int(NoContract);
        QTest::newRow("locked, aids") << true << int(Wist) << int(NoContract);
    }
    void aDoubleClickChoosesAnOpenContract() {
        QFETCH(bool, tableAids);
        QFETCH(int, item);
        QFETCH(int, chosen);
        std::array<bool, ContractCount> row{};
        row[Wist] = true;
        TfrmGameChooser& form = Open(HumanSeat, row, tableAids);
        // Another contract ticked first: the double-click moves the tick.
        Toggle(form, Levate);
        ModalAnswerer boxes(AcceptModal);
        QListWidget& games = Games(form);
        // A double-click as the platform delivers it: a click, then a second press that
        // comes as the double-click, and its release.
        QTest::mouseClick(games.viewport(), Qt::LeftButton, {}, OnName(games, item));
        QTest::mouseDClick(games.viewport(), Qt::LeftButton, {}, OnName(games, item));
        // The double-click may already have closed and freed the dialog, and the list with it, so
        // the release is sent only while the dialog exists.
        if (dialog)
            QTest::mouseRelease(games.viewport(), Qt::LeftButton, {}, OnName(games, item));
        FlushDeletions();
        QVERIFY(boxes.Boxes.empty());
        QCOMPARE(closedWith, chosen);
        // Gone if and only if a contract was chosen. The check after it reads the form and is
        // therefore limited to the case where the dialog stayed.
        QCOMPARE(dialog.isNull(), chosen != NoContract);
        if (chosen == NoContract)
            QVERIFY(Ticked(form, Levate));
    }

    // With the aids a click on a name ticks it and the line under the list says what the
    // contract pays; the tick box still toggles. Without them a click on a name only
    // moves the current item, and there is no such line.
    void withTheAidsAClickOnANameTicksIt() {
        TfrmGameChooser& plain = Open(HumanSeat);
        QTest::mouseClick(Games(plain).viewport(), Qt::LeftButton, {}, OnName(Games(plain), Total));
        QVERIFY(!Ticked(plain, Total));
        QVERIFY(plain.findChild<QLabel*>("lblPays") == nullptr);
        // Frees the first dialog before Open overwrites the only pointer to it; the reference to
        // it is dead from here on.
        delete dialog;

        TfrmGameChooser& form = Open(HumanSeat, {}, true);
        QListWidget& games = Games(form);
        auto* pays = Child<QLabel>(form, "lblPays");
        QCOMPARE(pays->text(), QString());
        QTest::mouseClick(games.viewport(), Qt::LeftButton, {}, OnName(games, Total));
        QVERIFY(Ticked(form, Total));
        QCOMPARE(GameCaption(form), QString("Total"));
        QCOMPARE(pays->text(), QString("Pays -50 a trick, -40 a queen, -200 for the king of "
                                       "hearts, +200 for the ten of clubs, -30 a diamond."));
        // A second click on the ticked name leaves it ticked; another name takes the tick.
        QTest::mouseClick(games.viewport(), Qt::LeftButton, {}, OnName(games, Total));
        QVERIFY(Ticked(form, Total));
        QTest::mouseClick(games.viewport(), Qt::LeftButton, {}, OnName(games, MavoLayout));
        QVERIFY(!Ticked(form, Total) && Ticked(form, MavoLayout));
        QCOMPARE(pays->text(),
                 QString("The first three to play out their cards earn +400, +200 and +100."));
        // The tick box toggles as ever: a click on a ticked box clears it.
        QTest::mouseClick(games.viewport(), Qt::LeftButton, {}, OnTickBox(games, MavoLayout));
        QVERIFY(!Ticked(form, MavoLayout));
        QCOMPARE(pays->text(), QString());
        QTest::mouseClick(games.viewport(), Qt::LeftButton, {}, OnTickBox(games, Club10));
        QVERIFY(Ticked(form, Club10));
        QCOMPARE(pays->text(), QString("Pays +200 for the ten of clubs."));
        ExpectClosedWith(CloseWay::OkButton, Club10);
    }

    // What each contract pays, in words, from its scoring.
    void thePaysLineWordsEachContractsScoring_data() {
        QTest::addColumn<int>("contract");
        QTest::addColumn<QString>("pays");
        // Mavo, Total and Club 10 are missing from these rows because the test of clicks with the
        // aids checks their wording.
        QTest::newRow("Wist") << int(Wist) << "Pays +50 a trick.";
        QTest::newRow("Levate") << int(Levate) << "Pays -50 a trick.";
        QTest::newRow("Queens") << int(Queens) << "Pays -40 a queen.";
        QTest::newRow("Heart King") << int(HeartKing) << "Pays -200 for the king of hearts.";
        QTest::newRow("Diamonds") << int(DiamondsGame) << "Pays -30 a diamond.";
        // The empty text is also what the line shows while nothing is ticked.
        QTest::newRow("no contract") << int(NoContract) << "";
    }
    void thePaysLineWordsEachContractsScoring() {
        QFETCH(int, contract);
        QFETCH(QString, pays);
        QCOMPARE(ContractPaysText(contract), pays);
    }

    // With the aids the form grows by the pays line, which is tall enough for the longest
    // and lies between the list and OK; a computer's pick is described too.
    void withTheAidsThePaysLineStandsBetweenListAndOk() {
        // Seat 2 is a computer's, so the line has to be filled from its pick without a click.
        TfrmGameChooser& form = Open(2, {}, true);
        auto* pays = Child<QLabel>(form, "lblPays");
        auto* ok = Child<QPushButton>(form, "btnOk");
        QCOMPARE(pays->text(), ContractPaysText(content.ComputerPick));
        QVERIFY(pays->geometry().top() > Games(form).geometry().bottom());
        QVERIFY(ok->geometry().top() > pays->geometry().bottom());
        QVERIFY(form.rect().contains(ok->geometry()));
        QCOMPARE(form.width(), 154);
        // Puts the texts into the label in turn and asks how high each would wrap at the label's
        // width. The label keeps the height it was given when the form was laid out, so that
        // height must suffice for the longest.
        for (int contract = 0; contract < ContractCount; ++contract) {
            pays->setText(ContractPaysText(contract));
            QVERIFY2(pays->heightForWidth(pays->width()) <= pays->height(),
                     qPrintable(ContractPaysText(contract)));
        }
    }

    // Centred on the screen the dialog would cover the hand: with the aids it moves clear
    // of it, below when there is room and above when not; without the aids it stays
    // centred.
    void withTheAidsTheDialogStandsClearOfTheHand_data() {
        QTest::addColumn<bool>("tableAids");
        QTest::addColumn<int>("handTop");
        // The number is the hand's top edge relative to the middle of the screen. At -60 a hand
        // 100 high runs from 60 above the middle to about 40 below it, right where a centred
        // dialog stands.
        QTest::newRow("plain") << false << -60;
        QTest::newRow("aids, room below") << true << -60;
        QTest::newRow("aids, room above only") << true << 60;
    }
    void withTheAidsTheDialogStandsClearOfTheHand() {
        QFETCH(bool, tableAids);
        QFETCH(int, handTop);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // Eight cards across the screen, over its middle; with "room above only" the hand
        // (of a table scaled large) reaches so low that the dialog does not fit below it.
        QRect hand(0, 0, 592, 100);
        hand.moveCenter(screen.center());
        // Moves the hand without changing its height; moveCenter before it has settled the
        // horizontal place.
        hand.moveTop(screen.center().y() + handTop);
        // Stretches the hand down to 100 pixels above the screen's end. The dialog is more than
        // 200 high, so it cannot fit below and must go above.
        if (handTop > 0)
            hand.setBottom(screen.bottom() - 100);
        TfrmGameChooser& form = Open(HumanSeat, {}, tableAids, hand);
        // The frame's size and place are reliable only once the window is on the screen, and the
        // checks below include the frame.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QRect placed = form.frameGeometry();
        if (!tableAids) {
            // The hand was handed over here too, so the overlap shows that it is ignored while the
            // aids are off.
            QVERIFY(placed.intersects(hand));
            return;
        }
        QVERIFY2(!placed.intersects(hand), qPrintable(QString("%1,%2 %3x%4")
                                                          .arg(placed.x())
                                                          .arg(placed.y())
                                                          .arg(placed.width())
                                                          .arg(placed.height())));
        QVERIFY(screen.contains(placed));
    }

    void theLastChoiceLeavesOnlyOneContractOpen() {
        std::array<bool, ContractCount> row;
        row.fill(true);
        row[HeartKing] = false;
        TfrmGameChooser& form = Open(HumanSeat, row);
        int enabled = 0;
        for (int item = 0; item < ContractCount; ++item)
            enabled += Enabled(form, item) ? 1 : 0;
        QCOMPARE(enabled, 1);
        QVERIFY(Enabled(form, HeartKing));

        // A locked contract cannot be toggled by the player.
        Toggle(form, Wist);
        // Still ticked after the toggle, and the caption stays empty: the locked contract has
        // neither lost its tick nor become the choice.
        QVERIFY(Ticked(form, Wist));
        QCOMPARE(GameCaption(form), QString());
        Toggle(form, HeartKing);
        QCOMPARE(GameCaption(form), QString("Heart King"));
        ExpectClosedWith(CloseWay::EnterKey, HeartKing);
    }

    void escapeNeverClosesTheDialog() {
        TfrmGameChooser& form = Open(HumanSeat);
        ModalAnswerer boxes(AcceptModal);
        QTest::keyClick(&form, Qt::Key_Escape);
        QTest::keyClick(&Games(form), Qt::Key_Escape);
        // Repeats the key with a contract ticked, when a close request would be accepted, to show
        // that Escape is no such request in that case either.
        Toggle(form, DiamondsGame);
        QTest::keyClick(&form, Qt::Key_Escape);
        // Leaves time for a close or a message box that might come late, so that the checks do not
        // pass too early.
        QTest::qWait(20);
        FlushDeletions();
        QVERIFY(dialog);
        QVERIFY(form.isVisible());
        QVERIFY(boxes.Boxes.empty());
        QCOMPARE(closedWith, static_cast<int>(NoContract));
    }

    void computerModeShowsItsPickAndClosesAtOnceEveryWay() {
        // Several seeds and rows: the pick is always a contract the seat had not chosen.
        for (std::uint32_t seed = 1; seed <= 12; ++seed) {
            for (const auto& [title, way] : AllCloseWays) {
                // The same seed for the four ways, so that they start from the same random state.
                // The dialog of the round before has closed by now, so its table can go.
                fixture = std::make_unique<TestTable>(seed);
                // Runs through seats 1 to 3, the computers' seats: seed 1 gives seat 2, seed 2
                // seat 3 and seed 3 seat 1.
                const int chooser = 1 + static_cast<int>(seed % 3);
                std::array<bool, ContractCount> row{};
                // Builds a row of earlier choices from the seed's low four bits, used twice over.
                // Seed 11 is 1011 in binary and would lock 0, 1, 3, 4, 5 and 7, but item 11 % 8 =
                // 3 is kept open, leaving 2, 3 and 6. Keeping that item open ensures there is
                // something left to pick.
                for (int item = 0; item < ContractCount; ++item)
                    row[item] =
                        ((seed >> (item % 4)) & 1U) != 0 && item != static_cast<int>(seed % 8);
                TfrmGameChooser& form = Open(chooser, row);

                QCOMPARE(Child<QLabel>(form, "lblPlayer")->text(),
                         QString::fromStdString(ComputerNames[chooser]));
                QVERIFY(!Games(form).isEnabled());
                int pick = -1;
                for (int item = 0; item < ContractCount; ++item) {
                    if (Ticked(form, item) && Enabled(form, item)) {
                        // Fails on a second item that is both ticked and enabled, since pick is
                        // then no longer -1.
                        QCOMPARE(pick, -1);
                        pick = item;
                    }
                }
                QVERIFY2(pick >= 0, title);
                QCOMPARE(pick, content.ComputerPick);
                QVERIFY(!row[pick]);
                QCOMPARE(GameCaption(form), ContractNames[pick]);
                QCOMPARE(Table().PlayedGames[chooser], row);
                // No tick was set by the test: the computer's pick counts as the choice, so even
                // the close box is accepted at once.
                ExpectClosedWith(way, pick);
            }
        }
    }

    void runContractChooserReturnsOnceAContractIsChosen() {
        // Has to be arranged first, because RunContractChooser does not return until its dialog
        // has closed. That dialog is not made by Open, so the dialog and closedWith members play
        // no part here.
        WhenModalShows<TfrmGameChooser>([](TfrmGameChooser& shown) {
            QVERIFY(shown.isModal());
            Toggle(shown, Levate);
            QTest::mouseClick(Child<QPushButton>(shown, "btnOk"), Qt::LeftButton);
        });
        QCOMPARE(RunContractChooser(ContentFor(HumanSeat), nullptr), static_cast<int>(Levate));

        // Kept in a variable so that the result can be compared with the very pick the dialog was
        // given.
        const ChooserContent computer = ContentFor(2);
        WhenModalShows<TfrmGameChooser>(
            [](TfrmGameChooser& shown) { QTest::keyClick(&shown, Qt::Key_Return); });
        QCOMPARE(RunContractChooser(computer, nullptr), computer.ComputerPick);
        // The row was empty when the content was made and still is: the contract is only returned,
        // and recording it is left to the caller.
        QCOMPARE(ChosenCount(Table().PlayedGames[2]), 0);
    }

    void checkMarkGlyphHasANormalAndAGreyImage() {
        const QImage normal = CheckMarkImage(true);
        const QImage disabled = CheckMarkImage(false);
        QCOMPARE(normal.size(), QSize(18, 18));
        QCOMPARE(disabled.size(), QSize(18, 18));
        QCOMPARE(normal.pixelColor(0, 0).alpha(), 0);
        int green = 0;
        int coloured = 0;
        for (int y = 0; y < 18; ++y) {
            for (int x = 0; x < 18; ++x) {
                const QColor a = normal.pixelColor(x, y);
                // Counts a pixel if it is fully opaque and clearly green. Pure (0, 128, 0) passes,
                // as 128 > 60; a dull (40, 128, 40) does not, as its limit is 2 * 80 + 60 = 220.
                // Half-transparent edge pixels are left out.
                green += (a.alpha() == 255 && a.green() > 2 * (a.red() + a.blue()) + 60) ? 1 : 0;
                const QColor b = disabled.pixelColor(x, y);
                // In a grey the channels are equal, so a visible pixel whose green differs from
                // its red has kept some colour.
                coloured += (b.alpha() > 0 && b.green() != b.red()) ? 1 : 0;
            }
        }
        // Of the 18 * 18 = 324 pixels, 20 are enough to show that a mark is drawn, without fixing
        // its exact shape.
        QVERIFY2(green >= 20, "a solid green mark");
        QCOMPARE(coloured, 0);
        // The images are compared as QImage, which compares by content; the icon must give a
        // different picture for a disabled button.
        const QIcon icon = CheckMarkIcon();
        QVERIFY(icon.pixmap(18, QIcon::Normal).toImage() !=
                icon.pixmap(18, QIcon::Disabled).toImage());
    }
};

// Supplies main with the application object that the widgets need. The class is declared in a
// source file, so its moc output has to be included after it.
QTEST_MAIN(TfrmGameChooserTest)
#include "tfrm_game_chooser_test.moc"
