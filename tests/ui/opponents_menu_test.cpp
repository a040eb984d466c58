// Options > Opponents: four levels, exactly one ticked, Classic as the program starts
// without settings; a pick seats players of that level at once and is kept for the next
// start; and the chooser shows a Strong seat's own pick.
#include "dialogs/tfrm_game_chooser.h"
#include "engine/players/casual_player.h"
#include "engine/players/expert_player.h"
#include "engine/players/strong_player.h"
#include "engine/seat_view.h"
#include "ui/app_settings.h"
#include "window_fixture.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QTest>

namespace {

// The level whose players sit at seat `seat`: a name of the registry's, "classic" for the
// table's own first-fit play.
QString LevelAt(TfrmMavo& window, int seat) {
    mavo::ComputerPlayer* player = &window.CardTable().PlayerOf(seat);
    if (dynamic_cast<mavo::players::CasualPlayer*>(player) != nullptr)
        return QStringLiteral("casual");
    if (dynamic_cast<mavo::players::StrongPlayer*>(player) != nullptr)
        return QStringLiteral("strong");
    if (dynamic_cast<mavo::players::ExpertPlayer*>(player) != nullptr)
        return QStringLiteral("expert");
    return QStringLiteral("classic");
}

QStringList Ticked(TfrmMavo& window) {
    QStringList ticked;
    for (QAction* item : window.findChild<QMenu*>("miOpponents")->actions()) {
        if (item->isChecked())
            ticked << item->objectName();
    }
    return ticked;
}

} // namespace

class OpponentsMenuTest : public QObject {
    Q_OBJECT

private slots:
    void fourLevelsClassicTickedAtFirst() {
        WindowUnderTest table;
        auto* levels = table.window.findChild<QMenu*>("miOpponents");
        QVERIFY(levels != nullptr);
        QStringList texts;
        for (QAction* item : levels->actions()) {
            texts << item->text();
            QVERIFY(item->isCheckable());
            QVERIFY(item->actionGroup() != nullptr && item->actionGroup()->isExclusive());
            QCOMPARE(item->actionGroup(), levels->actions().front()->actionGroup());
        }
        QCOMPARE(texts, (QStringList{"Classic", "Casual", "Strong", "Expert"}));
        QCOMPARE(Ticked(table.window), QStringList{"miOpponentsClassic"});
        for (int seat = 1; seat < mavo::SeatCount; ++seat)
            QCOMPARE(LevelAt(table.window, seat), QStringLiteral("classic"));
    }

    void aPickSeatsItsLevelAndIsRemembered_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("kind");
        QTest::newRow("casual") << "miOpponentsCasual"
                                << "casual";
        QTest::newRow("strong") << "miOpponentsStrong"
                                << "strong";
        QTest::newRow("expert") << "miOpponentsExpert"
                                << "expert";
    }

    void aPickSeatsItsLevelAndIsRemembered() {
        QFETCH(QString, item);
        QFETCH(QString, kind);
        WindowUnderTest table;
        table.window.findChild<QAction*>(item)->trigger();
        QCOMPARE(AppSettings().opponents(), kind);
        QCOMPARE(Ticked(table.window), QStringList{item});
        for (int seat = 1; seat < mavo::SeatCount; ++seat)
            QCOMPARE(LevelAt(table.window, seat), kind);
        QCOMPARE(LevelAt(table.window, mavo::HumanSeat), QStringLiteral("classic"));
        {
            // The next start, with the settings file the first window left.
            mavo::SeededRandom random(1);
            TfrmMavo next(random, (table.directory.path() + "/mavo").toStdString());
            QCOMPARE(Ticked(next), QStringList{item});
            QCOMPARE(LevelAt(next, 2), kind);
        }
        // Triggering the ticked item again keeps it; Classic brings the first-fit play back.
        table.window.findChild<QAction*>(item)->trigger();
        QCOMPARE(Ticked(table.window), QStringList{item});
        table.window.findChild<QAction*>("miOpponentsClassic")->trigger();
        QCOMPARE(AppSettings().opponents(), QStringLiteral("classic"));
        QCOMPARE(Ticked(table.window), QStringList{"miOpponentsClassic"});
        QCOMPARE(LevelAt(table.window, 1), QStringLiteral("classic"));
    }

    void theChooserShowsTheStrongPick() {
        WindowUnderTest table;
        TfrmMavo& window = table.window;
        window.findChild<QAction*>("miOpponentsStrong")->trigger();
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

QTEST_MAIN(OpponentsMenuTest)
#include "opponents_menu_test.moc"
