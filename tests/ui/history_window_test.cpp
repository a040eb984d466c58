// The window and its history: every match written as it is played, continued from the
// History window exactly where it stopped, and a history that cannot be used reported once.
#include "history/history_database.h"
#include "history/history_location.h"
#include "history/stored_match.h"
#include "support/history_fixture.h"
#include "ui/aids_layout.h"
#include "ui/input_wait.h"
#include "ui/window_fixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

using namespace mavo::history;

namespace {

QString HistoryPath() {
    return DefaultHistoryPath();
}

void RemoveHistory() {
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(HistoryPath() + QLatin1String(suffix));
}

// The table as the player sees it and the driver needs it.
struct TableSnapshot {
    std::array<mavo::TCards, mavo::SeatCount> seats;
    std::array<std::array<bool, mavo::ContractCount>, mavo::SeatCount> played;
    std::array<int, mavo::SeatCount> trick;
    std::array<bool, mavo::DeckSize> laid;
    int leader, chooser, contract, gamesPlayed;
    bool choosePending, skipNext, acceptClicks;
    mavo::TableCaptions captions;
    std::vector<std::string> finishOrder;

    explicit TableSnapshot(const mavo::MavoTable& t)
        : seats(t.Seats), played(t.PlayedGames), trick(t.Trick), laid(t.Laid), leader(t.Leader),
          chooser(t.Chooser), contract(t.CurrentGame), gamesPlayed(t.GamesPlayed),
          choosePending(t.ChoosePending), skipNext(t.SkipNext), acceptClicks(t.AcceptClicks),
          captions(t.Captions), finishOrder(t.FinishOrder) {}

    bool operator==(const TableSnapshot& other) const {
        for (int seat = 0; seat < mavo::SeatCount; ++seat) {
            if (seats[seat].Name != other.seats[seat].Name ||
                seats[seat].Cards != other.seats[seat].Cards ||
                seats[seat].Score != other.seats[seat].Score)
                return false;
        }
        return played == other.played && trick == other.trick && laid == other.laid &&
               leader == other.leader && chooser == other.chooser && contract == other.contract &&
               gamesPlayed == other.gamesPlayed && choosePending == other.choosePending &&
               skipNext == other.skipNext && acceptClicks == other.acceptClicks &&
               captions == other.captions && finishOrder == other.finishOrder;
    }
};

// A press on the first card the rules allow, through the window's own press handler.
void PressFirstLegal(TfrmMavo& window) {
    for (int slot = 0; slot < mavo::HandSize; ++slot) {
        if (window.CardTable().IsLegalSlot(slot)) {
            const mavo::layout::Point corner = mavo::layout::HandSlotPlace(slot);
            window.FormMouseDown(corner.x + mavo::layout::CardWidth / 2,
                                 corner.y + mavo::layout::CardHeight / 2);
            return;
        }
    }
    QFAIL("no legal card to press");
}

// Starts a match and presses until the given number of contracts is finished, then the
// given number of presses more.
void Play(TfrmMavo& window, int contracts, int pressesMore) {
    window.findChild<QAction*>("miNew")->trigger();
    while (window.CardTable().GamesPlayed < contracts)
        PressFirstLegal(window);
    for (int press = 0; press < pressesMore && !window.CardTable().MatchOver(); ++press)
        PressFirstLegal(window);
}

// Continue Last Match is Table Aids' own: hidden (and so disabled) without them.
void SetAids(TfrmMavo& window, bool on) {
    if (window.TableAidsOn() != on)
        window.findChild<QAction*>("miTableAids")->trigger();
}

std::vector<MatchSummary> Matches() {
    HistoryDatabase history(HistoryPath());
    return ListMatches(history);
}

void Execute(const QString& sql) {
    HistoryDatabase history(HistoryPath());
    QSqlQuery query(history.Connection());
    QVERIFY2(query.exec(sql), qPrintable(sql));
}

} // namespace

class HistoryWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() { RemoveHistory(); }

    void nothingIsReadBeforeTheFirstMatch() {
        WindowUnderTest table;
        QVERIFY(ShowAndSettle(table.window));
        QVERIFY(!QFile::exists(HistoryPath()));
    }

    void aContinuedMatchStandsWhereItStopped() {
        std::optional<TableSnapshot> before;
        std::optional<ModalAnswerer> answerer(std::in_place, AnswerAsThePlayer);
        {
            WindowUnderTest table(11);
            Play(table.window, 5, 3);
            before.emplace(table.window.CardTable());
        } // closed as a crash would close it: nothing more is written
        const std::vector<MatchSummary> matches = Matches();
        QCOMPARE(matches.size(), std::size_t{1});
        QVERIFY(matches[0].Unfinished());
        QCOMPARE(matches[0].contractsPlayed, 5);

        // Another run of the game, on another stream of chance.
        WindowUnderTest table(99);
        QVERIFY(ShowAndSettle(table.window));
        answerer.emplace(AnswerAsThePlayer);
        table.window.ContinueMatch(matches[0].id);
        QVERIFY2(answerer->Titles.isEmpty(), qPrintable(answerer->Titles.join(", ")));
        QVERIFY(TableSnapshot(table.window.CardTable()) == *before);
        QVERIFY(table.window.NeedsPaint);

        // It goes on being written where it stopped: the player's card first, then the
        // computer seats' answers.
        const std::size_t moves =
            LoadMatch(HistoryDatabase(HistoryPath()), matches[0].id)->moves.size();
        PressFirstLegal(table.window);
        const StoredMatch after = *LoadMatch(HistoryDatabase(HistoryPath()), matches[0].id);
        QVERIFY(after.moves.size() > moves);
        QCOMPARE(after.moves[moves].seat, mavo::HumanSeat);
        QCOMPARE(after.moves[moves].kind, MatchMove::Kind::Card);
    }

    // A continued match takes the player's name from the history, which may hold one of
    // any length: the table keeps no more of it than the Options let a player type.
    void aContinuedMatchCutsAnOverlongName() {
        std::optional<ModalAnswerer> answerer(std::in_place, AnswerAsThePlayer);
        {
            WindowUnderTest table(11);
            Play(table.window, 1, 2);
        }
        const std::vector<MatchSummary> matches = Matches();
        QCOMPARE(matches.size(), std::size_t{1});
        Execute(QStringLiteral("UPDATE matches SET player = '%1'").arg(QString(100000, 'n')));

        WindowUnderTest table(99);
        QVERIFY(ShowAndSettle(table.window));
        answerer.emplace(AnswerAsThePlayer);
        table.window.ContinueMatch(matches[0].id);
        QVERIFY2(answerer->Titles.isEmpty(), qPrintable(answerer->Titles.join(", ")));
        QCOMPARE(table.window.CardTable().GamesPlayed, 1);
        QCOMPARE(table.window.CardTable().Seats[mavo::HumanSeat].Name, std::string(255, 'n'));
    }

    void aMatchContinuesWithOtherOpponentsThanItWasPlayedWith() {
        std::optional<TableSnapshot> before;
        std::optional<ModalAnswerer> answerer(std::in_place, AnswerAsThePlayer);
        qint64 id = 0;
        {
            WindowUnderTest table(21);
            Play(table.window, 3, 4); // the Classic opponents, as the window opens
            before.emplace(table.window.CardTable());
            id = Matches()[0].id;
        }
        WindowUnderTest table(22);
        QVERIFY(ShowAndSettle(table.window));
        answerer.emplace(AnswerAsThePlayer);
        QAction* strong = nullptr;
        for (QAction* item : table.window.findChildren<QAction*>()) {
            if (item->data().toString() == QLatin1String("strong"))
                strong = item;
        }
        QVERIFY(strong != nullptr);
        strong->trigger();
        table.window.ContinueMatch(id);
        QVERIFY2(answerer->Titles.isEmpty(), qPrintable(answerer->Titles.join(", ")));
        QVERIFY(TableSnapshot(table.window.CardTable()) == *before);
        QVERIFY(strong->isChecked());
        // From here on the computer seats are Strong, and the history says so.
        const StoredMatch match = *LoadMatch(HistoryDatabase(HistoryPath()), id);
        QCOMPARE(match.summary.opponents, QStringLiteral("mixed"));
        QVERIFY(match.moves.back() == (MatchMove{3, MatchMove::Kind::Player, -1, "strong"}));
        QVERIFY(match.summary.Unfinished());
    }

    void aVersion2HistoryIsBroughtUpToDateAndItsMatchContinues() {
        std::optional<TableSnapshot> before;
        std::optional<ModalAnswerer> answerer(std::in_place, AnswerAsThePlayer);
        StoredMatch old;
        {
            WindowUnderTest table(31);
            Play(table.window, 3, 2);
            before.emplace(table.window.CardTable());
            old = *LoadMatch(HistoryDatabase(HistoryPath()), Matches()[0].id);
        }
        // The same match as version 2 kept it: its seed, its opponents and the player's
        // contracts and cards.
        old.inputs = {{MatchInput::Kind::Opponents, -1, "classic"}};
        for (const MatchMove& move : old.moves) {
            if (move.seat == mavo::HumanSeat && move.IsPlay())
                old.inputs.push_back({move.kind == MatchMove::Kind::Contract
                                          ? MatchInput::Kind::Contract
                                          : MatchInput::Kind::Card,
                                      move.value,
                                      {}});
        }
        RemoveHistory();
        mavo::fixture::MakeVersion2History(HistoryPath(), old);

        WindowUnderTest table(32);
        QVERIFY(ShowAndSettle(table.window));
        answerer.emplace(AnswerAsThePlayer);
        table.window.ContinueMatch(1);
        QVERIFY2(answerer->Titles.isEmpty(), qPrintable(answerer->Titles.join(", ")));
        QVERIFY(TableSnapshot(table.window.CardTable()) == *before);
        // Brought up to date in place, its copy gone once that committed.
        QVERIFY(!QFile::exists(HistoryDatabase::BackupPath(HistoryPath(), 2)));
        // It goes on keeping the player's inputs, as it did.
        PressFirstLegal(table.window);
        const StoredMatch after = *LoadMatch(HistoryDatabase(HistoryPath()), 1);
        QCOMPARE(after.inputs.size(), old.inputs.size() + 1);
        QCOMPARE(after.inputs.back().kind, MatchInput::Kind::Card);
        QVERIFY(after.moves.empty());
    }

    void aMatchStoppedAtThePlayersChoiceOpensTheChooser() {
        ModalAnswerer answerer(AnswerAsThePlayer);
        qint64 id = 0;
        {
            WindowUnderTest table(5);
            Play(table.window, 4, 0); // contract 5 is the player's to choose
            id = Matches()[0].id;
        }
        // The choice was made after the last contract; as if the program had stopped
        // while the chooser was open, it is not in the history.
        Execute(QStringLiteral("DELETE FROM moves WHERE number = (SELECT max(number) FROM "
                               "moves WHERE kind = 'contract' AND seat = 0) AND match_id = %1")
                    .arg(id));
        WindowUnderTest table(6);
        QVERIFY(ShowAndSettle(table.window));
        answerer.Titles.clear();
        table.window.ContinueMatch(id);
        QCOMPARE(answerer.Titles, QStringList{QStringLiteral("Choose a game")});
        QCOMPARE(table.window.CardTable().GamesPlayed, 4);
        QVERIFY(!table.window.CardTable().ChoosePending);
        QVERIFY(table.window.CardTable().AcceptClicks);
        // The choice made now is written.
        const MatchMove chosen = LoadMatch(HistoryDatabase(HistoryPath()), id)->moves.back();
        QCOMPARE(chosen.seat, mavo::HumanSeat);
        QCOMPARE(chosen.kind, MatchMove::Kind::Contract);
    }

    void aHistoryThatDisagreesIsMarkedAndTheTableStays_data() {
        QTest::addColumn<int>("contracts");
        QTest::addColumn<QString>("tampering");
        QTest::addColumn<QString>("reason");
        QTest::newRow("totals differ")
            << 2 << "UPDATE contracts SET total_2 = total_2 + 10 WHERE number = 2 AND match_id = %1"
            << "contract 2 ends with the totals";
        // The player's second choice made the same as the first: the table refuses it.
        QTest::newRow("a contract chosen twice")
            << 4
            << "UPDATE moves SET value = (SELECT value FROM moves WHERE kind = 'contract' AND "
               "seat = 0 AND match_id = %1 ORDER BY number LIMIT 1) WHERE match_id = %1 AND "
               "number = (SELECT max(number) FROM moves WHERE kind = 'contract' AND seat = 0 AND "
               "match_id = %1)"
            << "a contract is refused after input";
    }

    void aHistoryThatDisagreesIsMarkedAndTheTableStays() {
        QFETCH(int, contracts);
        QFETCH(QString, tampering);
        QFETCH(QString, reason);
        ModalAnswerer answerer(AnswerAsThePlayer);
        WindowUnderTest table(3);
        Play(table.window, contracts, 2);
        const qint64 first = Matches()[0].id;
        Play(table.window, 1, 1); // New: the first match is given up
        const TableSnapshot before(table.window.CardTable());
        Execute(QStringLiteral("UPDATE matches SET state = 'in_play' WHERE id = %1").arg(first));
        Execute(tampering.arg(first));
        answerer.Titles.clear();
        table.window.ContinueMatch(first);
        QCOMPARE(answerer.Titles, QStringList{QStringLiteral("Error")});
        QVERIFY(answerer.Texts.back().contains(QLatin1String("cannot be continued: ") + reason));
        QVERIFY(TableSnapshot(table.window.CardTable()) == before);
        const std::vector<MatchSummary> matches = Matches();
        QCOMPARE(matches[1].id, first);
        QCOMPARE(matches[1].state, match_state::Broken);
        QVERIFY2(matches[1].note.startsWith(reason), qPrintable(matches[1].note));
        QVERIFY(matches[0].Unfinished());
    }

    // New asks nothing, and loses nothing: the match it replaces stays unfinished, with
    // its contracts, and Continue Last Match brings it back as it stood.
    void newKeepsTheMatchInPlayToBeContinued() {
        ModalAnswerer answerer(AnswerAsThePlayer);
        WindowUnderTest table(8);
        QVERIFY(ShowAndSettle(table.window));
        QAction* last = table.window.findChild<QAction*>("miContinueLast");
        QVERIFY(!last->isVisible());
        Play(table.window, 1, 3);
        const TableSnapshot first(table.window.CardTable());
        // The match on the table is not one to continue.
        SetAids(table.window, true);
        QVERIFY(last->isVisible());
        QVERIFY(!last->isEnabled());
        SetAids(table.window, false);
        Play(table.window, 0, 2);
        SetAids(table.window, true);
        QVERIFY(last->isEnabled());
        std::vector<MatchSummary> matches = Matches();
        QCOMPARE(matches.size(), std::size_t{2});
        QVERIFY(matches[0].Unfinished());
        QVERIFY(matches[1].Unfinished());
        QCOMPARE(matches[1].contractsPlayed, 1);
        answerer.Titles.clear();
        last->trigger();
        QVERIFY2(answerer.Titles.isEmpty(), qPrintable(answerer.Titles.join(", ")));
        QVERIFY(TableSnapshot(table.window.CardTable()) == first);
        // The second match is now the one to continue, and stays unfinished too.
        QVERIFY(last->isEnabled());
        matches = Matches();
        QVERIFY(matches[0].Unfinished() && matches[1].Unfinished());
    }

    // Continue Last Match takes the newest unfinished match other than the one on the
    // table; finished and broken matches are passed over, and with none it is greyed.
    void continueLastMatchTakesTheNewestUnfinishedOne() {
        std::optional<ModalAnswerer> answerer(std::in_place, AnswerAsThePlayer);
        std::optional<TableSnapshot> older, newer;
        {
            WindowUnderTest table(41);
            QVERIFY(ShowAndSettle(table.window));
            SetAids(table.window, true);
            QVERIFY(!table.window.findChild<QAction*>("miContinueLast")->isEnabled());
            SetAids(table.window, false);
            Play(table.window, 2, 1);
            older.emplace(table.window.CardTable());
            Play(table.window, 1, 2);
            newer.emplace(table.window.CardTable());
            Play(table.window, 0, 1);
        }
        // Newest first: a broken match, the one newer, the older.
        std::vector<MatchSummary> matches = Matches();
        QCOMPARE(matches.size(), std::size_t{3});
        mavo::history::MarkBroken(HistoryDatabase(HistoryPath()), matches[0].id,
                                  QStringLiteral("disagreed"));

        WindowUnderTest table(42);
        QVERIFY(ShowAndSettle(table.window));
        QVERIFY(QTest::qWaitForWindowActive(&table.window));
        QAction* last = table.window.findChild<QAction*>("miContinueLast");
        // Without the aids the keys do nothing.
        QTest::keyClick(table.window.Table(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(table.window.CardTable().GamesPlayed, 0);
        SetAids(table.window, true);
        QVERIFY(last->isEnabled());
        QCOMPARE(last->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
        answerer.emplace(AnswerAsThePlayer);
        QTest::keyClick(table.window.Table(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY2(answerer->Titles.isEmpty(), qPrintable(answerer->Titles.join(", ")));
        QVERIFY(TableSnapshot(table.window.CardTable()) == *newer);
        QVERIFY(last->isEnabled());
        QTest::keyClick(table.window.Table(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(TableSnapshot(table.window.CardTable()) == *older);
        // The newer is left unfinished again, and is the one offered now.
        QVERIFY(last->isEnabled());
        QTest::keyClick(table.window.Table(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(TableSnapshot(table.window.CardTable()) == *newer);
        QVERIFY2(answerer->Titles.isEmpty(), qPrintable(answerer->Titles.join(", ")));
    }

    // The program quit while the chooser was open (a quit event, a log-off): the match
    // stays unfinished with its moves, and goes on at that chooser.
    void aMatchLeftByAQuitInTheChooserIsContinued() {
        qint64 id = 0;
        {
            WindowUnderTest table(5);
            TfrmMavo& window = table.window;
            QVERIFY(ShowAndSettle(window));
            ModalAnswerer quitter([&](QWidget* modal) {
                if (modal->objectName() == QStringLiteral("frmGameChooser") &&
                    window.CardTable().GamesPlayed == 4)
                    QCoreApplication::exit(0);
                else
                    AnswerAsThePlayer(modal);
            });
            // Contract 5 is the player's to choose.
            QTimer::singleShot(0, &window, [&] { Play(window, 4, 0); });
            QCOMPARE(QCoreApplication::exec(), 0);
            QVERIFY(!window.isVisible());
            QVERIFY(window.CardTable().Abandoned());
            id = Matches()[0].id;
        }
        std::vector<MatchSummary> matches = Matches();
        QCOMPARE(matches.size(), std::size_t{1});
        QVERIFY(matches[0].Unfinished());
        QCOMPARE(matches[0].contractsPlayed, 4);

        ModalAnswerer answerer(AnswerAsThePlayer);
        WindowUnderTest table(6);
        QVERIFY(ShowAndSettle(table.window));
        SetAids(table.window, true);
        QAction* last = table.window.findChild<QAction*>("miContinueLast");
        QVERIFY(last->isEnabled());
        last->trigger();
        QCOMPARE(answerer.Titles, QStringList{QStringLiteral("Choose a game")});
        QCOMPARE(table.window.CardTable().GamesPlayed, 4);
        QVERIFY(table.window.CardTable().CurrentGame >= mavo::MavoLayout);
        QVERIFY(table.window.CardTable().AcceptClicks);
        QVERIFY(!table.window.CardTable().Abandoned());
        QVERIFY(Matches()[0].Unfinished());
        QCOMPARE(Matches()[0].id, id);
    }

    // With the aids, the notice after Continue is the continued match's own: the replay's
    // tricks, of the contract before, leave none on the table, whether the replay stops
    // at the player's card or at the player's chooser of the next contract.
    void aContinuedMatchShowsNoNoticeOfAnotherContract_data() {
        QTest::addColumn<bool>("atTheChooser");
        QTest::newRow("at the player's card") << false;
        QTest::newRow("at the player's chooser") << true;
    }
    void aContinuedMatchShowsNoNoticeOfAnotherContract() {
        QFETCH(bool, atTheChooser);
        // The notice on the table as the player's chooser opens over it.
        const TfrmMavo* watched = nullptr;
        QString noticeAtChooser = QStringLiteral("no chooser");
        ModalAnswerer answerer([&](QWidget* modal) {
            if (watched != nullptr && modal->objectName() == QStringLiteral("frmGameChooser"))
                noticeAtChooser = watched->Aids().Notice;
            AnswerAsThePlayer(modal);
        });
        qint64 id = 0;
        {
            WindowUnderTest table(5);
            Play(table.window, 4, 0); // contract 5 is the player's to choose
            id = Matches()[0].id;
        }
        const StoredMatch stored = *LoadMatch(HistoryDatabase(HistoryPath()), id);
        // The contract before ends with a trick, which the aids would tell of.
        QVERIFY(stored.contracts[3].contract > mavo::MavoLayout);
        if (atTheChooser)
            Execute(QStringLiteral("DELETE FROM moves WHERE number >= (SELECT max(number) FROM "
                                   "moves WHERE kind = 'contract' AND seat = 0 AND match_id = "
                                   "%1) AND match_id = %1")
                        .arg(id));

        WindowUnderTest table(6);
        QVERIFY(ShowAndSettle(table.window));
        table.window.findChild<QAction*>("miTableAids")->trigger();
        QVERIFY(table.window.TableAidsOn());
        watched = &table.window;
        answerer.Titles.clear();
        table.window.ContinueMatch(id);
        QVERIFY(QTest::qWaitFor([&] {
            return table.window.CardTable().AcceptClicks && !table.window.Wait().Running();
        }));
        QCOMPARE(table.window.CardTable().GamesPlayed, 4);
        QCOMPARE(answerer.Titles.contains(QStringLiteral("Choose a game")), atTheChooser);
        if (atTheChooser)
            QCOMPARE(noticeAtChooser, QString());
        QCOMPARE(table.window.Aids().Notice, QString());
        QCOMPARE(table.window.Snapshot().Aids.Notice, QString());
    }

    // With the aids, the empty table before the first match says how to go on with an
    // unfinished match, only when there is one; New takes the line away. Without the aids
    // the table shows nothing of it.
    void theEmptyTableOffersAnUnfinishedMatchWithTheAids() {
        ModalAnswerer answerer(AnswerAsThePlayer);
        {
            WindowUnderTest table(9);
            table.window.findChild<QAction*>("miTableAids")->trigger();
            QVERIFY(ShowAndSettle(table.window));
            QCOMPARE(table.window.Aids().StartLine, QString());
            QVERIFY(!QFile::exists(HistoryPath()));
        }
        {
            WindowUnderTest table(9);
            Play(table.window, 1, 1);
        }
        {
            WindowUnderTest table(10);
            QVERIFY(ShowAndSettle(table.window));
            QCOMPARE(table.window.Aids().StartLine, QString());
            QCOMPARE(table.window.Snapshot().Aids.StartLine, QString());
        }
        // The same table, without the line and with it.
        QImage without;
        {
            WindowUnderTest table(10);
            QVERIFY(ShowAndSettle(table.window));
            without = table.window.Surface().copy();
        }
        WindowUnderTest table(10);
        table.window.findChild<QAction*>("miTableAids")->trigger();
        QVERIFY(ShowAndSettle(table.window));
        const QString line = table.window.Aids().StartLine;
        QVERIFY2(line.contains(QLatin1String("Continue Last Match")), qPrintable(line));
        QVERIFY2(line.contains(QLatin1String("Ctrl+Shift+N")), qPrintable(line));
        QCOMPARE(table.window.Snapshot().Aids.StartLine, line);
        QVERIFY(table.window.Table()->accessibleDescription().contains(line));
        const mavo::layout::Rect area = mavo::layout::aids::StartLineArea;
        const QRect place =
            table.window.Viewport().ToDevice(area.left, area.top, area.right, area.bottom);
        QVERIFY(table.window.Surface().copy(place) != without.copy(place));
        // Switched off, the table is the default one again.
        table.window.findChild<QAction*>("miTableAids")->trigger();
        QVERIFY(QTest::qWaitFor([&] { return !table.window.NeedsPaint; }));
        QVERIFY(table.window.Surface() == without);
        table.window.findChild<QAction*>("miTableAids")->trigger();
        QVERIFY(!table.window.Aids().StartLine.isEmpty());
        Play(table.window, 0, 0);
        QCOMPARE(table.window.Aids().StartLine, QString());
        QVERIFY(QTest::qWaitFor([&] {
            return table.window.CardTable().AcceptClicks && !table.window.Wait().Running();
        }));
    }

    void anUnusableFileIsReportedOnceAndLeftAlone() {
        QVERIFY(QDir().mkpath(QFileInfo(HistoryPath()).absolutePath()));
        {
            QFile file(HistoryPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a history\n");
        }
        ModalAnswerer answerer(AnswerAsThePlayer);
        WindowUnderTest table(4);
        Play(table.window, 1, 1);
        Play(table.window, 0, 1);
        QCOMPARE(answerer.Titles.count(QStringLiteral("Error")), 1);
        const int error = static_cast<int>(answerer.Titles.indexOf(QStringLiteral("Error")));
        QVERIFY(answerer.Texts[error].contains(HistoryPath()));
        // Play went on: the chooser of each New, and the first contract's standings.
        QCOMPARE(answerer.Titles.count(QStringLiteral("Score")), 1);
        QFile file(HistoryPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("not a history\n"));
    }
};

QTEST_MAIN(HistoryWindowTest)
#include "history_window_test.moc"
