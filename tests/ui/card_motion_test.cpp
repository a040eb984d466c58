// Options > Animate Cards: the movements worked out from the events, and the window that
// shows them. Off (the default) nothing moves and nothing about the table changes; on, the
// runner waits for the cards to come to rest, a key finishes a movement at once, and no
// timer runs once the table is still.
#include "dialogs/tfrm_points.h"
#include "engine/trick_pauses.h"
#include "support/modal_answerer.h"
#include "support/picture_checks.h"
#include "ui/card_movement.h"
#include "ui/input_wait.h"
#include "ui/table_view.h"
#include "ui/tfrm_mavo.h"
#include "ui/window_fixture.h"

#include <QAction>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <string>
#include <vector>

namespace {

namespace layout = mavo::layout;

// The window of WindowUnderTest that writes down every event it shows.
class LoggingWindow : public QuickWindow {
public:
    using QuickWindow::QuickWindow;
    std::vector<std::string> Events;
    void EventShown(const mavo::MatchEvent& event) override {
        Events.push_back(std::to_string(static_cast<int>(event.kind)) + ":" +
                         std::to_string(event.seat) + ":" + std::to_string(event.card));
        QuickWindow::EventShown(event);
    }
};

struct LoggedTable {
    FreshSettings settings;
    QTemporaryDir directory;
    mavo::SeededRandom random{11};
    LoggingWindow window{random, (directory.path() + QStringLiteral("/mavo")).toStdString()};
};

// Plays the first contract to its standings and on to the player's next turn: a legal
// card of the hand whenever the table takes presses, and a key whenever cards are moving. Counts
// the movements started and whether a frame timer ever ran while the table took presses. False when
// it got stuck.
struct FirstContract {
    int movements = 0;
    int keys = 0;
    bool framesWhileStill = false;
};
bool PlayFirstContract(TfrmMavo& window, const ModalAnswerer& answerer, FirstContract& played) {
    QObject::connect(&window.Animator(), &CardAnimator::Started, [&] { ++played.movements; });
    window.findChild<QAction*>("miNew")->trigger();
    for (int step = 0; step < 400; ++step) {
        if (answerer.Titles.count(mavo::TfrmPoints::tr("Score")) > 0 &&
            window.CardTable().AcceptClicks && !window.Animator().Moving())
            return true;
        if (window.Animator().Moving()) {
            ++played.keys;
            QTest::keyClick(window.Table(), Qt::Key_Space);
        } else if (window.CardTable().AcceptClicks) {
            played.framesWhileStill =
                played.framesWhileStill || window.Animator().FrameTimer().isActive();
            int slot = 0;
            while (slot < mavo::HandSize &&
                   !window.IsLegalClick(layout::HandSlotPlace(slot).x, layout::HandOrigin.y))
                ++slot;
            if (slot == mavo::HandSize)
                return false;
            const layout::Point centre = layout::HandSlotCentre(slot);
            QTest::mouseClick(window.Table(), Qt::LeftButton, {},
                              WidgetPointOf(window, QPointF(centre.x, centre.y)));
        }
        QTest::qWait(2);
    }
    return false;
}

} // namespace

class CardMotionTest : public QObject {
    Q_OBJECT
private slots:
    void everyMovementTakesTheTrickPauseShare() {
        const mavo::TableSnapshot table; // no card on it
        mavo::TableSnapshot trick;
        trick.Contract = mavo::Wist;
        trick.Trick = {4, 16, 24, 2};
        for (const int pause : mavo::TrickPauses) {
            const int share = pause * 1000 / mavo::DefaultTrickPauseMs; // per mille
            QCOMPARE(mavo::PlayMovement(trick, {}, 2, 16, pause).DurationMs(),
                     mavo::PlayFlightMs * share / 1000);
            QCOMPARE(mavo::GatherMovement(trick, 1, pause).DurationMs(),
                     mavo::GatherFlightMs * share / 1000);
            QCOMPARE(mavo::DealMovement(pause, true).DurationMs(),
                     (31 * mavo::DealIntervalMs + mavo::DealFlightMs) * share / 1000);
        }
        // The played card goes from its seat to its place, which the table underneath
        // leaves empty meanwhile; the player's card leaves the place it was drawn at.
        const mavo::CardMovement play =
            mavo::PlayMovement(trick, {11, 2, 8, 0, 3, 10, 1, 9}, mavo::HumanSeat, 2, 3000);
        QCOMPARE(play.flights.size(), std::size_t{1});
        QCOMPARE(play.flights[0].from.x, layout::HandSlotPlace(1).x);
        QCOMPARE(play.flights[0].to.x, layout::TrickPlace(3).x);
        QCOMPARE(mavo::CardMovement::PlaceAt(play.flights[0], 0).y(), double(layout::HandOrigin.y));
        QCOMPARE(mavo::CardMovement::PlaceAt(play.flights[0], 1e9).y(),
                 double(layout::TrickOrigin.y));
        mavo::TableSnapshot under = trick;
        play.HideUnder(under);
        QCOMPARE(under.Trick, (std::array<int, 4>{4, 16, 24, mavo::NoCard}));
        // In the layout contract the card goes to its place in its row.
        mavo::TableSnapshot rows = table;
        rows.Contract = mavo::MavoLayout;
        rows.Laid[12] = true;
        const mavo::CardMovement lay = mavo::PlayMovement(rows, {}, 3, 12, 3000);
        QCOMPARE(lay.flights[0].to.y, layout::LaidCardPlace(12).y);
        lay.HideUnder(rows);
        QVERIFY(!rows.Laid[12]);
    }

