/*
 * Checks the top list dialog in two roles: opened alone on a records file, and shown modally by
 * RecordMatchResultWithTopList when a match ends. Each test gets its own temporary directory,
 * writes Mavo.ini there if it needs one, opens the dialog on that directory and reads the list
 * back from the widgets. A modal dialog blocks its caller, so the match end tests install a
 * callback or a timer beforehand that inspects the dialog and closes it from inside.
 */
#include "dialog_test_support.h"
#include "dialogs/tfrm_records.h"
#include "records/file_bytes.h"
#include "records/records_file.h"
#include "records/temporary_directory.h"

#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <memory>

using namespace mavo;
using namespace mavo::testing;

namespace {

// Joins the records back to back in the given order, with no header and no sorting, so the order
// in a test is the order on disk. No records give an empty file.
Bytes FileOf(const std::vector<std::pair<std::string, std::int32_t>>& records) {
    Bytes bytes;
    for (const auto& [name, score] : records) {
        const ScoreEntryBytes one = ToFileBytes(MakeScoreEntry(name, score));
        bytes.insert(bytes.end(), one.begin(), one.end());
    }
    return bytes;
}

// Flattens each row to "name|score", such as "Jack|0", so that one comparison covers the row
// count, the order and both columns.
QStringList Rows(const QTreeWidget& list) {
    QStringList rows;
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = list.topLevelItem(row);
        rows << item->text(0) + "|" + item->text(1);
    }
    return rows;
}

} // namespace

// Qt Test runs init and cleanup around each data row as well as each plain test. A slot ending in
// _data fills the table for the slot of the same name without that ending.
class TfrmRecordsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TemporaryDirectory> dir;
    // Turns null by itself when the dialog is destroyed, which is how the tests see that closing
    // also deleted it.
    QPointer<TfrmRecords> dialog;

    std::filesystem::path File() const { return dir->Path() / "Mavo.ini"; }

    // The dialog lives on the heap because it deletes itself on close. A test writes the file it
    // wants shown before this call, and the returned reference dangles once a close has been
    // processed.
    TfrmRecords& Open() {
        dialog = new TfrmRecords(dir->Dir(), nullptr);
        dialog->show();
        return *dialog;
    }

    static QTreeWidget& List(const TfrmRecords& form) { return *Child<QTreeWidget>(form, "lvTop"); }

