// A friend's window at a remote table on loopback: it joins, shows its own seat's hand
// where the player's hand is, plays by presses on its cards and chooses in the game's
// chooser, to the match's end.
#include "geometry/table_layout.h"
#include "support/modal_answerer.h"
#include "tools/server/remote_table.h"
#include "tools/server/table_server.h"
#include "tools/sim/records_place.h"
#include "ui/card_images.h"
#include "ui/friend_table_window.h"
#include "ui/table_view.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QListWidget>
#include <QTest>

#include <optional>

using namespace mavo;

namespace {

// Ticks the first contract open to the chooser and closes it with OK.
void ChooseFirstOpen(QWidget* modal) {
    auto* games = modal->findChild<QListWidget*>(QStringLiteral("clbGames"));
    if (games == nullptr) {
        AcceptModal(modal);
        return;
    }
    for (int row = 0; row < games->count(); ++row) {
        if (games->item(row)->flags().testFlag(Qt::ItemIsEnabled)) {
            games->setCurrentRow(row);
            QTest::keyClick(games, Qt::Key_Space);
            break;
        }
    }
    AcceptModal(modal);
}

} // namespace

class FriendTableTest : public QObject {
    Q_OBJECT

private slots:
    void aFriendPlaysAWholeMatchFromItsOwnSeat() {
        std::optional<TemporaryDirectory> records;
        server::TableSetup setup;
        setup.seed = 9;
        setup.remote = {false, false, true, false}; // the friend sits at Sandra's seat
        setup.recordsDir = sim::PrepareRecords(std::nullopt, records);
        server::RemoteTable table(setup, QStringLiteral("AAAAA-BBBBB"));
        server::TableServer door({&table}, server::ChannelLimits{}, std::chrono::seconds(10),
                                 std::nullopt);
        QVERIFY(door.listen(QHostAddress::LocalHost, 0));
        bool finished = false;
        connect(&table, &server::RemoteTable::Finished, this, [&finished] { finished = true; });

        CardImages images;
        FriendTableWindow window(QStringLiteral("127.0.0.1"), door.serverPort(),
                                 QStringLiteral("aaaaa bbbbb"), QStringLiteral("Ann"), {}, images,
                                 nullptr);
        window.show();
        ModalAnswerer chooser(ChooseFirstOpen);
        auto* view = window.findChild<TableView*>(QStringLiteral("tblFriend"));
        QVERIFY(view != nullptr);

        int presses = 0;
        int handsChecked = 0;
        QElapsedTimer clock;
        clock.start();
        while (!finished && clock.elapsed() < 120'000) {
            QTest::qWait(1);
            const TableSnapshot& shown = window.Shown();
            if (window.Asked() != QStringLiteral("card") && window.Asked() != QStringLiteral("lay"))
                continue;
            // What the window shows of the hand is Sandra's, and the names go round from her.
            QCOMPARE(shown.Hand, table.Played().Table().Seats[2].Cards);
            QCOMPARE(shown.HumanName, QStringLiteral("Ann"));
            QCOMPARE(shown.SeatNames[1], QStringLiteral("Ben"));
            QCOMPARE(shown.SeatNames[2], QStringLiteral("You"));
            ++handsChecked;
            // A press on a card the rules refuse first, where there is one: it plays nothing.
            for (int slot = 0; slot < HandSize; ++slot) {
                if (shown.Hand[slot] != NoCard && !window.Legal().contains(slot)) {
                    const layout::Point corner = layout::HandSlotPlace(slot);
                    QTest::mouseClick(view, Qt::LeftButton, {},
                                      QPoint(corner.x + layout::CardWidth / 2,
                                             corner.y + layout::CardHeight / 2));
                    QVERIFY(!window.Asked().isEmpty());
                    break;
                }
            }
            const int slot = window.Legal().at(0).toInt();
            const layout::Point corner = layout::HandSlotPlace(slot);
            QTest::mouseClick(
                view, Qt::LeftButton, {},
                QPoint(corner.x + layout::CardWidth / 2, corner.y + layout::CardHeight / 2));
            QVERIFY(window.Asked().isEmpty());
            ++presses;
        }
        QVERIFY(finished);
        QVERIFY(presses > 40);
        QCOMPARE(handsChecked, presses);
        QVERIFY(chooser.Titles.size() >= 8); // Sandra chooses eight contracts
        QCOMPARE(table.Played().MatchesPlayed(), 1);
        QTRY_VERIFY(window.Notice().contains(QStringLiteral("table closes")));
    }
};

QTEST_MAIN(FriendTableTest)
#include "friend_table_test.moc"