    void offNothingMovesAndOnTheEventsComeInTheSameOrder() {
        std::vector<std::string> events[2];
        for (const bool animate : {false, true}) {
            LoggedTable table;
            TfrmMavo& window = table.window;
            QVERIFY(ShowAndSettle(window));
            QCOMPARE(window.AnimateCardsOn(), false); // the default
            if (animate)
                window.findChild<QAction*>("miAnimateCards")->trigger();
            ModalAnswerer answerer(AnswerAsThePlayer);
            FirstContract played;
            QVERIFY(PlayFirstContract(window, answerer, played));
            if (!animate) {
                QCOMPARE(played.movements, 0);
                QCOMPARE(played.keys, 0);
            } else {
                // The first deal and every card played (32 in a trick contract at most).
                // The first deal and every card played, each finished by a key.
                QVERIFY(played.movements > 8);
                QCOMPARE(played.keys, played.movements);
            }
            QVERIFY(!played.framesWhileStill);
            events[animate ? 1 : 0] = table.window.Events;
        }
        QVERIFY(!events[0].empty());
        QCOMPARE(events[1], events[0]);
    }

    void aKeyFinishesTheMovementAndTheTimersStopWhenStill() {
        FreshSettings settings;
        QTemporaryDir directory;
        mavo::SeededRandom random{7};
        TfrmMavo window(random, (directory.path() + QStringLiteral("/mavo")).toStdString());
        QVERIFY(ShowAndSettle(window));
        SetUpWistTrick(window);
        window.findChild<QAction*>("miAnimateCards")->trigger();
        QCOMPARE(QSettings(QStringLiteral("Mavo"), QStringLiteral("Mavo"))
                     .value("Table/Animate")
                     .toString(),
                 QStringLiteral("true"));
        QVERIFY(QTest::qWaitFor([&] { return !window.NeedsPaint; }));

        // The nine of hearts sets off from slot 1 for the fourth trick place, which stays
        // empty underneath until it lands; the table waits for it.
        const layout::Point slot = layout::HandSlotCentre(1);
        QTest::mouseClick(window.Table(), Qt::LeftButton, {},
                          WidgetPointOf(window, QPointF(slot.x, slot.y)));
        const mavo::MavoTable& cards = window.CardTable();
        QVERIFY(window.Animator().Moving());
        QVERIFY(window.Animator().FrameTimer().isActive());
        QCOMPARE(window.Animator().Current().DurationMs(), mavo::PlayFlightMs);
        QCOMPARE(cards.Trick[3], 2);
        QCOMPARE(window.Snapshot().Trick[3], mavo::NoCard);
        QVERIFY(cards.Suspended());
        QVERIFY(
            ShowsPicture(window.Surface(), QPoint(168 + 74 * 3, 163), window.ImageList.OfCard(-1)));

        // A key finishes it at once and does nothing else: no focus frame shows.
        window.CardTable().TrickPauseMs = 750;
        QSignalSpy finished(&window.Animator(), &CardAnimator::Finished);
        QTest::keyClick(window.Table(), Qt::Key_Right);
        QVERIFY(finished.wait(1000));
        QCOMPARE(finished.first().first().toBool(), true);
        QCOMPARE(window.FramedSlot(), -1);
        QVERIFY(!window.Animator().FrameTimer().isActive());
        // The trick is complete and on show for the pause, the card in its place.
        QTRY_VERIFY(
            ShowsPicture(window.Surface(), QPoint(168 + 74 * 3, 163), window.ImageList.OfCard(2)));
        QVERIFY(window.Wait().Running());
        QVERIFY(!window.Animator().Moving());

        // After the pause the trick goes to Jack on its own, and then everything is still:
        // no frame timer, no repaint timer, no wait.
        finished.clear();
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.first().first().toBool(), false);
        QTRY_VERIFY_WITH_TIMEOUT(cards.AcceptClicks && !window.Animator().Moving(), 10000);
        QTRY_VERIFY(!window.PaintTimer.isActive());
        QVERIFY(!window.Animator().FrameTimer().isActive());
        QVERIFY(!window.Wait().Running());
        QCOMPARE(cards.Seats[1].Score, 50);
    }

    void theOptionIsRememberedForTheNextStart() {
        FreshSettings settings;
        QTemporaryDir directory;
        mavo::SeededRandom random{7};
        {
            TfrmMavo window(random, (directory.path() + QStringLiteral("/mavo")).toStdString());
            QVERIFY(!window.findChild<QAction*>("miAnimateCards")->isChecked());
            window.findChild<QAction*>("miAnimateCards")->trigger();
        }
        TfrmMavo next(random, (directory.path() + QStringLiteral("/mavo")).toStdString());
        QVERIFY(next.AnimateCardsOn());
        QVERIFY(next.findChild<QAction*>("miAnimateCards")->isChecked());
    }
};

QTEST_MAIN(CardMotionTest)
#include "card_motion_test.moc"
