// A friend's window at a remote table on loopback: it joins, shows its own seat's hand
// where the player's hand is, plays with the keyboard's frame as on the game's own table
// and chooses in the game's chooser, to the match's end; its score sheet, its description
// for the screen reader, its seats' names and its notices are its own, in its language.
#include "dialogs/history_dialog.h"
#include "geometry/table_layout.h"
#include "history/history_database.h"
#include "history/match_recorder.h"
#include "history/match_replay.h"
#include "history/stored_match.h"
#include "support/modal_answerer.h"
#include "tools/server/remote_table.h"
#include "tools/server/table_server.h"
#include "tools/sim/records_place.h"
#include "ui/card_images.h"
#include "ui/friend_snapshot.h"
#include "ui/friend_table_window.h"
#include "ui/host_table_dialog.h"
#include "ui/table_canvas.h"
#include "ui/table_description.h"
#include "ui/table_renderer.h"
#include "ui/table_view.h"
#include "ui/translations.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QJsonDocument>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTreeWidget>

#include <optional>
#include <vector>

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

QJsonObject Line(const char* json) {
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// Every contract's points as the host's table counts them.
struct ContractPoints : sim::MatchObserver {
    std::vector<std::array<std::int32_t, SeatCount>> Points;
    void EventShown(const Match&, const MatchEvent& event) override {
        if (event.kind == MatchEvent::Kind::ContractEnded)
            Points.push_back(event.points);
    }
};

// A table on loopback whose one remote seat is `friendSeat`.
struct LoopbackTable {
    explicit LoopbackTable(int friendSeat, sim::MatchObserver* observer = nullptr) {
        setup.seed = 9;
        setup.remote[static_cast<std::size_t>(friendSeat)] = true;
        setup.recordsDir = sim::PrepareRecords(std::nullopt, records);
        setup.observer = observer;
        table.emplace(setup, QStringLiteral("AAAAA-BBBBB"));
        door.emplace(std::vector<server::RemoteTable*>{&*table}, server::ChannelLimits{},
                     std::chrono::seconds(10), std::nullopt);
    }
    std::optional<TemporaryDirectory> records;
    server::TableSetup setup;
    std::optional<server::RemoteTable> table;
    std::optional<server::TableServer> door;
};

// The first shown place whose card may be played, or -1.
int FirstPlayablePlace(const FriendTableWindow& window) {
    for (int place = 0; place < HandSize; ++place) {
        const int slot = window.Shown().Shown.SlotAt(place);
        if (slot >= 0 && (window.Legal() & (1u << slot)) != 0)
            return place;
    }
    return -1;
}

// Presses the first card the host takes, when a card of the window's seat is asked.
bool PlayFirstLegal(FriendTableWindow& window) {
    if (window.Asked() != QStringLiteral("card") && window.Asked() != QStringLiteral("lay"))
        return false;
    for (int slot = 0; slot < HandSize; ++slot) {
        if ((window.Legal() & (1u << slot)) == 0)
            continue;
        const layout::Point corner = layout::HandSlotPlace(slot);
        QTest::mouseClick(
            window.findChild<TableView*>(QStringLiteral("tblFriend")), Qt::LeftButton, {},
            QPoint(corner.x + layout::CardWidth / 2, corner.y + layout::CardHeight / 2));
        return true;
    }
    return false;
}

// The seats' kinds of a stored match, seat by seat.
QStringList SeatKindsOf(const history::HistoryDatabase& database, qint64 match) {
    QSqlQuery query(database.Connection());
    query.prepare(QStringLiteral("SELECT kind FROM seats WHERE match_id = ? ORDER BY seat"));
    query.addBindValue(match);
    query.exec();
    QStringList kinds;
    while (query.next())
        kinds << query.value(0).toString();
    return kinds;
}

int CountOf(const history::HistoryDatabase& database, const QString& table, qint64 match) {
    QSqlQuery query(database.Connection());
    // The table's name is one of the test's own, never outside input.
    query.prepare(QStringLiteral("SELECT count(*) FROM %1 WHERE match_id = ?").arg(table));
    query.addBindValue(match);
    return query.exec() && query.next() ? query.value(0).toInt() : -1;
}

} // namespace

