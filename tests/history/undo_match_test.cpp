// Undo in the history: the player's last decision of the contract under way taken back with
// everything after it, the match played again from the stored moves to just before it,
// the cut and the count in one write, the contract's start as the limit, and a history of
// version 3 brought up to date with its matches intact.
#include "engine/mavo_table.h"
#include "engine/seat_view.h"
#include "engine/silent_host.h"
#include "history/analysis_store.h"
#include "history/history_database.h"
#include "history/history_schema.h"
#include "history/match_replay.h"
#include "history/match_undo.h"
#include "history/match_writer.h"
#include "history/stored_match.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <optional>

using namespace mavo;
using namespace mavo::history;

namespace {

const SeatKinds ClassicOpponents{HumanKind, "classic", "classic", "classic"};

// A computer player that counts the questions it is asked and plays the first legal move.
class CountingPlayer : public ComputerPlayer {
public:
    int asked = 0;
    int TrickCard(const SeatView& view) override { return ++asked, view.FirstLegal(); }
    int LayoutCard(const SeatView& view) override { return ++asked, view.FirstLegal(); }
    int Contract(const SeatView& view) override { return ++asked, view.FirstLegal(); }
};

// The host of a table nobody sees. Every event goes to the writer. The player chooses the
// first open contract, or while a replay's script lasts the stored one (the chooser closes
// without a choice when the script ends there, as the window's replay stops there); the
// table as it stood when the player's chooser opened is kept.
class QuietHost : public SilentHost {
public:
    MatchWriter* writer = nullptr;
    ReplayScript* script = nullptr;
    std::optional<Match> atChooser;

    int ChooseContract() override {
        if (table->Chooser != HumanSeat)
            return table->PickComputerContract();
        if (script != nullptr)
            return script->TakeContract().value_or(NoContract);
        atChooser.emplace(static_cast<const Match&>(*table));
        for (int contract = 0; contract < ContractCount; ++contract) {
            if (!table->PlayedGames[HumanSeat][contract])
                return contract;
        }
        return NoContract;
    }
    void ShowScores() override {
        if (script != nullptr)
            script->CheckContract(*table);
    }
    void EventShown(const MatchEvent& event) override {
        if (writer != nullptr)
            writer->Observe(*table, event);
    }
};

// A table with its host and generator, its computer seats played by counting players.
struct QuietTable {
    explicit QuietTable(MatchWriter* writer) : random(7), table(host, random) {
        host.table = &table;
        host.writer = writer;
        for (int seat = HumanSeat + 1; seat < SeatCount; ++seat)
            table.SetComputerPlayer(seat, &players[seat]);
    }
    int Asked() const { return players[1].asked + players[2].asked + players[3].asked; }
    // The player's last legal card (not the first, so that a later choice can differ).
    void PressLastLegal() {
        for (int slot = HandSize; slot-- > 0;) {
            if (table.IsLegalSlot(slot)) {
                table.PlaySlot(slot);
                return;
            }
        }
        QFAIL("no legal card to press");
    }

    QuietHost host;
    SeededRandom random;
    MavoTable table;
    std::array<CountingPlayer, SeatCount> players;
};

class NameSeats : public ReplaySeats {
public:
    explicit NameSeats(MavoTable& table) : table_(table) {}
    void SetPlayerName(const std::string& name) override { table_.Seats[HumanSeat].Name = name; }
    void SetOpponents(const std::string&) override { QFAIL("a match with moves sets no kind"); }

private:
    MavoTable& table_;
};

// Plays a stored match again on a fresh table, as Continue and Undo do in the window.
std::unique_ptr<QuietTable> Replayed(const StoredMatch& match, MatchWriter* writer) {
    auto quiet = std::make_unique<QuietTable>(writer);
    ReplayScript script(match);
    NameSeats seats(quiet->table);
    quiet->host.script = &script;
    try {
        ReplayMatch(quiet->table, quiet->random, script, seats);
    } catch (const ReplayMismatch& mismatch) {
        qWarning("%s", qPrintable(mismatch.reason()));
        return nullptr;
    }
    quiet->host.script = nullptr;
    return quiet;
}

// Everything of the table that play depends on, and what has been played of the contract.
bool SameTable(const Match& a, const Match& b) {
    for (int seat = 0; seat < SeatCount; ++seat) {
        if (a.Seats[seat].Cards != b.Seats[seat].Cards ||
            a.Seats[seat].Score != b.Seats[seat].Score || a.Seats[seat].Name != b.Seats[seat].Name)
            return false;
    }
    const auto playedA = a.PlayedThisContract();
    const auto playedB = b.PlayedThisContract();
    if (playedA.size() != playedB.size())
        return false;
    for (std::size_t index = 0; index < playedA.size(); ++index) {
        if (playedA[index].seat != playedB[index].seat ||
            playedA[index].card != playedB[index].card)
            return false;
    }
    return a.PlayedGames == b.PlayedGames && a.Trick == b.Trick && a.Laid == b.Laid &&
           a.Leader == b.Leader && a.Chooser == b.Chooser && a.CurrentGame == b.CurrentGame &&
           a.GamesPlayed == b.GamesPlayed && a.SkipNext == b.SkipNext &&
           a.FinishOrder == b.FinishOrder && a.NextDecision().kind == b.NextDecision().kind &&
           a.NextDecision().seat == b.NextDecision().seat;
}

int Count(const HistoryDatabase& history, const QString& sql, qint64 id) {
    QSqlQuery query(history.Connection());
    query.prepare(sql);
    query.addBindValue(id);
    if (!query.exec() || !query.next())
        return -1;
    return query.value(0).toInt();
}

int StoredMoves(const HistoryDatabase& history, qint64 id) {
    return Count(history, QStringLiteral("SELECT count(*) FROM moves WHERE match_id = ?"), id);
}

int StoredUndos(const HistoryDatabase& history, qint64 id) {
    return Count(history, QStringLiteral("SELECT undos FROM matches WHERE id = ?"), id);
}

// How the trick stood as the player decided.
int CardsOnTrick(const Match& table) {
    return static_cast<int>(std::count_if(table.Trick.begin(), table.Trick.end(),
                                          [](int card) { return card != NoCard; }));
}

} // namespace

class UndoMatchTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        history_ = std::make_unique<HistoryDatabase>(dir_.filePath(QStringLiteral("h.sqlite")));
        writer_.emplace(*history_);
    }
    void cleanup() {
        writer_.reset();
        history_.reset();
        QFile::remove(dir_.filePath(QStringLiteral("h.sqlite")));
    }

    // Each of the player's cards of a whole match, taken back right after it was played:
    // the table played again from the history is the table as the player decided, with no
    // computer seat asked; the card played instead then carries the match on. Among them are
    // cards into a trick that others had begun, cards that completed and scored a trick,
    // leads and the layout contract's cards.
    void everyCardTakenBackRestoresTheTableBeforeIt() {
        writer_->StartMatch(7, "You", ClassicOpponents);
        const qint64 id = *writer_->MatchId();
        auto live = std::make_unique<QuietTable>(&*writer_);
        live->table.NewMatch();
        int undos = 0;
        int intoBegunTrick = 0;
        int completingTrick = 0;
        int layoutCards = 0;
        while (!live->table.MatchOver() && undos < 120) {
            const Match before = live->table;
            const int movesBefore = StoredMoves(*history_, id);
            live->PressLastLegal();
            // A card that ended its contract is out of Undo's reach (the next contract's
            // own choice is taken back by the test below).
            if (live->table.MatchOver() || live->table.GamesPlayed != before.GamesPlayed)
                continue;
            const std::optional<StoredMatch> cut = writer_->TakeBackLastDecision();
            QVERIFY(cut);
            ++undos;
            QCOMPARE(StoredMoves(*history_, id), movesBefore);
            QCOMPARE(StoredUndos(*history_, id), undos);
            QCOMPARE(cut->summary.undos, undos);
            auto again = Replayed(*cut, &*writer_);
            QVERIFY(again);
            QVERIFY(SameTable(again->table, before));
            QCOMPARE(again->Asked(), 0);
            if (before.InLayoutContract())
                ++layoutCards;
            else if (CardsOnTrick(before) == SeatCount - 1)
                ++completingTrick;
            else if (CardsOnTrick(before) > 0)
                ++intoBegunTrick;
            // Play goes on from the table played again: the computer seats decide afresh.
            live = std::move(again);
            live->PressLastLegal();
        }
        QVERIFY(intoBegunTrick > 0);
        QVERIFY(completingTrick > 0);
        QVERIFY(layoutCards > 0);
        // What the history holds now plays to the very table on which play went on.
        const std::optional<StoredMatch> stored = LoadMatch(*history_, id);
        QVERIFY(stored);
        QCOMPARE(stored->summary.undos, undos);
        const auto continued = Replayed(*stored, nullptr);
        QVERIFY(continued);
        QVERIFY(SameTable(continued->table, live->table));
        QCOMPARE(VerifyReplay(*stored), live->table.GamesPlayed);
    }

    // Undo after undo walks back to the contract's start: the cards, then the player's own
    // choice of the contract, which reopens the chooser on the table as it was; beyond it
    // nothing is taken back and nothing is written. A contract chosen by a computer seat
    // ends at the player's first card, and a contract just dealt offers nothing.
    void undosWalkBackToTheContractsStartAndNoFurther() {
        writer_->StartMatch(7, "You", ClassicOpponents);
        const qint64 id = *writer_->MatchId();
        auto live = std::make_unique<QuietTable>(&*writer_);
        live->table.NewMatch();
        // The opening contract is the player's choice.
        QVERIFY(live->host.atChooser);
        const Match atChooser = *live->host.atChooser;
        for (int press = 0; press < 3; ++press)
            live->PressLastLegal();
        QCOMPARE(live->table.GamesPlayed, 0);
        int undos = 0;
        std::optional<StoredMatch> cut;
        for (int press = 0; press < 3; ++press) {
            cut = writer_->TakeBackLastDecision();
            QVERIFY(cut);
            ++undos;
        }
        // The fourth takes the choice itself back.
        cut = writer_->TakeBackLastDecision();
        QVERIFY(cut);
        ++undos;
        const auto chooser = Replayed(*cut, &*writer_);
        QVERIFY(chooser);
        QVERIFY(SameTable(chooser->table, atChooser));
        QCOMPARE(chooser->table.NextDecision().kind, Decision::Kind::Contract);
        const int movesLeft = StoredMoves(*history_, id);
        QCOMPARE(movesLeft, 0);
        QVERIFY(!writer_->TakeBackLastDecision());
        QCOMPARE(StoredUndos(*history_, id), undos);
        QCOMPARE(StoredMoves(*history_, id), movesLeft);
        QCOMPARE(
            Count(*history_, QStringLiteral("SELECT count(*) FROM deals WHERE match_id = ?"), id),
            1);

        // The stored match without moves plays again to the chooser; choosing goes on.
        writer_.emplace(*history_);
        std::optional<StoredMatch> stored = LoadMatch(*history_, id);
        writer_->ResumeMatch(*stored);
        live = std::make_unique<QuietTable>(&*writer_);
        {
            ReplayScript script(*stored);
            NameSeats seats(live->table);
            // The script is used up at the chooser, where the player chooses live.
            ReplayMatch(live->table, live->random, script, seats);
        }
        QVERIFY(live->table.NextDecision().kind == Decision::Kind::Card);
        // Into the second contract, chosen by Jack: before the player's first card there
        // is nothing to take back, after it the card alone.
        while (live->table.GamesPlayed < 1)
            live->PressLastLegal();
        QCOMPARE(live->table.Chooser, 1);
        const int movesBefore = StoredMoves(*history_, id);
        QVERIFY(!writer_->TakeBackLastDecision());
        QCOMPARE(StoredMoves(*history_, id), movesBefore);
        live->PressLastLegal();
        QVERIFY(writer_->TakeBackLastDecision());
        QVERIFY(!writer_->TakeBackLastDecision());
    }

    // The point of the cut, from the stored match alone.
    void undoPointIsThePlayersLastMoveOfTheContractUnderWay_data() {
        QTest::addColumn<QString>("moves"); // seat and kind letter: c contract, k card, n name
        QTest::addColumn<int>("deals");
        QTest::addColumn<int>("finished");
        QTest::addColumn<int>("expected"); // -1: nothing to take back
        QTest::newRow("the player's cards") << "0c 0k 1k 2k 3k 0k 1k" << 1 << 0 << 5;
        QTest::newRow("the player's choice") << "0c 1k" << 1 << 0 << 0;
        QTest::newRow("a name change after the card goes with it") << "0c 0k 0n 1k" << 1 << 0 << 1;
        QTest::newRow("another seat's contract, no card of the player's")
            << "0c 0k 1k 2k 3k 1c 2k" << 2 << 1 << -1;
        QTest::newRow("another seat's contract, the player's card")
            << "0c 0k 1k 2k 3k 1c 2k 0k 1k" << 2 << 1 << 7;
        QTest::newRow("a contract over, the next not dealt") << "0c 0k 1k 2k 3k" << 1 << 1 << -1;
        QTest::newRow("the next dealt, not yet chosen") << "0c 0k 1k 2k 3k" << 2 << 1 << -1;
        QTest::newRow("no moves") << "" << 1 << 0 << -1;
    }
    void undoPointIsThePlayersLastMoveOfTheContractUnderWay() {
        QFETCH(QString, moves);
        QFETCH(int, deals);
        QFETCH(int, finished);
        QFETCH(int, expected);
        StoredMatch match;
        match.summary.state = match_state::InPlay;
        match.seatKinds = ClassicOpponents;
        for (const QString& move : moves.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QChar kind = move.at(1);
            match.moves.push_back({move.at(0).digitValue(),
                                   kind == QLatin1Char('c')   ? MatchMove::Kind::Contract
                                   : kind == QLatin1Char('k') ? MatchMove::Kind::Card
                                                              : MatchMove::Kind::Name,
                                   kind == QLatin1Char('n') ? -1 : 0,
                                   kind == QLatin1Char('n') ? "Ann" : ""});
        }
        match.deals.resize(static_cast<std::size_t>(deals));
        match.contracts.resize(static_cast<std::size_t>(finished));
        const std::optional<std::size_t> point = UndoPoint(match);
        QCOMPARE(point ? static_cast<int>(*point) : -1, expected);
        // A finished match, or one that keeps no moves, is never cut.
        match.summary.state = match_state::Finished;
        QVERIFY(!UndoPoint(match));
        match.summary.state = match_state::InPlay;
        match.seatKinds = {};
        QVERIFY(!UndoPoint(match));
    }

    // A history of version 3 is brought up to date: its matches keep every row, count no
    // undos, and continue; Undo then works on them.
    void version3HistoryIsBroughtUpToDateWithItsMatches() {
        writer_->StartMatch(7, "You", ClassicOpponents);
        const qint64 id = *writer_->MatchId();
        {
            auto live = std::make_unique<QuietTable>(&*writer_);
            live->table.NewMatch();
            while (live->table.GamesPlayed < 2)
                live->PressLastLegal();
            live->PressLastLegal();
        }
        const std::optional<StoredMatch> before = LoadMatch(*history_, id);
        QVERIFY(before);
        writer_.reset();
        history_.reset();
        const QString path = dir_.filePath(QStringLiteral("h.sqlite"));
        // The file as version 3 left it.
        {
            QSqlDatabase old = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "v3");
            old.setDatabaseName(path);
            QVERIFY(old.open());
            QSqlQuery query(old);
            QVERIFY(query.exec("ALTER TABLE matches DROP COLUMN undos"));
            QVERIFY(query.exec("DROP TABLE decision_costs"));
            QVERIFY(query.exec("PRAGMA user_version = 3"));
            old.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("v3"));

        history_ = std::make_unique<HistoryDatabase>(path);
        QCOMPARE(history_->Version(), SchemaVersion);
        QVERIFY(!QFile::exists(HistoryDatabase::BackupPath(path, 3)));
        const std::optional<StoredMatch> after = LoadMatch(*history_, id);
        QVERIFY(after);
        QCOMPARE(after->summary.undos, 0);
        QCOMPARE(after->summary.player, before->summary.player);
        QCOMPARE(after->summary.contractsPlayed, before->summary.contractsPlayed);
        QCOMPARE(after->summary.startedUtc, before->summary.startedUtc);
        QVERIFY(after->moves == before->moves);
        QVERIFY(after->deals == before->deals);
        QVERIFY(after->contracts == before->contracts);
        QVERIFY(after->seatKinds == before->seatKinds);
        QCOMPARE(VerifyReplay(*after), 2);

        // An analysis of the player's decisions: the one taken back goes with it.
        const std::optional<std::size_t> point = UndoPoint(*after);
        QVERIFY(point && *point > 0);
        std::vector<DecisionCost> costs;
        for (const int move : PlayerDecisions(*after)) {
            const MatchMove& stored = after->moves[static_cast<std::size_t>(move)];
            costs.push_back({.move = move,
                             .contractChoice = stored.kind == MatchMove::Kind::Contract,
                             .contractNumber = 1,
                             .contract = Wist,
                             .chosen = stored.value,
                             .best = stored.value,
                             .choices = 1});
        }
        StoreDecisionCosts(*history_, id, costs);

        writer_.emplace(*history_);
        writer_->ResumeMatch(*after);
        const std::optional<StoredMatch> cut = writer_->TakeBackLastDecision();
        QVERIFY(cut);
        QCOMPARE(StoredUndos(*history_, id), 1);
        QVERIFY(cut->moves.size() < before->moves.size());
        QCOMPARE(StoredMoves(*history_, id), static_cast<int>(cut->moves.size()));
        const MatchAnalysis kept = LoadAnalysis(*history_, *cut);
        QCOMPARE(kept.decisions.size(), costs.size() - 1);
        QVERIFY(std::all_of(kept.decisions.begin(), kept.decisions.end(),
                            [&](const DecisionCost& cost) { return cost.move < int(*point); }));
        QSqlQuery rows(history_->Connection());
        QVERIFY(rows.exec(QStringLiteral("SELECT count(*) FROM decision_costs")) && rows.next());
        QCOMPARE(rows.value(0).toInt(), static_cast<int>(costs.size()) - 1);
    }

private:
    QTemporaryDir dir_;
    std::unique_ptr<HistoryDatabase> history_;
    std::optional<MatchWriter> writer_;
};

QTEST_GUILESS_MAIN(UndoMatchTest)
#include "undo_match_test.moc"
