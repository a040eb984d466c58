// The Strong Opponents option: off as the program starts without settings, the computer
// seats searching when it is on, the chooser showing their pick, and the choice kept
// for the next start.
#include "dialogs/tfrm_game_chooser.h"
#include "engine/players/strong_player.h"
#include "engine/seat_view.h"
#include "ui/app_settings.h"
#include "window_fixture.h"

#include <QAction>
#include <QTest>

namespace {

bool ComputerSeatsPlayStrong(TfrmMavo& window) {
    for (int seat = 1; seat < mavo::SeatCount; ++seat) {
        if (dynamic_cast<mavo::players::StrongPlayer*>(&window.CardTable().PlayerOf(seat)) ==
            nullptr)
            return false;
    }
    return true;
}

bool NoSeatPlaysStrong(TfrmMavo& window) {
    for (int seat = 0; seat < mavo::SeatCount; ++seat) {
        if (dynamic_cast<mavo::players::StrongPlayer*>(&window.CardTable().PlayerOf(seat)) !=
            nullptr)
            return false;
    }
    return true;
}

} // namespace

class StrongOpponentsTest : public QObject {
    Q_OBJECT

private slots:
    void offByDefaultOnWhenTickedAndRemembered() {
        WindowUnderTest table;
        QAction* item = table.window.findChild<QAction*>("miStrongOpponents");
        QVERIFY(item != nullptr);
        QVERIFY(item->isCheckable());
        QVERIFY(!item->isChecked());
        QVERIFY(NoSeatPlaysStrong(table.window));

        item->trigger();
        QCOMPARE(AppSettings().opponents(), QStringLiteral("strong"));
        QVERIFY(ComputerSeatsPlayStrong(table.window));
        QVERIFY(dynamic_cast<mavo::players::StrongPlayer*>(
                    &table.window.CardTable().PlayerOf(mavo::HumanSeat)) == nullptr);
        {
            // The next start, with the settings file the first window left.
            mavo::SeededRandom random(1);
            TfrmMavo next(random, (table.directory.path() + "/mavo").toStdString());
            QVERIFY(next.findChild<QAction*>("miStrongOpponents")->isChecked());
            QVERIFY(ComputerSeatsPlayStrong(next));
        }
        item->trigger();
        QCOMPARE(AppSettings().opponents(), QStringLiteral("classic"));
        QVERIFY(NoSeatPlaysStrong(table.window));
    }

    void theChooserShowsTheStrongPick() {
        WindowUnderTest table;
        TfrmMavo& window = table.window;
        window.findChild<QAction*>("miStrongOpponents")->setChecked(true);
        // Sandra chooses, holding the aces and kings, with one contract already chosen.
        const std::array<std::array<int, mavo::HandSize>, mavo::SeatCount> hands{{
            {0, 1, 2, 3, 4, 5, 8, 9},
            {10, 11, 12, 13, 16, 17, 18, 19},
            {7, 6, 15, 14, 23, 22, 31, 30},
            {20, 21, 24, 25, 26, 27, 28, 29},
        }};
        for (int seat = 0; seat < mavo::SeatCount; ++seat)
            window.CardTable().Seats[seat].Cards = hands[seat];
        window.CardTable().Chooser = 2;
        window.CardTable().Leader = 2;
        window.CardTable().GamesPlayed = 2;
        window.CardTable().PlayedGames[2][mavo::Club10] = true;
        mavo::players::StrongPlayer strong;
        const int expected =
            strong.Contract(mavo::SeatView(window.CardTable(), 2, mavo::SeatView::Ask::Contract));

        // The window's chooser, as the table asks its host for Sandra's contract.
        ModalAnswerer answerer(AcceptModal);
        const int chosen = window.ChooseContract();
        QCOMPARE(chosen, expected);
        QCOMPARE(chosen, int{mavo::Wist});
        QCOMPARE(answerer.Titles.count(QStringLiteral("Choose a game")), 1);
    }
};

QTEST_MAIN(StrongOpponentsTest)
#include "strong_opponents_test.moc"
