/*
 * Checks the score dialog: the order of the standings, how long names are cut, the layout and the
 * ways of closing. Open writes names and scores into the test's own table and then builds the
 * dialog from it, so the table has to be filled first and must outlive the dialog. The labels are
 * looked up by object name, by place in the standings and not by seat. As the dialog frees itself
 * on closing, a guarded pointer shows whether it has closed.
 */
#include "dialog_test_support.h"
#include "dialogs/tfrm_points.h"

#include <QGroupBox>
#include <QPointer>
#include <QTest>

#include <memory>

using namespace mavo;
using namespace mavo::testing;

namespace {

// One seat's input for a test. The score is a 32-bit value, so the rows can go down to the lowest
// number the type holds.
struct Seat {
    std::string name;
    std::int32_t score;
};

using FourSeats = std::array<Seat, 4>;

// Indexed by place, top first: entry 0 is the leader's label, whichever seat leads. The array of
// score labels runs in parallel, so one index gives a name and its score.
const std::array<const char*, 4> NameLabels{"lblFirst", "lblSecond", "lblThird", "lblFourth"};
const std::array<const char*, 4> PointLabels{"lblPFirst", "lblPSecond", "lblPThird", "lblPFourth"};

} // namespace

// Lets QTest carry the type through addColumn and QFETCH. The macro specialises a Qt template and
// so has to stand outside any namespace.
Q_DECLARE_METATYPE(FourSeats)

class TfrmPointsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestTable> fixture;
    // Becomes null when the dialog is deleted, which is what the closing test looks at.
    QPointer<TfrmPoints> dialog;

    // The index of an entry is its seat, and the seat decides the order in which equal scores
    // start out.
    TfrmPoints& Open(const FourSeats& seats) {
        for (int seat = 0; seat < SeatCount; ++seat) {
            fixture->table.Seats[seat].Name = seats[seat].name;
            fixture->table.Seats[seat].Score = seats[seat].score;
        }
        dialog = new TfrmPoints(fixture->table, nullptr);
        dialog->show();
        return *dialog;
    }

    // All scores are equal, so the standings come out in seat order; for tests in which the order
    // does not matter.
    TfrmPoints& OpenStart() { return Open({{{"You", 0}, {"Jack", 0}, {"Sandra", 0}, {"Ben", 0}}}); }

