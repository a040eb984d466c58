// A match kept in the history and continued: every seat's moves and deals written by the
// writer and played again whoever plays the seats now, a history of version 2 brought up
// to date in place with its matches still continued the old way, and a failed update that
// leaves the old file as it was.
#include "engine/mavo_table.h"
#include "engine/players/strong_player.h"
#include "engine/seat_view.h"
#include "engine/silent_host.h"
#include "history/history_database.h"
#include "history/history_failure.h"
#include "history/history_schema.h"
#include "history/match_replay.h"
#include "history/match_writer.h"
#include "history/stored_match.h"
#include "support/history_fixture.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace mavo;
using namespace mavo::history;

namespace {

const SeatKinds ClassicOpponents{HumanKind, "classic", "classic", "classic"};

// The host of a match that nobody sees. The player chooses the first open contract, or
// the stored one while a replay's script lasts; every event goes to the writer, if any.
class QuietHost : public SilentHost {
public:
    MatchWriter* writer = nullptr;
    ReplayScript* script = nullptr;
    std::vector<MatchEvent> events;
    // The hands as each deal is shown, before anything is played from them.
    std::vector<DealtHands> deals;

    int ChooseContract() override {
        if (table->Chooser != HumanSeat)
            return table->PickComputerContract();
        if (script != nullptr)
            return script->TakeContract().value_or(NoContract);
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
        events.push_back(event);
        if (event.kind == MatchEvent::Kind::Dealt) {
            DealtHands& hands = deals.emplace_back();
            for (int seat = 0; seat < SeatCount; ++seat)
                hands[seat] = table->Seats[seat].Cards;
        }
        if (writer != nullptr)
            writer->Observe(*table, event);
    }
};

// A table of its own with its host and generator.
struct QuietTable {
    explicit QuietTable(std::uint64_t seed) : random(seed), table(host, random) {
        host.table = &table;
    }

