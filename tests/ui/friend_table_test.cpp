// A friend's window at a remote table on loopback: it joins, shows its own seat's hand
// where the player's hand is, plays by presses on its cards and chooses in the game's
// chooser, to the match's end.
#include "geometry/table_layout.h"
#include "support/modal_answerer.h"
#include "tools/server/remote_table.h"
#include "tools/server/table_server.h"
#include "tools/sim/records_place.h"
#include "ui/card_images.h"
#include "ui/friend_snapshot.h"
#include "ui/friend_table_window.h"
#include "ui/table_canvas.h"
#include "ui/table_renderer.h"
#include "ui/table_view.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QJsonDocument>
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
    void whatAHostSaysIsShownOnlyAsCardsAndSeats() {
        const auto line = [](const char* json) {
            return QJsonDocument::fromJson(QByteArray(json)).object();
        };
        // Ben's view: the seats go round from him, his hand where the player's is.
        const TableSnapshot ben = FriendSnapshot(line(
            R"({"seat":3,"contract":2,"hand":[0,1,-1,3,4,5,6,7],"trick":[9,-1,-1,-1],)"
            R"("names":["A","B","C","D"],"counts":[8,7,6,5],"captions":{"game":"x","hand":""}})"));
        QCOMPARE(ben.HumanName, QStringLiteral("D"));
        QCOMPARE(ben.SeatNames, (std::array<QString, SeatCount>{"D", "A", "B", "C"}));
        QCOMPARE(ben.CardCounts, (std::array<int, SeatCount>{5, 8, 7, 6}));
        QCOMPARE(ben.Hand[2], NoCard);
        QCOMPARE(ben.Trick[0], 9);
        QVERIFY(!ben.GameCaption.isEmpty());
        // A host that is not ours: no seat, card or contract outside the game's.
        const TableSnapshot odd = FriendSnapshot(
            line(R"({"seat":-7,"contract":99,"hand":[99,-5,32],"trick":[40],"names":[]})"));
        QCOMPARE(odd.Contract, NoContract);
        QCOMPARE(odd.Hand[0], NoCard);
        QCOMPARE(odd.Hand[1], NoCard);
        QCOMPARE(odd.Hand[2], NoCard);
        QCOMPARE(odd.Trick[0], NoCard);
        CardImages images;
        TableCanvas canvas(QSize(layout::TableSize.width, layout::TableSize.height), Qt::darkGreen);
        TableRenderer(canvas, images).Draw(odd); // draws, and throws nothing
    }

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