class FriendTableTest : public QObject {
    Q_OBJECT

private slots:
    void whatAHostSaysIsShownOnlyAsCardsAndSeats() {
        // Ben's view: the seats go round from him, his hand where the player's is.
        const TableSnapshot ben = FriendSnapshot(
            Line(R"({"seat":3,"contract":2,"hand":[0,1,-1,3,4,5,6,7],"trick":[9,-1,-1,-1],)"
                 R"("names":["A","B","C","D"],"counts":[8,7,6,5],)"
                 R"("captions":{"game":"x","hand":"You","hand_seat":1}})"));
        QCOMPARE(ben.HumanName, QStringLiteral("D"));
        QCOMPARE(ben.SeatNames, (std::array<QString, SeatCount>{"D", "A", "B", "C"}));
        QCOMPARE(ben.CardCounts, (std::array<int, SeatCount>{5, 8, 7, 6}));
        QCOMPARE(ben.Hand[2], NoCard);
        QCOMPARE(ben.Trick[0], 9);
        QVERIFY(!ben.GameCaption.isEmpty());
        // The trick's winner is named as this game names that seat, not as the host did.
        QCOMPARE(ben.HandCaption, QStringLiteral("Hand: B"));
        // A host that is not ours: no seat, card or contract outside the game's.
        const TableSnapshot odd = FriendSnapshot(
            Line(R"({"seat":-7,"contract":99,"hand":[99,-5,32],"trick":[40],"names":[]})"));
        QCOMPARE(odd.Contract, NoContract);
        QCOMPARE(odd.Hand[0], NoCard);
        QCOMPARE(odd.Hand[1], NoCard);
        QCOMPARE(odd.Hand[2], NoCard);
        QCOMPARE(odd.Trick[0], NoCard);
        CardImages images;
        TableCanvas canvas(QSize(layout::TableSize.width, layout::TableSize.height), Qt::darkGreen);
        TableRenderer(canvas, images).Draw(odd); // draws, and throws nothing
    }