private slots:
    void init() { fixture = std::make_unique<TestTable>(); }

    // The dialog was built on the table, so it goes first. If it has closed itself, the pointer is
    // null and the delete does nothing.
    void cleanup() {
        delete dialog;
        fixture.reset();
    }

    void showsTheStandingsInExchangeSortOrder_data() {
        QTest::addColumn<FourSeats>("seats");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("points");
        QTest::newRow("match start: seat order")
            << FourSeats{{{"You", 0}, {"Jack", 0}, {"Sandra", 0}, {"Ben", 0}}}
            << QStringList{"You", "Jack", "Sandra", "Ben"} << QStringList{"0", "0", "0", "0"};
        // Tells an exchange sort from a stable one. Sandra's 2 beats You's 1 in first place, and
        // the two swap, which puts You in third place behind Jack; Jack and You are equal and stay
        // so. A stable sort would have given Sandra, You, Jack, Ben.
        QTest::newRow("ties reordered by a higher score passing")
            << FourSeats{{{"You", 1}, {"Jack", 1}, {"Sandra", 2}, {"Ben", 0}}}
            << QStringList{"Sandra", "Jack", "You", "Ben"} << QStringList{"2", "1", "1", "0"};
        QTest::newRow("negative scores below zero")
            << FourSeats{{{"You", -30}, {"Jack", 12}, {"Sandra", -5}, {"Ben", 0}}}
            << QStringList{"Jack", "Ben", "Sandra", "You"} << QStringList{"12", "0", "-5", "-30"};
        // The name has 16 characters and loses its last. The lowest score is written as a
        // subtraction because 2147483648 does not fit an int, so its negative cannot be written
        // directly.
        QTest::newRow("long name cut to 15, elided before the score")
            << FourSeats{{{"Maximilian Meier", 1234567},
                          {"Jack", 0},
                          {"Sandra", 0},
                          {"Ben", -2147483647 - 1}}}
            << QStringList{"Maximilian Meie", "Jack", "Sandra", "Ben"}
            << QStringList{"1234567", "0", "0", "-2147483648"};
    }

    void showsTheStandingsInExchangeSortOrder() {
        QFETCH(FourSeats, seats);
        QFETCH(QStringList, names);
        QFETCH(QStringList, points);
        TfrmPoints& form = Open(seats);
        for (int row = 0; row < SeatCount; ++row) {
            auto* name = Child<QLabel>(form, NameLabels[row]);
            // A name that would run into the score's column is cut short with an ellipsis
            // and shown whole in its tooltip; any other is shown as it is.
            const QString& full = names[row];
            // Whether a name fits depends on the font, so the test does not fix which ones are
            // cut; it checks that a cut was made properly.
            if (name->text() != full) {
                QVERIFY2(name->text().endsWith(QChar(0x2026)), qPrintable(name->text()));
                // chopped(1) drops the ellipsis; what is left must be the beginning of the name.
                QVERIFY(full.startsWith(name->text().chopped(1)));
                QCOMPARE(name->toolTip(), full);
            }
            // The label is exactly as wide as its text, so its right edge in the next check is
            // where the text really ends.
            QCOMPARE(name->width(), QFontMetrics(name->font()).horizontalAdvance(name->text()));
            // Keeps a small gap before the score. With the name at x = 16 and the score at 91, the
            // right edge must be below 89, so a name can be at most 73 pixels wide.
            QVERIFY2(name->geometry().right() < Child<QLabel>(form, PointLabels[row])->x() - 2,
                     qPrintable(full));
            QCOMPARE(Child<QLabel>(form, PointLabels[row])->text(), points[row]);
            // A screen reader hears whose score a number is.
            QCOMPARE(Child<QLabel>(form, PointLabels[row])->accessibleName(),
                     names[row] + ": " + points[row]);
        }
    }

    // A name too long for its column shows whole in its tooltip exactly as it was typed:
    // what looks like markup is neither laid out nor run (an image tag loads no file).
    // Each is 15 bytes, the longest the standings keep.
    void toolTipsShowNamesAsTyped_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("image") << QStringLiteral("<img src=x.png>");
        QTest::newRow("bold") << QStringLiteral("<b>Bo</b>Bonham");
        QTest::newRow("entity") << QStringLiteral("A &lt; B&amp;Co");
        // Has no special characters and serves as the control: the tooltip must come out the same
        // whether or not a name looks like markup.
        QTest::newRow("plain") << QStringLiteral("Maximilian Meie");
    }
    void toolTipsShowNamesAsTyped() {
        QFETCH(QString, name);
        // The 10 points put the name in first place, so it is found in lblFirst.
        TfrmPoints& form =
            Open({{{name.toStdString(), 10}, {"Jack", 0}, {"Sandra", 0}, {"Ben", 0}}});
        auto* label = Child<QLabel>(form, "lblFirst");
        // The name has to be cut for this test to mean anything, since a name that fits has no
        // tooltip.
        QVERIFY2(label->text() != name, qPrintable(label->text()));
        // Compares the tooltip as it appears to the player, not its raw string, which may hold the
        // name in another form.
        QCOMPARE(ShownToolTip(label->toolTip()), name);
        // The accessible name is compared directly, so it must hold the bare name.
        QCOMPARE(label->accessibleName(), name);
    }

    void ordinaryNamesAreShownWhole() {
        TfrmPoints& form = Open({{{"Bo", 0}, {"Jack", 0}, {"Sandra", 0}, {"Ben", 0}}});
        for (int row = 0; row < SeatCount; ++row)
            QVERIFY(!Child<QLabel>(form, NameLabels[row])->text().contains(QChar(0x2026)));
        QCOMPARE(Child<QLabel>(form, "lblFirst")->text(), QString("Bo"));
        // A tooltip is there only when a name was cut; one that repeats a name shown whole would
        // add nothing.
        QCOMPARE(Child<QLabel>(form, "lblFirst")->toolTip(), QString());
    }

    void laysOutTheFormAsDesigned() {
        TfrmPoints& form = OpenStart();
        QCOMPARE(form.windowTitle(), QString("Score"));
        QCOMPARE(form.size(), QSize(208, 216));
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QVERIFY(form.testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(form.font().pixelSize(), 11);

        auto* box = Child<QGroupBox>(form, "GroupBox1");
        QCOMPARE(box->geometry(), QRect(20, 8, 164, 153));
        QCOMPARE(box->title(), QString("Score"));
        QCOMPARE(box->font().pixelSize(), 13);
        QVERIFY(box->font().bold());
        for (int row = 0; row < SeatCount; ++row) {
            auto* name = Child<QLabel>(form, NameLabels[row]);
            auto* points = Child<QLabel>(form, PointLabels[row]);
            // The labels are children of the group box, so the positions below count from the
            // box's corner and not from the form's.
            QCOMPARE(name->parentWidget(), static_cast<QWidget*>(box));
            // Rows stand 30 pixels apart: the fourth starts at 32 + 90 = 122 and ends at 138,
            // inside the box's height of 153.
            QCOMPARE(name->pos(), QPoint(16, 32 + 30 * row));
            QCOMPARE(name->height(), 16);
            QCOMPARE(name->palette().color(QPalette::WindowText), QColor(0, 0, 255));
            QVERIFY(name->font().bold());
            QCOMPARE(name->font().pixelSize(), 13);
            QCOMPARE(points->parentWidget(), static_cast<QWidget*>(box));
            QCOMPARE(points->geometry(), QRect(91, 32 + 30 * row, 50, 16));
            // Right alignment keeps the units under one another when scores differ in length or
            // carry a minus sign.
            QCOMPARE(points->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
            QCOMPARE(points->palette().color(QPalette::WindowText), QColor(0, 0, 0));
            QVERIFY(!points->autoFillBackground());
            QCOMPARE(points->font().pixelSize(), 13);
        }

        auto* ok = Child<QPushButton>(form, "btnOk");
        QCOMPARE(ok->geometry(), QRect(67, 177, 75, 25));
        QCOMPARE(ok->text(), QString("OK"));
        QVERIFY(ok->isDefault());
        QVERIFY(!ok->icon().isNull());
    }

    void closesByOkEnterAndCloseBoxOnly_data() {
        // The numbers are matched by the chain of branches in the test, so a new row needs its own
        // branch there; a number without one falls through to Ctrl+W.
        QTest::addColumn<int>("way");
        QTest::addColumn<bool>("closes");
        QTest::newRow("OK button") << 0 << true;
        QTest::newRow("Enter") << 1 << true;
        QTest::newRow("close box") << 2 << true;
        QTest::newRow("Escape") << 3 << false;
        QTest::newRow("Ctrl+W, the close box's key") << 4 << true;
    }

    void closesByOkEnterAndCloseBoxOnly() {
        QFETCH(int, way);
        QFETCH(bool, closes);
        TfrmPoints& form = OpenStart();
        if (way == 0)
            QTest::mouseClick(Child<QPushButton>(form, "btnOk"), Qt::LeftButton);
        else if (way == 1)
            QTest::keyClick(&form, Qt::Key_Return);
        else if (way == 2)
            PressCloseBox(form);
        else if (way == 3)
            QTest::keyClick(&form, Qt::Key_Escape);
        else
            QTest::keyClick(form.focusWidget(), Qt::Key_W, Qt::ControlModifier);
        // The deletion on closing is deferred, so without this the pointer would still be set for
        // the ways that do close.
        FlushDeletions();
        QCOMPARE(dialog.isNull(), closes);
    }

    void showScoreDialogRunsModallyAndLeavesTheTableAlone() {
        // Seat 2 is Sandra by default, and with the only score above zero she has to move up from
        // third place to first.
        fixture->table.Seats[2].Score = 40;
        QString shownFirst;
        // Arranged beforehand, because ShowScoreDialog blocks until its dialog closes. The text is
        // copied out while the dialog is open, as its labels are gone afterwards; the captured
        // variable is still in scope at that time.
        WhenModalShows<TfrmPoints>([&shownFirst](TfrmPoints& shown) {
            shownFirst = Child<QLabel>(shown, "lblFirst")->text();
            QTest::keyClick(&shown, Qt::Key_Return);
        });
        ShowScoreDialog(fixture->table, nullptr);
        QCOMPARE(shownFirst, QString("Sandra"));
        // The order is worked out for display only: the seats of the table keep their places,
        // names and scores.
        QCOMPARE(fixture->table.Seats[2].Score, 40);
        QCOMPARE(fixture->table.Seats[0].Name, std::string("You"));
    }
};

QTEST_MAIN(TfrmPointsTest)
#include "tfrm_points_test.moc"
