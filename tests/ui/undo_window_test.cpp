// Game > Undo in the window: Table Aids' own, offered only when the contract under way
// holds a decision of the player's; a card or a contract choice taken back leaves the
// table, its captions, the notice, the screen reader's words, the score sheet and the
// history as they were before it, with the undo counted.
#include "dialogs/score_sheet_window.h"
#include "history/history_database.h"
#include "history/history_location.h"
#include "history/stored_match.h"
#include "ui/input_wait.h"
#include "ui/window_fixture.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTest>

using namespace mavo::history;

namespace {

void RemoveHistory() {
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(DefaultHistoryPath() + QLatin1String(suffix));
}

QAction* Item(TfrmMavo& window, const char* name) {
    return window.findChild<QAction*>(QLatin1String(name));
}

// The table as the player sees it and the driver needs it.
struct SeenTable {
    std::array<mavo::TCards, mavo::SeatCount> seats;
    std::array<std::array<bool, mavo::ContractCount>, mavo::SeatCount> played;
    std::array<int, mavo::SeatCount> trick;
    std::array<bool, mavo::DeckSize> laid;
    int leader, chooser, contract, gamesPlayed;
    bool acceptClicks;
    mavo::TableCaptions captions;

    explicit SeenTable(const mavo::MavoTable& t)
        : seats(t.Seats), played(t.PlayedGames), trick(t.Trick), laid(t.Laid), leader(t.Leader),
          chooser(t.Chooser), contract(t.CurrentGame), gamesPlayed(t.GamesPlayed),
          acceptClicks(t.AcceptClicks), captions(t.Captions) {}

    bool operator==(const SeenTable& other) const {
        for (int seat = 0; seat < mavo::SeatCount; ++seat) {
            if (seats[seat].Cards != other.seats[seat].Cards ||
                seats[seat].Score != other.seats[seat].Score)
                return false;
        }
        return played == other.played && trick == other.trick && laid == other.laid &&
               leader == other.leader && chooser == other.chooser && contract == other.contract &&
               gamesPlayed == other.gamesPlayed && acceptClicks == other.acceptClicks &&
               captions == other.captions;
    }
};

// The table waits for the player again: the aids' steps and the moves are over.
bool Settled(TfrmMavo& window) {
    return QTest::qWaitFor([&] {
        return window.CardTable().AcceptClicks && !window.Wait().Running() &&
               !window.CardTable().Suspended();
    });
}

// A press on a card the rules allow (the last one, or the first), through the window's
// own press handler, where the card is shown (with the aids, the hand is sorted).
void PressLegal(TfrmMavo& window, bool last = true) {
    for (int index = 0; index < mavo::HandSize; ++index) {
        const int slot = last ? mavo::HandSize - 1 - index : index;
        if (window.CardTable().IsLegalSlot(slot)) {
            const int place = window.TableAidsOn() ? window.ShownHand().PlaceOf(slot) : slot;
            const mavo::layout::Point corner = mavo::layout::HandSlotPlace(place);
            window.FormMouseDown(corner.x + mavo::layout::CardWidth / 2,
                                 corner.y + mavo::layout::CardHeight / 2);
            return;
        }
    }
    QFAIL("no legal card to press");
}

// New, then presses until the given number of contracts is finished.
void PlayContracts(TfrmMavo& window, int contracts) {
    Item(window, "miNew")->trigger();
    while (window.CardTable().GamesPlayed < contracts)
        PressLegal(window);
}

StoredMatch StoredOnTable() {
    const HistoryDatabase history(DefaultHistoryPath());
    return *LoadMatch(history, ListMatches(history).front().id);
}

} // namespace

class UndoWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() { RemoveHistory(); }

    // Without the aids the Game menu is the default one: Undo is hidden, and neither it nor
    // its key does anything.
    void withoutTheAidsUndoIsNotThere() {
        ModalAnswerer answerer(AnswerAsThePlayer);
        WindowUnderTest table(3);
        QVERIFY(ShowAndSettle(table.window));
        PlayContracts(table.window, 0);
        PressLegal(table.window);
        QAction* undo = Item(table.window, "miUndo");
        QVERIFY(!undo->isVisible());
        QVERIFY(!table.window.CanUndo());
        const SeenTable before(table.window.CardTable());
        const std::size_t moves = StoredOnTable().moves.size();
        table.window.miUndoClick();
        QTest::keyClick(table.window.Table(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(SeenTable(table.window.CardTable()) == before);
        QCOMPARE(StoredOnTable().moves.size(), moves);
        QCOMPARE(StoredOnTable().summary.undos, 0);
        // With the aids it stands beside Continue Last Match.
        Item(table.window, "miTableAids")->trigger();
        QVERIFY(undo->isVisible());
        QCOMPARE(undo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
        const QList<QAction*> game = table.window.findChild<QMenu*>("miGame")->actions();
        QCOMPARE(game.indexOf(undo), game.indexOf(Item(table.window, "miContinueLast")) + 1);
    }

    // A card of a contract a computer seat chose: before it nothing can be taken back; after
    // it Undo brings back the table as it was, names the card taken back on the table and to
    // the screen reader, counts the undo in the history, the score sheet and the History,
    // and refuses to go further. A card played instead then goes on, and the history
    // continues to that very table.
    void aCardIsTakenBackAndPlayGoesOnFromThere() {
        ModalAnswerer answerer(AnswerAsThePlayer);
        qint64 id = 0;
        std::optional<SeenTable> live;
        {
            WindowUnderTest table(3);
            QVERIFY(ShowAndSettle(table.window));
            PlayContracts(table.window, 1); // the second contract is Jack's choice
            Item(table.window, "miTableAids")->trigger();
            QVERIFY(Settled(table.window));
            QAction* undo = Item(table.window, "miUndo");
            QVERIFY(!table.window.CanUndo());
            QVERIFY(!undo->isEnabled());

            const SeenTable before(table.window.CardTable());
            const std::size_t moves = StoredOnTable().moves.size();
            const mavo::TCards hand = table.window.CardTable().Seats[mavo::HumanSeat];
            PressLegal(table.window);
            QVERIFY(Settled(table.window));
            QVERIFY(table.window.CanUndo());
            QVERIFY(undo->isEnabled());
            QVERIFY(StoredOnTable().moves.size() > moves);
            table.window.miScoreSheetClick();

            undo->trigger();
            QVERIFY(Settled(table.window));
            QVERIFY(SeenTable(table.window.CardTable()) == before);
            const QString notice = table.window.Aids().Notice;
            QVERIFY2(notice.startsWith(QLatin1String("Taken back: your ")), qPrintable(notice));
            QCOMPARE(table.window.Snapshot().Aids.Notice, notice);
            QVERIFY(QTest::qWaitFor([&] { return !table.window.NeedsPaint; }));
            QVERIFY(table.window.Table()->accessibleDescription().contains(notice));
            const StoredMatch stored = StoredOnTable();
            id = stored.summary.id;
            QCOMPARE(stored.moves.size(), moves);
            QCOMPARE(stored.summary.undos, 1);
            QCOMPARE(table.window.MatchUndos(), 1);
            const auto* sheet = table.window.ScoreSheet().Window();
            QVERIFY(sheet != nullptr);
            const auto* said = sheet->findChild<QLabel*>(QStringLiteral("lblUndos"));
            QVERIFY(said != nullptr && said->isVisibleTo(sheet));
            QCOMPARE(said->text(), QStringLiteral("Undo was used once in this match."));
            // The contract's start: nothing more to take back.
            QVERIFY(!table.window.CanUndo());
            QVERIFY(!undo->isEnabled());
            table.window.miUndoClick();
            QCOMPARE(StoredOnTable().summary.undos, 1);

            // Another card this time; the computer seats decide afresh.
            QVERIFY(table.window.CardTable().Seats[mavo::HumanSeat].Cards == hand.Cards);
            PressLegal(table.window, false);
            QVERIFY(Settled(table.window));
            live.emplace(table.window.CardTable());
        }
        WindowUnderTest table(77);
        QVERIFY(ShowAndSettle(table.window));
        table.window.ContinueMatch(id);
        QVERIFY(SeenTable(table.window.CardTable()) == *live);
        QCOMPARE(table.window.MatchUndos(), 1);
    }

    // The player's own choice of a contract, taken back before any card of it: the chooser
    // opens again over the table as it was, and what is chosen then is written.
    void aContractChoiceIsTakenBack() {
        ModalAnswerer answerer(AnswerAsThePlayer);
        WindowUnderTest table(5);
        QVERIFY(ShowAndSettle(table.window));
        PlayContracts(table.window, 4); // contract 5 is the player's to choose
        Item(table.window, "miTableAids")->trigger();
        QVERIFY(Settled(table.window));
        QCOMPARE(table.window.CardTable().Chooser, mavo::HumanSeat);
        const int chosen = table.window.CardTable().CurrentGame;
        const std::size_t moves = StoredOnTable().moves.size();
        QVERIFY(table.window.CanUndo());
        answerer.Titles.clear();
        Item(table.window, "miUndo")->trigger();
        QCOMPARE(answerer.Titles, QStringList{QStringLiteral("Choose a game")});
        QVERIFY(Settled(table.window));
        QCOMPARE(table.window.CardTable().GamesPlayed, 4);
        QCOMPARE(table.window.CardTable().CurrentGame, chosen);
        const StoredMatch stored = StoredOnTable();
        QCOMPARE(stored.summary.undos, 1);
        QVERIFY(stored.moves.size() >= moves);
        // Chosen again, and only once.
        QCOMPARE(std::count_if(
                     stored.moves.begin(), stored.moves.end(),
                     [](const MatchMove& move) { return move.kind == MatchMove::Kind::Contract; }),
                 5);
    }
};

QTEST_MAIN(UndoWindowTest)
#include "undo_window_test.moc"