    void seatsUnderTheDefaultNameAreWordedByWhoSitsThere_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QStringList>("places");
        // The host sends the default name as none: the friend's own seat is "You", the
        // host's seat "Host", another friend's "Friend"; given names stay as they are.
        QTest::newRow("friend at Jack's seat")
            << QByteArray(R"({"seat":1,"names":["","","Sandra","Ben"]})")
            << QStringList{"You", "Sandra", "Ben", "Host"};
        QTest::newRow("named host and friend")
            << QByteArray(R"({"seat":2,"names":["Peter","Jack","Ann",""]})")
            << QStringList{"Ann", "Friend", "Peter", "Jack"};
        QTest::newRow("an older host that sends the default name")
            << QByteArray(R"({"seat":3,"names":["You","Jack","Sandra","You"]})")
            << QStringList{"You", "Host", "Jack", "Sandra"};
    }
    void seatsUnderTheDefaultNameAreWordedByWhoSitsThere() {
        QFETCH(QByteArray, line);
        QFETCH(QStringList, places);
        const TableSnapshot shown = FriendSnapshot(QJsonDocument::fromJson(line).object());
        for (int place = 0; place < SeatCount; ++place)
            QCOMPARE(shown.SeatNames[place], places[place]);
        QCOMPARE(shown.HumanName, places[0]);
    }

    void aFriendPlaysAWholeMatchWithTheKeyboard() {
        ContractPoints hostPoints;
        LoopbackTable loopback(2, &hostPoints); // the friend sits at Sandra's seat
        server::RemoteTable& table = *loopback.table;
        QVERIFY(loopback.door->listen(QHostAddress::LocalHost, 0));
        bool finished = false;
        connect(&table, &server::RemoteTable::Finished, this, [&finished] { finished = true; });

        CardImages images;
        FriendLook look;
        look.Aids = true; // the commands are there only with the aids on
        FriendTableWindow window(QStringLiteral("127.0.0.1"), loopback.door->serverPort(),
                                 QStringLiteral("aaaaa bbbbb"), QStringLiteral("Ann"), look, images,
                                 nullptr);
        window.show();
        ModalAnswerer chooser(ChooseFirstOpen);
        auto* view = window.findChild<TableView*>(QStringLiteral("tblFriend"));
        QVERIFY(view != nullptr);

        int plays = 0;
        int refusals = 0;
        QElapsedTimer clock;
        clock.start();
        while (!finished && clock.elapsed() < 120'000) {
            QTest::qWait(1);
            const TableSnapshot& shown = window.Shown();
            if (window.Asked() != QStringLiteral("card") && window.Asked() != QStringLiteral("lay"))
                continue;
            // The hand is Sandra's, and the names go round from her: the host's seat is
            // "Host", not a second "You".
            const Match& host = table.Played().Table();
            QCOMPARE(shown.Hand, host.Seats[2].Cards);
            QCOMPARE(shown.SeatNames,
                     (std::array<QString, SeatCount>{"Ann", "Ben", "Host", "Jack"}));
            // The description names the cards of the friend's own hand, and none of another.
            const QString description = view->accessibleDescription();
            for (int seat = 0; seat < SeatCount; ++seat) {
                for (const int card : host.Seats[seat].Cards) {
                    if (card == NoCard)
                        continue;
                    const QString name = QString::fromStdString(CardName(card));
                    QVERIFY2(description.contains(name) == (seat == 2),
                             qPrintable(name + QStringLiteral(" in: ") + description));
                }
            }
            // With the aids, the description says whose turn it is and what may be played.
            QVERIFY2(description.contains(QStringLiteral("Your turn. Playable: ")),
                     qPrintable(description));
            QVERIFY(description.contains(QStringLiteral("Cards held: Ben ")));
            // A press on a card the rules refuse first, where there is one: it plays nothing.
            for (int place = 0; place < shown.Shown.Count && refusals < 5; ++place) {
                const int slot = shown.Shown.SlotAt(place);
                if ((window.Legal() & (1u << slot)) == 0) {
                    const layout::Point corner = layout::HandSlotPlace(place);
                    QTest::mouseClick(view, Qt::LeftButton, {},
                                      QPoint(corner.x + layout::CardWidth / 2,
                                             corner.y + layout::CardHeight / 2));
                    QVERIFY(!window.Asked().isEmpty());
                    // With the aids the reason is said, as on the game's own table.
                    const QString why = window.Notice();
                    QVERIFY2(why.startsWith(QStringLiteral("Follow suit: ")) ||
                                 why.endsWith(QStringLiteral(" row starts with its jack")) ||
                                 why.startsWith(QStringLiteral("Not next to the ")),
                             qPrintable(why));
                    QCOMPARE(window.Shown().Aids.Notice, why);
                    ++refusals;
                    break;
                }
            }
            // The keys as on the game's own table: the first shows the frame, Home or End
            // and Right (round past the last card) go to the first card that may be played,
            // Return plays it.
            QTest::keyClick(view, Qt::Key_Home);
            if (plays % 2 == 0) {
                QTest::keyClick(view, Qt::Key_Home);
            } else {
                QTest::keyClick(view, Qt::Key_End);
                QTest::keyClick(view, Qt::Key_Right);
            }
            const int place = FirstPlayablePlace(window);
            QVERIFY(place >= 0);
            QCOMPARE(window.Shown().FramedPlace, place);
            QVERIFY(view->accessibleDescription().contains(
                QStringLiteral("Framed card: ") +
                QString::fromStdString(CardName(shown.Shown.Cards.Cards[place]))));
            QTest::keyClick(view, Qt::Key_Return);
            QVERIFY(window.Asked().isEmpty());
            // A press takes the frame away, as on the game's own table.
            QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(2, 2));
            QCOMPARE(window.Shown().FramedPlace, -1);
            ++plays;
        }
        QVERIFY(finished);
        QVERIFY(plays > 40);
        QVERIFY(refusals > 0);
        QVERIFY(chooser.Titles.size() >= 8); // Sandra chooses eight contracts
        QCOMPARE(table.Played().MatchesPlayed(), 1);
        QTRY_COMPARE(window.Notice(), QStringLiteral("The last match is over; the table closes."));

        // The score sheet has every contract's points, the friend's own seat first.
        const std::vector<history::StoredContract>& rows = window.ScoreSheet().Rows();
        QCOMPARE(hostPoints.Points.size(), std::size_t{ContractsPerMatch});
        QCOMPARE(rows.size(), std::size_t{ContractsPerMatch});
        std::array<int, SeatCount> totals{};
        for (int number = 0; number < ContractsPerMatch; ++number) {
            QCOMPARE(rows[number].number, number + 1);
            for (int place = 0; place < SeatCount; ++place) {
                const int seat = (2 + place) % SeatCount;
                QCOMPARE(rows[number].points[place], hostPoints.Points[number][seat]);
                totals[place] += hostPoints.Points[number][seat];
                QCOMPARE(rows[number].totals[place], totals[place]);
            }
        }
        window.findChild<QPushButton*>(QStringLiteral("btnFriendScoreSheet"))->click();
        QVERIFY(window.ScoreSheet().Window() != nullptr);
        QCOMPARE(window.ScoreSheet().Window()->Sheet().Rows.size(), rows.size());
        QCOMPARE(window.ScoreSheet().Window()->Sheet().Names[0], QStringLiteral("Ann"));
    }

    void theHostAndAFriendEachKeepTheirMatchInTheirHistory_data() {
        QTest::addColumn<int>("closeAfter"); // contracts; 0: the match is played out
        QTest::newRow("a whole match") << 0;
        QTest::newRow("the host closes after the second contract") << 2;
    }
    void theHostAndAFriendEachKeepTheirMatchInTheirHistory() {
        QFETCH(int, closeAfter);
        const TemporaryDirectory files;
        history::HistoryDatabase hostHistory(QString::fromStdString(files.Dir() + "host.db"));
        history::HistoryDatabase friendHistory(QString::fromStdString(files.Dir() + "ann.db"));
        CardImages images;

        // Game > Host a Table, as the host's game opens it: its own seat joins at once.
        auto* host = new HostTableDialog("classic", nullptr, &hostHistory, "Peter");
        host->findChild<QLineEdit*>(QStringLiteral("edtHostAddress"))->setText("127.0.0.1");
        host->findChild<QSpinBox*>(QStringLiteral("spnHostPort"))->setValue(0);
        QVERIFY(host->Open());
        FriendTableWindow hostSeat(QStringLiteral("127.0.0.1"), host->Port(), host->Code(),
                                   QStringLiteral("Peter"), {}, images, nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(host->Table()->Taken(0), 10'000);
        FriendTableWindow ann(QStringLiteral("127.0.0.1"), host->Port(), host->Code(),
                              QStringLiteral("Ann"), {}, images, nullptr, &friendHistory);
        QTRY_VERIFY_WITH_TIMEOUT(host->Table()->Taken(1), 10'000);
        ModalAnswerer chooser(ChooseFirstOpen);
        host->findChild<QPushButton*>(QStringLiteral("btnStartMatch"))->click();

        QElapsedTimer clock;
        clock.start();
        while (!host->Table()->Done() && clock.elapsed() < 120'000) {
            QTest::qWait(1);
            PlayFirstLegal(hostSeat);
            PlayFirstLegal(ann);
            if (closeAfter > 0 && ann.ScoreSheet().Rows().size() >= std::size_t(closeAfter))
                host->reject(); // the host closes the table
        }
        QVERIFY(host->Table()->Done());
        // The host's seat carries the host's name in the friend's window.
        QCOMPARE(ann.Shown().SeatNames[3], QStringLiteral("Peter"));
        QTRY_COMPARE_WITH_TIMEOUT(ann.Notice(),
                                  closeAfter > 0
                                      ? QStringLiteral("The host has closed the table; the match "
                                                       "is over.")
                                      : QStringLiteral("The last match is over; the table closes."),
                                  10'000);
        const int contracts = closeAfter > 0 ? closeAfter : ContractsPerMatch;
        const QString state =
            closeAfter > 0 ? history::match_state::Abandoned : history::match_state::Finished;

        // The host's game keeps the whole match: every seat's moves and deals, the host as
        // its player, the friend's seat remote.
        const std::vector<history::MatchSummary> hosted = history::ListMatches(hostHistory);
        QCOMPARE(hosted.size(), std::size_t{1});
        QCOMPARE(hosted[0].player, QStringLiteral("Peter"));
        QCOMPARE(hosted[0].state, state);
        QVERIFY(!hosted[0].Unfinished()); // never offered to be continued
        QVERIFY(hosted[0].contractsPlayed >= contracts);
        QCOMPARE(SeatKindsOf(hostHistory, hosted[0].id),
                 (QStringList{"human", "remote", "classic", "classic"}));
        QVERIFY(CountOf(hostHistory, QStringLiteral("moves"), hosted[0].id) >= 8 * contracts);
        QVERIFY(CountOf(hostHistory, QStringLiteral("deals"), hosted[0].id) >= contracts);
        // What it keeps plays the match again, as Watch plays it.
        const std::optional<history::StoredMatch> stored =
            history::LoadMatch(hostHistory, hosted[0].id);
        QVERIFY(stored.has_value());
        QCOMPARE(history::VerifyReplay(*stored), hosted[0].contractsPlayed);

        // The friend's game keeps its seat's match: every contract's points it was told,
        // the friend as its player and the others "friends"; it has no moves to replay.
        const std::vector<history::MatchSummary> kept = history::ListMatches(friendHistory);
        QCOMPARE(kept.size(), std::size_t{1});
        QCOMPARE(kept[0].player, QStringLiteral("Ann"));
        QCOMPARE(kept[0].opponents, QString(history::FriendsKind));
        QCOMPARE(kept[0].state, state);
        QVERIFY(!kept[0].Unfinished());
        QCOMPARE(kept[0].contractsPlayed, static_cast<int>(ann.ScoreSheet().Rows().size()));
        QVERIFY(kept[0].contractsPlayed >= contracts);
        QCOMPARE(kept[0].playerTotal, ann.ScoreSheet().Rows().back().totals[0]);
        QCOMPARE(CountOf(friendHistory, QStringLiteral("moves"), kept[0].id), 0);
        QSqlQuery points(friendHistory.Connection());
        points.prepare(
            QStringLiteral("SELECT points_0, points_1, points_2, points_3 FROM contracts "
                           "WHERE match_id = ? ORDER BY number"));
        points.addBindValue(kept[0].id);
        QVERIFY(points.exec());
        for (const history::StoredContract& row : ann.ScoreSheet().Rows()) {
            QVERIFY(points.next());
            for (int place = 0; place < SeatCount; ++place)
                QCOMPARE(points.value(place).toInt(), row.points[place]);
        }
        if (closeAfter == 0)
            QVERIFY(kept[0].playerPlace.has_value());
        // The History window lists it under "Friends" and has nothing of it to watch; the
        // host's match can be watched.
        HistoryDialog friendsList(kept, {}, nullptr);
        QCOMPARE(friendsList.findChild<QTreeWidget*>()->topLevelItem(0)->text(
                     HistoryDialog::OpponentsColumn),
                 QStringLiteral("Friends"));
        QVERIFY(!friendsList.findChild<QPushButton*>(QStringLiteral("btnWatch"))->isEnabled());
        QVERIFY(!friendsList.findChild<QPushButton*>(QStringLiteral("btnContinue"))->isEnabled());
        HistoryDialog hostsList(hosted, {}, nullptr);
        QVERIFY(hostsList.findChild<QPushButton*>(QStringLiteral("btnWatch"))->isEnabled());
        delete host;
    }

    void whatHappensIsWordedFromTheTypedKeysNeverFromTheHostsEnglish() {
        const Translations german({QStringLiteral("de")});
        const auto texts = [](const char* text) {
            return QCoreApplication::translate("TableTexts", text);
        };
        const auto window = [](const char* text, const char* comment = nullptr) {
            return QCoreApplication::translate("mavo::FriendTableWindow", text, comment);
        };
        // A host of the test's own on loopback: the friend sits at Jack's seat under the
        // default name, the host's seat under it too.
        QTcpServer host;
        QVERIFY(host.listen(QHostAddress::LocalHost, 0));
        CardImages images;
        FriendTableWindow friendWindow(QStringLiteral("127.0.0.1"), host.serverPort(),
                                       QStringLiteral("AAAAABBBBB"), QStringLiteral("You"), {},
                                       images, nullptr);
        QVERIFY(host.waitForNewConnection(10'000));
        QTcpSocket* seat = host.nextPendingConnection();
        QTRY_VERIFY_WITH_TIMEOUT(seat->canReadLine(), 10'000);
        QVERIFY(seat->readLine().contains("\"join\""));
        seat->write(R"({"seat":1,"token":"00112233445566778899aabbccddeeff","protocol":1})"
                    "\n");
        const struct {
            const char* line;
            QString shown;
        } cases[] = {
            {R"("event":"passed","by":1,"notice":"You passed")", texts("You passed")},
            {R"("event":"skipped","by":3,"notice":"Ben skipped")",
             texts("%1 skipped").arg(QStringLiteral("Ben"))},
            {R"("event":"finished","by":0,"notice":"You finished the game")",
             texts("%1 finished the game").arg(window("Host", "the seat of the table's host"))},
            // The host's English box text alone changes nothing.
            {R"("event":"notice","notice":"Ben passed")",
             texts("%1 finished the game").arg(window("Host", "the seat of the table's host"))},
            {R"("event":"waiting","by":2)",
             window("The table waits for %1 to come back.").arg(QStringLiteral("Sandra"))},
            {R"("event":"taken_over","by":3)",
             window("A computer player plays for %1 until they come back.")
                 .arg(QStringLiteral("Ben"))},
            {R"("event":"match_ended")", texts("Game Over !!!")},
            // A reason this game does not know: the host's own words are all there is.
            {R"("event":"closed","reason":"tea","notice":"Tea time.")",
             QStringLiteral("Tea time.")},
        };
        for (const auto& each : cases) {
            seat->write(QByteArray("{") + each.line +
                        R"(,"seat":1,"names":["","","Sandra","Ben"],"contract":2})" + "\n");
            QTRY_COMPARE_WITH_TIMEOUT(friendWindow.Notice(), each.shown, 10'000);
        }
        QVERIFY(texts("You passed") != QStringLiteral("You passed"));
    }

    void theHostClosingEndsTheMatchWithANoticeInTheFriendsLanguage() {
        const Translations german({QStringLiteral("de")});
        QCOMPARE(german.Language(), QStringLiteral("de"));
        LoopbackTable loopback(1);
        server::RemoteTable& table = *loopback.table;
        QVERIFY(loopback.door->listen(QHostAddress::LocalHost, 0));
        CardImages images;
        FriendTableWindow window(QStringLiteral("127.0.0.1"), loopback.door->serverPort(),
                                 QStringLiteral("AAAAABBBBB"), QStringLiteral("You"), {}, images,
                                 nullptr);
        window.show();
        ModalAnswerer chooser(ChooseFirstOpen);
        auto* view = window.findChild<TableView*>(QStringLiteral("tblFriend"));
        // Jack's first card is asked; the host closes the table instead.
        QTRY_VERIFY_WITH_TIMEOUT(window.Asked() == QStringLiteral("card") ||
                                     window.Asked() == QStringLiteral("lay"),
                                 20'000);
        // The friend's own seat under the default name in its language, the host's
        // seat as the host, in German too.
        const QString you = QCoreApplication::translate("TableTexts", "You",
                                                        "the player's seat under its default name");
        QCOMPARE(window.Shown().HumanName, you);
        QCOMPARE(window.Shown().SeatNames[3],
                 QCoreApplication::translate("mavo::FriendTableWindow", "Host",
                                             "the seat of the table's host"));
        QVERIFY(window.Shown().SeatNames[3] != QStringLiteral("Host"));
        table.Close("The host has closed the table.");
        const QString closed = QCoreApplication::translate(
            "mavo::FriendTableWindow", "The host has closed the table; the match is over.");
        QVERIFY(closed != QStringLiteral("The host has closed the table; the match is over."));
        QTRY_COMPARE_WITH_TIMEOUT(window.Notice(), closed, 10'000);
        QVERIFY(window.Asked().isEmpty());
        // The closed connection after it does not hide the table's last word, and the
        // window stays as it was: keys play nothing, the score sheet opens.
        QTest::qWait(200);
        QCOMPARE(window.Notice(), closed);
        QVERIFY(window.isVisible());
        QTest::keyClick(view, Qt::Key_Home);
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(window.Notice(), closed);
        window.findChild<QPushButton*>(QStringLiteral("btnFriendScoreSheet"))->click();
        QVERIFY(window.ScoreSheet().Window() != nullptr);
        QVERIFY(window.ScoreSheet().Rows().empty());
    }
};

QTEST_MAIN(FriendTableTest)
#include "friend_table_test.moc"