private slots:
    void init() { dir = std::make_unique<TemporaryDirectory>("mavo-test-"); }

    void cleanup() {
        // Removes a dialog that a test left open. After a close the pointer is null and the delete
        // does nothing. The dialog goes before the directory it was given.
        delete dialog;
        dir.reset();
    }

    void showsTheFileRowsInFileOrder_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("rows");
        const auto bytes = [](const Bytes& b) {
            return QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<int>(b.size()));
        };
        // Byte 0 holds the name's length, here 2, and the name starts at byte 1. 0xC4 followed by
        // 'x' is not valid UTF-8, so the row shows U+FFFD in its place and keeps the x and the
        // score 7.
        Bytes foreign = FileOf({{"", 7}});
        foreign[0] = 2;
        foreign[1] = 0xC4; // Latin-1 "Äx"
        foreign[2] = 'x';
        QTest::newRow("as first created") << bytes(FileOf({{"Jack", 0}})) << QStringList{"Jack|0"};
        QTest::newRow("unsorted, negative")
            << bytes(FileOf({{"Low", -120}, {"High", 300}, {"Zoë", 5}}))
            << QStringList{"Low|-120", "High|300", "Zoë|5"};
        QTest::newRow("foreign bytes") << bytes(foreign) << QStringList{"\uFFFDx|7"};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        // A longer file (never written by the game) shows its first ten records only.
        std::vector<std::pair<std::string, std::int32_t>> twelve;
        QStringList firstTen;
        // The scores fall from 100 to 89. R0|100 to R9|91 are expected, R10 and R11 are not.
        for (int k = 0; k < 12; ++k) {
            twelve.push_back({"R" + std::to_string(k), 100 - k});
            if (k < 10)
                firstTen << QStringLiteral("R%1|%2").arg(k).arg(100 - k);
        }
        QTest::newRow("twelve records") << bytes(FileOf(twelve)) << firstTen;
    }

    void showsTheFileRowsInFileOrder() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, rows);
        WriteBytes(File(), Bytes(file.begin(), file.end()));
        TfrmRecords& form = Open();
        // Settles the row count first, so topLevelItem(row) in the loop below is not null.
        QCOMPARE(Rows(List(form)), rows);
        for (int row = 0; row < rows.size(); ++row) {
            // The alignment also carries vertical flags, so the mask keeps only the horizontal
            // part.
            QCOMPARE(List(form).topLevelItem(row)->textAlignment(1) & Qt::AlignHorizontal_Mask,
                     static_cast<int>(Qt::AlignRight));
        }
    }

    void missingFileGivesAnEmptyListUnderItsHeaders() {
        TfrmRecords& form = Open();
        QTreeWidget& list = List(form);
        QCOMPARE(list.topLevelItemCount(), 0);
        QCOMPARE(list.headerItem()->text(0), QString("Name"));
        QCOMPARE(list.headerItem()->text(1), QString("Result"));
        QVERIFY(!list.header()->isHidden());
        // Opening the dialog must not create the missing file.
        QVERIFY(!std::filesystem::exists(File()));
    }

    void laysOutTheFormAsDesigned() {
        TfrmRecords& form = Open();
        QCOMPARE(form.windowTitle(), QString("Top"));
        QCOMPARE(form.size(), QSize(298, 216));
        // Equal limits fix the size: the user cannot resize the dialog.
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QVERIFY(form.testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(form.findChildren<QPushButton*>().isEmpty());

        QTreeWidget& list = List(form);
        QCOMPARE(list.geometry(), QRect(8, 12, 281, 197));
        QCOMPARE(list.columnCount(), 2);
        // 200 + 77 = 277, which leaves 4 of the list's 281 pixels.
        QCOMPARE(list.columnWidth(0), 200);
        QCOMPARE(list.columnWidth(1), 77);
        QCOMPARE(list.headerItem()->textAlignment(1) & Qt::AlignHorizontal_Mask,
                 static_cast<int>(Qt::AlignRight));
        QCOMPARE(list.palette().color(QPalette::Base), QColor(128, 128, 128));
        QCOMPARE(list.palette().color(QPalette::Text), QColor(0, 255, 255));
        QCOMPARE(list.font().pixelSize(), 11);
        QVERIFY(list.font().bold());
        QCOMPARE(list.editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(list.selectionBehavior(), QAbstractItemView::SelectRows);
        QVERIFY(!list.rootIsDecorated());
    }

    // A QDialog normally closes on Escape, and this one must not. Escape goes to the list as well,
    // because a key that a focused child ignores travels up to its parent.
    void onlyTheCloseBoxClosesIt() {
        TfrmRecords& form = Open();
        QTest::keyClick(&form, Qt::Key_Escape);
        QTest::keyClick(&List(form), Qt::Key_Escape);
        QTest::keyClick(&form, Qt::Key_Return);
        // Deletion on close is deferred, so it has to be carried out before the check, or a
        // wrongly closed dialog would still look alive. The pointer is tested before form, which
        // would dangle in that case.
        FlushDeletions();
        QVERIFY(dialog);
        QVERIFY(form.isVisible());
        PressCloseBox(form);
        FlushDeletions();
        QVERIFY(dialog.isNull());
    }

    // Without a mouse: the list has the focus and names itself, and the close box's key
    // (Ctrl+W) closes the dialog.
    void theKeyboardReachesTheListAndClosesTheDialog() {
        TfrmRecords& form = Open();
        QCOMPARE(form.focusWidget(), static_cast<QWidget*>(&List(form)));
        QCOMPARE(List(form).accessibleName(), QStringLiteral("Top ten"));
        // The key is sent to the focused list, so the shortcut has to work from there and not just
        // on the dialog itself.
        QTest::keyClick(form.focusWidget(), Qt::Key_W, Qt::ControlModifier);
        FlushDeletions();
        QVERIFY(dialog.isNull());
    }

    // The match end shows the list modally, reading the file it has just written.
    void matchEndShowsTheNewTopList() {
        EnsureRecordsFile(dir->Dir());
        TestTable fixture;
        fixture.table.Seats[HumanSeat].Name = "Ann";
        fixture.table.Seats[HumanSeat].Score = 25;
        QStringList shownRows;
        // Set up before the call that shows the dialog, because that call does not return until
        // the dialog closes. The rows are copied out while the list still exists.
        WhenModalShows<TfrmRecords>([&shownRows](TfrmRecords& shown) {
            shownRows = Rows(List(shown));
            PressCloseBox(shown);
        });
        QVERIFY(RecordMatchResultWithTopList(fixture.table, dir->Dir(), nullptr).shown);
        // The new 25 stands above the 0 that EnsureRecordsFile put into the fresh file.
        QCOMPARE(shownRows, (QStringList{"Ann|25", "Jack|0"}));
    }

    // At the match end with the aids the list marks the new record (bold and selected) and
    // its "New Match" button, the default, answers whether the player asked for the next
    // match: Return and the button do, the close box does not. A total that misses the list
    // marks nothing. Without the aids the list stays as it always was.
    void matchEndWithTheAidsMarksTheNewRecord_data() {
        QTest::addColumn<bool>("tableAids");
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("marked");
        QTest::addColumn<bool>("newMatch");
        QTest::newRow("plain") << false << 35 << "close box" << -1 << false;
        // The list starts as 50, 40 and then 30 down to 23, so 35 lands in row 2, and the 900
        // below in row 0.
        QTest::newRow("aids, Return") << true << 35 << "Return" << 2 << true;
        QTest::newRow("aids, button") << true << 900 << "button" << 0 << true;
        QTest::newRow("aids, close box") << true << 35 << "close box" << 2 << false;
        // Equal to a record already there: the new one is marked, not its twin.
        QTest::newRow("aids, a tie") << true << 40 << "Return" << 2 << true;
        // -500 is under the lowest score, 23, of a full list. Nothing is marked, yet Return still
        // asks for the next match.
        QTest::newRow("aids, off the list") << true << -500 << "Return" << -1 << true;
    }
    void matchEndWithTheAidsMarksTheNewRecord() {
        QFETCH(bool, tableAids);
        QFETCH(int, score);
        QFETCH(QString, answer);
        QFETCH(int, marked);
        QFETCH(bool, newMatch);
        std::vector<std::pair<std::string, std::int32_t>> records{{"Bea", 50}, {"Ann", 40}};
        // Eight more make ten records, so the list is full and a new one pushes out the last.
        for (int more = 0; more < 8; ++more)
            records.emplace_back("Jack", 30 - more);
        WriteBytes(File(), FileOf(records));
        TestTable fixture;
        fixture.table.Seats[HumanSeat].Name = "Ann";
        fixture.table.Seats[HumanSeat].Score = score;
        // -2 would show that the callback never ran, since -1 already stands for no selection.
        int selected = -2;
        QList<int> boldRows;
        bool hasButton = false;
        WhenModalShows<TfrmRecords>([&](TfrmRecords& shown) {
            QTreeWidget& list = List(shown);
            const QList<QTreeWidgetItem*> selection = list.selectedItems();
            selected = selection.isEmpty() ? -1 : list.indexOfTopLevelItem(selection.first());
            for (int row = 0; row < list.topLevelItemCount(); ++row) {
                if (list.topLevelItem(row)->font(0).bold())
                    boldRows << row;
            }
            // Null is an expected answer here: without the aids there is no button.
            auto* button = shown.findChild<QPushButton*>("btnNewMatch");
            hasButton = button != nullptr;
            if (answer == "Return")
                QTest::keyClick(&List(shown), Qt::Key_Return);
            else if (answer == "button")
                QTest::mouseClick(button, Qt::LeftButton);
            else
                PressCloseBox(shown);
        });
        // Starts as the opposite of the expected answer, so the test passes only if the call
        // really writes it, in the row without the aids too.
        bool asked = !newMatch;
        QVERIFY(RecordMatchResultWithTopList(fixture.table, dir->Dir(), nullptr, tableAids, &asked)
                    .shown);
        QCOMPARE(asked, newMatch);
        QCOMPARE(hasButton, tableAids);
        QCOMPARE(selected, marked);
        // Collecting the bold rows in a list also catches a second row marked by mistake.
        QCOMPARE(boldRows, marked < 0 ? QList<int>{} : QList<int>{marked});
    }

    // The button's place: below the list, inside the dialog, the list as it always was.
    void theNewMatchButtonStandsBelowTheList() {
        EnsureRecordsFile(dir->Dir());
        dialog = new TfrmRecords(dir->Dir(), TopListAtMatchEnd{0}, nullptr);
        dialog->show();
        auto* button = Child<QPushButton>(*dialog, "btnNewMatch");
        QCOMPARE(button->text(), QStringLiteral("New Match"));
        QVERIFY(button->isDefault());
        QCOMPARE(List(*dialog).geometry(), QRect(8, 12, 281, 197));
        // The list's last pixel row is 12 + 197 - 1 = 208, so the button has to start at 209 or
        // lower.
        QVERIFY(button->geometry().top() > List(*dialog).geometry().bottom());
        QVERIFY(dialog->rect().contains(button->geometry()));
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    }

    void matchEndWithoutAFileShowsNothing() {
        TestTable fixture;
        bool shown = false;
        QTimer watch;
        // No dialog is expected. Should one appear, the timer fires inside its modal loop, notes
        // it and closes it, so the test fails instead of hanging.
        QObject::connect(&watch, &QTimer::timeout, [&shown] {
            if (auto* open = qobject_cast<TfrmRecords*>(QApplication::activeModalWidget())) {
                shown = true;
                PressCloseBox(*open);
            }
        });
        watch.start(5);
        QVERIFY(!RecordMatchResultWithTopList(fixture.table, dir->Dir(), nullptr).shown);
        // Gives the 5 ms timer time to notice a dialog that was opened without blocking the call.
        QTest::qWait(20);
        QVERIFY(!shown);
        QVERIFY(!std::filesystem::exists(File()));
    }
};

QTEST_MAIN(TfrmRecordsTest)
#include "tfrm_records_test.moc"
