// The table's input on a table of its own, with no window: keys and the focus frame,
// presses, the aids' refusals and Last Trick, and what each asks of the window.
#include "dialogs/test_table.h"
#include "geometry/table_layout.h"
#include "ui/input_wait.h"
#include "ui/table_aids.h"
#include "ui/table_controller.h"

#include <QTest>
#include <QWidget>

namespace {

namespace layout = mavo::layout;

// The human holds hearts and spades seven to ten, unsorted; Jack the rest of both suits.
const std::array<std::array<int, 8>, 4> TwoSuits{{
    {11, 2, 8, 0, 3, 10, 1, 9},
    {4, 5, 6, 7, 12, 13, 14, 15},
    {16, 17, 18, 19, 20, 21, 22, 23},
    {24, 25, 26, 27, 28, 29, 30, 31},
}};

// A controller on a quiet table, counting what it asks of the window.
struct ControlledTable {
    ControlledTable()
        : controller(test.table, aids, &view,
                     {[this] { ++beeps; }, [this] { ++paints; }, [this] { ++paints; },
                      [this] { ++lastTricksEnded; }}) {}

    // Wist, Jack leading the jack of hearts and the others following: the human must
    // follow hearts.
    void SetUpWist() {
        mavo::MavoTable& table = test.table;
        table.StartMatch();
        table.ChoosePending = false;
        table.CurrentGame = mavo::Wist;
        table.PlayedGames[0][mavo::Wist] = true;
        table.Leader = 1;
        for (int seat = 0; seat < 4; ++seat)
            table.Seats[seat].Cards = TwoSuits[seat];
        for (int seat = 1; seat < 4; ++seat)
            table.ComputerPlay(table.Seats[seat], seat - 1);
        table.AcceptClicks = true;
    }
    int HumanCards() const { return mavo::MavoTable::CardCount(test.table.Seats[0]); }
    void PressPlace(int place) {
        const layout::Point centre = layout::HandSlotCentre(place);
        controller.Press(centre.x, centre.y);
    }

    mavo::testing::TestTable test;
    TableAids aids;
    QWidget view;
    int beeps = 0;
    int paints = 0;
    int lastTricksEnded = 0;
    TableController controller;
};

} // namespace

class TableControllerTest : public QObject {
    Q_OBJECT
private slots:
    void theFirstKeyShowsTheFrameAndTheNextOnesMoveAndPlay() {
        ControlledTable t;
        t.SetUpWist();
        QCOMPARE(t.controller.FramedSlot(), -1);
        t.controller.Key(Qt::Key_Return, false);
        QCOMPARE(t.controller.FramedSlot(), 0);
        QCOMPARE(t.HumanCards(), 8);
        QCOMPARE(t.paints, 1);
        t.controller.Key(Qt::Key_End, false);
        QCOMPARE(t.controller.FramedSlot(), 7);
        // Slot 7 holds the eight of spades, which the rules refuse while hearts are led.
        t.controller.Key(Qt::Key_Return, false);
        QCOMPARE(t.HumanCards(), 8);
        // Slot 6 holds the eight of hearts; a held key plays nothing, a new one plays it.
        t.controller.Key(Qt::Key_Left, false);
        QCOMPARE(t.controller.FramedSlot(), 6);
        t.controller.Key(Qt::Key_Return, true);
        QCOMPARE(t.HumanCards(), 8);
        t.controller.Key(Qt::Key_Return, false);
        QCOMPARE(t.HumanCards(), 7);
        QCOMPARE(t.test.table.Seats[0].Cards[6], mavo::NoCard);
        // A press hides the frame.
        t.PressPlace(0);
        QCOMPARE(t.controller.FramedSlot(), -1);
    }

    void withTheAidsARefusedCardIsNoticedAndNotPlayed() {
        ControlledTable t;
        t.aids.On = true;
        t.SetUpWist();
        // Shown sorted: hearts seven to ten in places 0..3, spades in 4..7.
        t.PressPlace(5);
        QCOMPARE(t.aids.Notice, QStringLiteral("Follow suit: hearts"));
        QCOMPARE(t.beeps, 1);
        QCOMPARE(t.HumanCards(), 8);
        t.PressPlace(2);
        QCOMPARE(t.HumanCards(), 7);
        QCOMPARE(t.test.table.Seats[0].Cards[1], mavo::NoCard); // the nine of hearts
    }

    // With the aids, while the player is to follow hearts, the frame walks the four hearts
    // (places 0..3 of the sorted hand) only, and Left and Right go round the ends.
    void withTheAidsTheFrameGoesRoundThePlayableCardsOnly() {
        ControlledTable t;
        t.aids.On = true;
        t.SetUpWist();
        t.controller.Key(Qt::Key_Right, false);
        QCOMPARE(t.controller.FramedPlace(), 0);
        for (const int expected : {1, 2, 3, 0}) {
            t.controller.Key(Qt::Key_Right, false);
            QCOMPARE(t.controller.FramedPlace(), expected);
        }
        t.controller.Key(Qt::Key_Left, false);
        QCOMPARE(t.controller.FramedPlace(), 3);
        t.controller.Key(Qt::Key_Home, false);
        QCOMPARE(t.controller.FramedPlace(), 0);
        t.controller.Key(Qt::Key_End, false);
        QCOMPARE(t.controller.FramedPlace(), 3);
        QCOMPARE(mavo::SuitOf(t.test.table.Seats[0].Cards[t.controller.FramedSlot()]),
                 int(mavo::Hearts));
        // Without the aids the frame stops at the ends of the whole hand, as it always has.
        t.controller.SetAidsOn(false);
        t.controller.Key(Qt::Key_End, false);
        QCOMPARE(t.controller.FramedPlace(), 7);
        t.controller.Key(Qt::Key_Right, false);
        QCOMPARE(t.controller.FramedPlace(), 7);
    }

    void turningTheAidsOnKeepsTheFrameOnItsCard() {
        ControlledTable t;
        t.SetUpWist();
        // The first key shows the frame on slot 0, the second moves it to slot 1.
        t.controller.Key(Qt::Key_Right, false);
        t.controller.Key(Qt::Key_Right, false);
        QCOMPARE(t.controller.FramedSlot(), 1);
        t.controller.SetAidsOn(true);
        QCOMPARE(t.controller.FramedSlot(), 1);
        QCOMPARE(t.controller.FramedPlace(), t.controller.ShownHand().PlaceOf(1));
        t.controller.SetAidsOn(false);
        QCOMPARE(t.controller.FramedPlace(), 1);
    }

    void lastTrickStaysUntilAKey() {
        ControlledTable t;
        t.aids.On = true;
        t.SetUpWist();
        // No trick finished yet: nothing to show.
        t.controller.ShowLastTrick();
        QCOMPARE(t.beeps, 1);
        QVERIFY(!t.aids.LastOnShow);
        t.aids.Last = TableAids::FinishedTrick{{4, 0, 16, 24}, {1, 0, 2, 3}, 1};
        t.controller.ShowLastTrick();
        QVERIFY(t.aids.LastOnShow);
        QVERIFY(t.controller.Wait().Running());
        QTest::keyClick(&t.view, Qt::Key_Space);
        QTRY_VERIFY(!t.controller.Wait().Running());
        QVERIFY(!t.aids.LastOnShow);
        QCOMPARE(t.lastTricksEnded, 1);
        // The key only ended the wait: it played nothing.
        QCOMPARE(t.HumanCards(), 8);
    }
};

QTEST_MAIN(TableControllerTest)
#include "table_controller_test.moc"