    // The New command (the generator's state as it starts is the match's seed), then the
    // player's presses on the first legal card until the contracts are finished and the
    // given number of presses more.
    std::uint64_t Play(int contracts, int pressesMore) {
        const std::uint64_t seed = random.State();
        table.NewMatch();
        while (table.GamesPlayed < contracts)
            PressFirstLegal();
        for (int press = 0; press < pressesMore && !table.MatchOver(); ++press)
            PressFirstLegal();
        return seed;
    }
    void PressFirstLegal() {
        for (int slot = 0; slot < HandSize; ++slot) {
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
};

// The replay's seats: the player's name on the table, and for a match written before
// version 3 the opponents it had (the Classic player, the only kind these matches have).
class TableSeats : public ReplaySeats {
public:
    explicit TableSeats(MavoTable& table) : table_(table) {}
    void SetPlayerName(const std::string& name) override { table_.Seats[HumanSeat].Name = name; }
    void SetOpponents(const std::string& kind) override {
        QCOMPARE(QString::fromStdString(kind), QStringLiteral("classic"));
    }

private:
    MavoTable& table_;
};

// Plays a stored match again on the table.
void Replay(QuietTable& quiet, const StoredMatch& match) {
    ReplayScript script(match);
    TableSeats seats(quiet.table);
    quiet.host.script = &script;
    try {
        ReplayMatch(quiet.table, quiet.random, script, seats);
    } catch (const ReplayMismatch& mismatch) {
        QFAIL(qPrintable(mismatch.reason()));
    }
    quiet.host.script = nullptr;
}

// Everything of the table that play depends on.
bool SameTable(const Match& a, const Match& b) {
    for (int seat = 0; seat < SeatCount; ++seat) {
        if (a.Seats[seat].Cards != b.Seats[seat].Cards ||
            a.Seats[seat].Score != b.Seats[seat].Score || a.Seats[seat].Name != b.Seats[seat].Name)
            return false;
    }
    return a.PlayedGames == b.PlayedGames && a.Trick == b.Trick && a.Laid == b.Laid &&
           a.Leader == b.Leader && a.Chooser == b.Chooser && a.CurrentGame == b.CurrentGame &&
           a.GamesPlayed == b.GamesPlayed && a.SkipNext == b.SkipNext &&
           a.FinishOrder == b.FinishOrder && a.NextDecision().kind == b.NextDecision().kind &&
           a.NextDecision().seat == b.NextDecision().seat;
}

// A computer player that must not be asked: it counts the questions and plays the first
// legal move, so that a fault shows as a count rather than as a crash.
class CountingPlayer : public ComputerPlayer {
public:
    int asked = 0;
    int TrickCard(const SeatView& view) override { return ++asked, view.FirstLegal(); }
    int LayoutCard(const SeatView& view) override { return ++asked, view.FirstLegal(); }
    int Contract(const SeatView& view) override { return ++asked, view.FirstLegal(); }
};

int Count(const HistoryDatabase& history, const QString& sql, qint64 id) {
    QSqlQuery query(history.Connection());
    query.prepare(sql);
    query.addBindValue(id);
    if (!query.exec() || !query.next())
        return -1;
    return query.value(0).toInt();
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A match as a history of version 2 kept it: its seed, the opponents and the player's
// inputs, and its finished contracts. Played on a table of its own.
struct OldMatch {
    std::uint64_t seed = 0;
    std::vector<MatchInput> inputs;
    std::vector<StoredContract> contracts;
    QuietTable played{41};

    OldMatch(int contracts, int pressesMore) {
        seed = played.Play(contracts, pressesMore);
        const Match& table = played.table;
        int number = 0;
        for (const MatchEvent& event : played.host.events) {
            if (event.kind == MatchEvent::Kind::ContractChosen && event.seat == HumanSeat)
                inputs.push_back({MatchInput::Kind::Contract, event.contract, {}});
            if (event.kind == MatchEvent::Kind::CardPlayed && event.seat == HumanSeat)
                inputs.push_back({MatchInput::Kind::Card, event.card, {}});
            if (event.kind == MatchEvent::Kind::ContractEnded) {
                StoredContract contract{++number, 0, event.contract, {}, {}};
                for (int seat = 0; seat < SeatCount; ++seat) {
                    contract.points[seat] = event.points[seat];
                    contract.totals[seat] = event.totals[seat];
                }
                this->contracts.push_back(contract);
            }
        }
        // The chooser goes round from the player.
        for (StoredContract& contract : this->contracts)
            contract.chooser = (contract.number - 1) % SeatCount;
        QVERIFY(!table.MatchOver());
    }
};

// The old match as version 2 kept it, unfinished.
StoredMatch AsVersion2(const OldMatch& old) {
    StoredMatch match;
    match.summary.player = QStringLiteral("You");
    match.summary.opponents = QStringLiteral("classic");
    match.summary.state = match_state::InPlay;
    match.seed = old.seed;
    match.inputs = {{MatchInput::Kind::Opponents, -1, "classic"}};
    match.inputs.insert(match.inputs.end(), old.inputs.begin(), old.inputs.end());
    match.contracts = old.contracts;
    return match;
}

} // namespace

class ContinueMatchTest : public QObject {
    Q_OBJECT
private slots:
    void wholeMatchComesBackWithEveryMoveAndDeal() {
        QTemporaryDir dir;
        HistoryDatabase history(dir.path() + QStringLiteral("/history.sqlite"));
        MatchWriter writer(history);
        QuietTable quiet(7);
        quiet.host.writer = &writer;
        quiet.table.Seats[HumanSeat].Name = "Zoë";
        writer.StartMatch(quiet.random.State(), "Zoë", ClassicOpponents);
        const qint64 id = *writer.MatchId();
        quiet.Play(ContractsPerMatch, 0);
        QVERIFY(quiet.table.MatchOver());
        QVERIFY(!writer.MatchId()); // the 32nd contract finished it

        std::vector<MatchMove> moves;
        for (const MatchEvent& event : quiet.host.events) {
            if (event.kind == MatchEvent::Kind::ContractChosen)
                moves.push_back({event.seat, MatchMove::Kind::Contract, event.contract, {}});
            if (event.kind == MatchEvent::Kind::CardPlayed)
                moves.push_back({event.seat, MatchMove::Kind::Card, event.card, {}});
        }
        const StoredMatch match = *LoadMatch(history, id);
        QVERIFY(match.KeepsMoves());
        QVERIFY(match.seatKinds == ClassicOpponents);
        QCOMPARE(match.summary.state, match_state::Finished);
        QCOMPARE(match.summary.player, QStringLiteral("Zoë"));
        QCOMPARE(match.summary.opponents, QStringLiteral("classic"));
        QVERIFY(match.inputs.empty());
        QCOMPARE(match.moves.size(), moves.size());
        QVERIFY(match.moves == moves);
        // Every seat's moves are there: each seat chose 8 contracts.
        for (int seat = 0; seat < SeatCount; ++seat)
            QCOMPARE(std::count_if(match.moves.begin(), match.moves.end(),
                                   [&](const MatchMove& move) {
                                       return move.seat == seat &&
                                              move.kind == MatchMove::Kind::Contract;
                                   }),
                     8);
        QCOMPARE(match.deals.size(), std::size_t{32});
        QVERIFY(match.deals == quiet.host.deals);
        for (const DealtHands& deal : match.deals)
            QVERIFY(IsWholeDeck(deal));
        QCOMPARE(match.contracts.size(), std::size_t{32});
        QCOMPARE(match.contracts.back().totals[1], quiet.table.Seats[1].Score);

        // The deals and moves alone play the whole match again, on another stream of chance.
        QuietTable again(12345);
        Replay(again, match);
        QVERIFY(SameTable(again.table, quiet.table));
        QCOMPARE(VerifyReplay(match), 32);
    }

    void aStoredMatchPlaysAgainWhoeverPlaysTheSeats() {
        QTemporaryDir dir;
        HistoryDatabase history(dir.path() + QStringLiteral("/history.sqlite"));
        qint64 id = 0;
        QuietTable original(3);
        {
            MatchWriter writer(history);
            original.host.writer = &writer;
            writer.StartMatch(original.random.State(), "You", ClassicOpponents);
            id = *writer.MatchId();
            original.Play(9, 3);
            QVERIFY(std::any_of(original.host.events.begin(), original.host.events.end(),
                                [](const MatchEvent& event) {
                                    return event.kind == MatchEvent::Kind::ContractChosen &&
                                           event.contract == MavoLayout;
                                }));
            // The name reaches the layout contract's finishing order.
            writer.NameChanged("Yves");
            original.table.Seats[HumanSeat].Name = "Yves";
            original.host.writer = nullptr;
        }
        const StoredMatch match = *LoadMatch(history, id);
        QCOMPARE(match.moves.back().kind, MatchMove::Kind::Name);

        // Other computer players now: none of them is asked while the stored moves last.
        QuietTable replayed(99);
        CountingPlayer counting;
        for (int seat = 1; seat < SeatCount; ++seat)
            replayed.table.SetComputerPlayer(seat, &counting);
        MatchWriter writer(history);
        replayed.host.writer = &writer;
        writer.ResumeMatch(match);
        Replay(replayed, match);
        QCOMPARE(counting.asked, 0);
        QVERIFY(SameTable(replayed.table, original.table));
        QCOMPARE(replayed.table.Seats[HumanSeat].Name, std::string("Yves"));
        // Nothing was written twice; play goes on with the players seated now.
        QCOMPARE(LoadMatch(history, id)->moves.size(), match.moves.size());
        replayed.PressFirstLegal();
        QVERIFY(counting.asked > 0);
        const StoredMatch after = *LoadMatch(history, id);
        QVERIFY(after.moves.size() > match.moves.size());
        QVERIFY(std::equal(match.moves.begin(), match.moves.end(), after.moves.begin()));
        QCOMPARE(after.moves[match.moves.size()].seat, HumanSeat);

        // The Strong player as the opponents: the replayed part agrees all the same.
        QuietTable strong(5);
        players::StrongPlayer strongPlayer;
        for (int seat = 1; seat < SeatCount; ++seat)
            strong.table.SetComputerPlayer(seat, &strongPlayer);
        Replay(strong, match);
        QVERIFY(SameTable(strong.table, original.table));
    }

    void aHistoryThatDisagreesWithItsMovesIsReported_data() {
        QTest::addColumn<QString>("tampering"); // bound value: the match's id
        QTest::addColumn<QString>("reason");
        QTest::newRow("a computer seat's card it does not hold")
            << "UPDATE moves SET value = (SELECT value FROM moves m WHERE m.seat = 0 AND "
               "m.kind = 'card' ORDER BY number LIMIT 1) WHERE match_id = ? AND number = "
               "(SELECT min(number) FROM moves WHERE seat = 2 AND kind = 'card')"
            << "cannot be played at that point";
        QTest::newRow("a computer seat's contract chosen twice")
            << "UPDATE moves SET value = (SELECT value FROM moves m WHERE m.seat = 1 AND "
               "m.kind = 'contract' ORDER BY number LIMIT 1) WHERE match_id = ? AND number = "
               "(SELECT max(number) FROM moves WHERE seat = 1 AND kind = 'contract')"
            << "a contract is refused after input";
        QTest::newRow("moves in another order")
            << "DELETE FROM moves WHERE match_id = ? AND number = (SELECT min(number) FROM "
               "moves WHERE seat = 3 AND kind = 'card')"
            << "cannot be played at that point";
        QTest::newRow("a deal with a card twice")
            << "UPDATE deals SET cards = zeroblob(32) WHERE match_id = ? AND number = 2"
            << "the deal of contract 2 is not a whole deck";
        QTest::newRow("totals differ")
            << "UPDATE contracts SET total_3 = total_3 + 5 WHERE match_id = ? AND number = 1"
            << "contract 1 ends with the totals";
    }
    void aHistoryThatDisagreesWithItsMovesIsReported() {
        QFETCH(QString, tampering);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        HistoryDatabase history(dir.path() + QStringLiteral("/history.sqlite"));
        qint64 id = 0;
        {
            MatchWriter writer(history);
            QuietTable quiet(8);
            quiet.host.writer = &writer;
            writer.StartMatch(quiet.random.State(), "You", ClassicOpponents);
            id = *writer.MatchId();
            quiet.Play(6, 2); // seat 1 has chosen two contracts
        }
        QSqlQuery tamper(history.Connection());
        tamper.prepare(tampering);
        tamper.addBindValue(id);
        QVERIFY2(tamper.exec(), qPrintable(tamper.lastError().text()));
        QVERIFY(tamper.numRowsAffected() > 0);
        try {
            VerifyReplay(*LoadMatch(history, id));
            QFAIL("a history that disagrees was replayed");
        } catch (const ReplayMismatch& mismatch) {
            QVERIFY2(mismatch.reason().contains(reason), qPrintable(mismatch.reason()));
        }
    }

    void version2HistoryIsBroughtUpToDateAndItsMatchContinues() {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/history.sqlite");
        const OldMatch old(4, 5);
        fixture::MakeVersion2History(path, AsVersion2(old));
        const QString backup = HistoryDatabase::BackupPath(path, 2);

        HistoryDatabase history(path);
        QSqlQuery version(history.Connection());
        QVERIFY(version.exec(QStringLiteral("PRAGMA user_version")) && version.next());
        QCOMPARE(version.value(0).toInt(), SchemaVersion);
        QVERIFY(!QFile::exists(backup));
        QVERIFY(!QFile::exists(backup + QStringLiteral("-wal")));

        // The match is as it was, and continues from its seed and the player's inputs.
        const StoredMatch match = *LoadMatch(history, 1);
        QVERIFY(!match.KeepsMoves());
        QVERIFY(match.summary.Unfinished());
        QCOMPARE(match.inputs.size(), old.inputs.size() + 1);
        QVERIFY(std::equal(old.inputs.begin(), old.inputs.end(), match.inputs.begin() + 1));
        QVERIFY(match.contracts == old.contracts);
        QCOMPARE(VerifyReplay(match), 4);

        MatchWriter writer(history);
        QuietTable continued(77);
        continued.host.writer = &writer;
        writer.ResumeMatch(match);
        Replay(continued, match);
        QVERIFY(SameTable(continued.table, old.played.table));
        QCOMPARE(
            Count(history, QStringLiteral("SELECT count(*) FROM inputs WHERE match_id = ?"), 1),
            static_cast<int>(match.inputs.size()));
        // It goes on keeping the player's inputs, as it did.
        continued.PressFirstLegal();
        const StoredMatch after = *LoadMatch(history, 1);
        QCOMPARE(after.inputs.size(), match.inputs.size() + 1);
        QCOMPARE(after.inputs.back().kind, MatchInput::Kind::Card);
        QVERIFY(after.moves.empty() && after.deals.empty());
    }

    void aFailedUpdateLeavesTheOldFileAsItWas() {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/history.sqlite");
        const OldMatch old(2, 1);
        // A table of the name version 3 makes: the update cannot make its own.
        fixture::MakeVersion2History(path, AsVersion2(old),
                                     {QStringLiteral("CREATE TABLE moves (x)")});
        const QByteArray before = Contents(path);
        try {
            HistoryDatabase history(path);
            QFAIL("the update went through");
        } catch (const HistoryFailure& failure) {
            QVERIFY(failure.Message().contains(path));
        }
        QCOMPARE(Contents(path), before);
        // The copy taken before the update is still there: the update never committed.
        QCOMPARE(Contents(HistoryDatabase::BackupPath(path, 2)), before);
    }
};

QTEST_GUILESS_MAIN(ContinueMatchTest)
#include "continue_match_test.moc"
