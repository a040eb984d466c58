// The pause after a completed trick, as the player sees it with the default options: the
// trick stays on show for the Trick Pause while the window repaints and keeps answering,
// presses and menu commands do nothing, and a close asked for meanwhile is asked once the
// move is over.
#include "support/modal_answerer.h"
#include "support/picture_checks.h"
#include "ui/table_view.h"
#include "ui/tfrm_mavo.h"
#include "ui/window_fixture.h"

#include <QAccessible>
#include <QTest>

namespace {

// The real window, pause and all.
struct PausingWindow {
    FreshSettings settings;
    QTemporaryDir directory;
    mavo::SeededRandom random{7};
    TfrmMavo window{random, (directory.path() + QStringLiteral("/mavo")).toStdString()};
};

QPoint SlotPoint(const TfrmMavo& window, int slot) {
    const mavo::layout::Point centre = mavo::layout::HandSlotCentre(slot);
    return WidgetPointOf(window, QPointF(centre.x, centre.y));
}

// Counts the paints of a widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int Paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++Paints;
        return false;
    }
};

} // namespace

class TrickPauseTest : public QObject {
    Q_OBJECT
private slots:
    void theTrickShowsWhileTheWindowLivesAndInputDoesNothing() {
        PausingWindow table;
        TfrmMavo& window = table.window;
        window.CardTable().TrickPauseMs = 750;
        QVERIFY(ShowAndSettle(window));
        SetUpWistTrick(window);
        QVERIFY(QTest::qWaitFor([&] { return !window.NeedsPaint; }));

        // The nine of hearts (slot 1) completes the trick; the press returns at once, with
        // the trick on the table and the table taking no presses.
        QTest::mouseClick(window.Table(), Qt::LeftButton, {}, SlotPoint(window, 1));
        const mavo::MavoTable& cards = window.CardTable();
        QCOMPARE(cards.Trick, (std::array<int, 4>{4, 16, 24, 2}));
        QVERIFY(!cards.AcceptClicks);
        QCOMPARE(window.Snapshot().HandCaption, QStringLiteral("Hand: Jack"));

        // The window repaints and answers during the pause.
        PaintCounter paints(window.Table());
        window.Table()->update();
        QTest::qWait(100);
        QVERIFY(paints.Paints > 0);
        QVERIFY(
            ShowsPicture(window.Surface(), QPoint(168 + 74 * 3, 163), window.ImageList.OfCard(2)));
        QVERIFY(!QAccessible::queryAccessibleInterface(window.Table())
                     ->text(QAccessible::Name)
                     .isEmpty());

        // A press on another heart and the New command's key do nothing.
        QTest::mouseClick(window.Table(), Qt::LeftButton, {}, SlotPoint(window, 3));
        QTest::keyClick(window.Table(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(cards.Seats[0].Cards[3], 0);
        QCOMPARE(cards.PlayedGames[0][mavo::Wist], true);
        QCOMPARE(cards.Trick[3], 2);

        // Then the trick goes to Jack, who leads the next one, and the table takes presses.
        QTRY_VERIFY_WITH_TIMEOUT(cards.AcceptClicks, 10000);
        QCOMPARE(cards.Seats[1].Score, 50);
        QCOMPARE(cards.Leader, 1);
        QCOMPARE(mavo::MavoTable::CardCount(cards.Seats[0]), 7);
        QVERIFY(cards.Trick[0] != mavo::NoCard);
        QCOMPARE(cards.Trick[3], mavo::NoCard);
    }

    void aCloseDuringThePauseIsAskedOnceTheMoveIsOver() {
        PausingWindow table;
        TfrmMavo& window = table.window;
        window.CardTable().TrickPauseMs = 750;
        QVERIFY(ShowAndSettle(window));
        SetUpWistTrick(window);
        int questions = 0;
        bool askedDuringTheMove = false;
        ModalAnswerer answerer([&](QWidget* modal) {
            if (modal->windowTitle() == QLatin1String("Confirm")) {
                ++questions;
                askedDuringTheMove = askedDuringTheMove || !window.CardTable().AcceptClicks;
                QTest::keyClick(modal, Qt::Key_Escape); // No: the match goes on
                return;
            }
            AcceptModal(modal);
        });
        QTest::mouseClick(window.Table(), Qt::LeftButton, {}, SlotPoint(window, 1));
        QVERIFY(!window.CardTable().AcceptClicks);
        window.close();
        QVERIFY(window.isVisible());
        QCOMPARE(questions, 0);
        QTRY_COMPARE_WITH_TIMEOUT(questions, 1, 10000);
        QVERIFY(!askedDuringTheMove);
        QVERIFY(window.isVisible());
    }
};

QTEST_MAIN(TrickPauseTest)
#include "trick_pause_test.moc"
