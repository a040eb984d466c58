// A stored match as the viewer's steps: the same table, moves and totals as the live match
// showed, a tampered history that names its first move that does not fit, and a match of
// version 2 played again from its seed.
#include "history/history_database.h"
#include "history/match_steps.h"
#include "history/stored_match.h"
#include "support/history_fixture.h"
#include "support/played_match.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace mavo;
using namespace mavo::history;
using fixture::PlayedEvent;

namespace {

using What = MatchStep::What;
using Kind = MatchEvent::Kind;

// Compares only what lies on the table: scores, trick, hands slot by slot, and laid cards. Two
// hands with the same cards in different slots count as different. Whose turn is next is not
// compared.
bool SameTable(const MatchStep& step, const PlayedEvent& live) {
    for (int seat = 0; seat < SeatCount; ++seat) {
        if (step.scores[seat] != live.scores[seat] || step.trick[seat] != live.trick[seat])
            return false;
        for (int slot = 0; slot < HandSize; ++slot) {
            if (step.hands[seat][slot] != live.hands[seat][slot])
                return false;
        }
    }
    return step.laid == live.laid;
}

// Tells which live events have a step of their own. The others give no value, and the caller
// attaches a won trick or a finish to the step before it.
std::optional<What> StepOf(Kind kind) {
    switch (kind) {
    case Kind::ContractChosen:
        return What::ContractChosen;
    case Kind::CardPlayed:
        return What::CardPlayed;
    case Kind::Passed:
        return What::Passed;
    case Kind::Skipped:
        return What::Skipped;
    case Kind::ContractEnded:
        return What::ContractEnded;
    default:
        return std::nullopt;
    }
}

// Passes and skips count as turns too, because they use up the seat's place in a circuit just as a
// card does.
bool IsTurn(const MatchStep& step) {
    return step.what == What::CardPlayed || step.what == What::Passed || step.what == What::Skipped;
}

// Binds the id to the statement's single placeholder. A failed query or an empty result gives -1,
// which is not a valid move number.
int QueryInt(const HistoryDatabase& history, const QString& sql, qint64 id) {
    QSqlQuery query(history.Connection());
    query.prepare(sql);
    query.addBindValue(id);
    if (!query.exec() || !query.next())
        return -1;
    return query.value(0).toInt();
}

} // namespace

// The fixture plays a match into a history and also returns the events as they were shown live,
// with the table at each one. The tests compare the steps built from the stored rows with those
// events, so the two sides come by separate ways from one play.
class MatchStepsTest : public QObject {
    Q_OBJECT
private slots:
    void stepsShowTheMatchAsItWasPlayed() {
        QTemporaryDir dir;
        const HistoryDatabase history(dir.path() + QStringLiteral("/history.sqlite"));
        const fixture::PlayedMatch played = fixture::PlayIntoHistory(history, 7, ContractsPerMatch);
        const StoredMatch match = *LoadMatch(history, played.id);
        const MatchSteps steps = StepsOf(match);
        QVERIFY2(steps.Agrees(), qPrintable(steps.problem));
        QVERIFY(!steps.fromSeed);

        // Everything the table showed on its own is a step, in order, with the table as it
        // was then; a won trick and a finish belong to the card that brought them, and the
        // table is the one the trick's winner is shown on.
        std::size_t next = 0;
        // Holds, for each step, the live event whose table the step must equal. The pointers refer
        // into played.events, which stays unchanged for the rest of the test.
        std::vector<const PlayedEvent*> shown(steps.steps.size());
        for (const PlayedEvent& live : played.events) {
            const MatchEvent& event = live.event;
            if (const std::optional<What> what = StepOf(event.kind)) {
                QVERIFY(next < steps.steps.size());
                shown[next] = &live;
                const MatchStep& step = steps.steps[next++];
                QCOMPARE(step.what, *what);
                // The end of a contract is no seat's act, so its seat is left out of the
                // comparison.
                if (event.kind != Kind::ContractEnded)
                    QCOMPARE(step.seat, event.seat);
                if (event.kind == Kind::CardPlayed)
                    QCOMPARE(step.card, event.card);
                if (event.kind == Kind::ContractEnded) {
                    for (int seat = 0; seat < SeatCount; ++seat)
                        QCOMPARE(step.scores[seat], event.totals[seat]);
                    QCOMPARE(int(step.contractsEnded), int(step.contractNumber));
                    // Contracts count from 1 and the vector from 0: after the first contract ends,
                    // contractsEnded is 1 and the entry is contracts[0].
                    QVERIFY(match.contracts[step.contractsEnded - 1].totals == event.totals);
                }
                continue;
            }
            // Events before the first step, such as those that open the match, have no step to
            // belong to.
            if (next == 0)
                continue;
            const MatchStep& last = steps.steps[next - 1];
            if (event.kind == Kind::TrickWon) {
                QCOMPARE(last.what, What::CardPlayed);
                QCOMPARE(last.trickWinner, event.seat);
                QCOMPARE(last.trickPoints, event.value);
                QVERIFY(last.endsCircuit);
                // Replaces the card's own event with the trick's, so the later table comparison
                // uses the table on which the winner was shown, not the one right after the card
                // was laid.
                shown[next - 1] = &live;
                QVERIFY(last.captions.ShowsHand() && last.captions.HandSeat == event.seat);
            }
            if (event.kind == Kind::Finished)
                QVERIFY(last.finished);
        }
        // Proves that no step is left without an event. The loop below relies on it, as it
        // dereferences every entry of shown.
        QCOMPARE(next, steps.steps.size());
        for (std::size_t index = 0; index < steps.steps.size(); ++index)
            QVERIFY(SameTable(steps.steps[index], *shown[index]));
        QVERIFY(steps.steps.back().matchEnded);
        // With the match over no seat is to move, which is written as -1.
        QCOMPARE(steps.steps.back().nextSeat, std::int8_t{-1});

        // Every choice and card is the stored move that made it.
        for (const MatchStep& step : steps.steps) {
            // Passes, skips and contract ends follow from the rules and have no stored move, so
            // they carry -1.
            if (step.what != What::ContractChosen && step.what != What::CardPlayed) {
                QCOMPARE(step.move, -1);
                continue;
            }
            QVERIFY(step.move >= 0);
            const MatchMove& move = match.moves[static_cast<std::size_t>(step.move)];
            QCOMPARE(move.seat, int(step.seat));
            QCOMPARE(move.value,
                     step.what == What::CardPlayed ? int(step.card) : int(step.contract));
            // The pointer difference is the step's own index. Looking up the step of its move has
            // to lead back to the same step.
            QCOMPARE(*steps.StepOfMove(step.move), std::size_t(&step - steps.steps.data()));
        }

        // A circuit of the layout contract is one turn of each seat at most: a seat's turns
        // (its ace's extra cards included) follow one another.
        int layoutCircuits = 0;
        // Which seats have had a turn in the present circuit, and who played last. Seats 0, 0, 1,
        // 2 are three turns, because the second 0 continues the first; 0, 1, 0 within one circuit
        // fails.
        std::array<bool, SeatCount> hadTurn{};
        int lastSeat = -1;
        for (const MatchStep& step : steps.steps) {
            // Anything outside the layout contract, or a step that is no turn, clears the scan so
            // that one contract's turns do not run into the next.
            if (step.contract != MavoLayout || !IsTurn(step)) {
                hadTurn = {};
                lastSeat = -1;
                continue;
            }
            if (step.seat != lastSeat) {
                QVERIFY2(!hadTurn[step.seat], "a seat has two turns in one circuit");
                hadTurn[step.seat] = true;
            }
            lastSeat = step.seat;
            if (step.endsCircuit) {
                ++layoutCircuits;
                hadTurn = {};
                // Without this reset, a seat that ends one circuit and opens the next would be
                // taken as continuing its old turn and would not be marked.
                lastSeat = -1;
            }
        }
        // With four seats the bound works out to 8. It also keeps the loop above from passing
        // merely because it met no layout circuit.
        QVERIFY(layoutCircuits >= 8 * 4 / SeatCount);
    }

    void anUnfinishedMatchEndsAtThePlayersDecision() {
        QTemporaryDir dir;
        const HistoryDatabase history(dir.path() + QStringLiteral("/history.sqlite"));
        const fixture::PlayedMatch played = fixture::PlayIntoHistory(history, 11, 3, 5);
        const MatchSteps steps = StepsOf(*LoadMatch(history, played.id));
        QVERIFY2(steps.Agrees(), qPrintable(steps.problem));
        QVERIFY(!steps.steps.empty());
        // The last step shows the table waiting for the player, so the viewer stops where the live
        // match stopped.
        QCOMPARE(steps.steps.back().nextSeat, std::int8_t{HumanSeat});
        QCOMPARE(int(steps.steps.back().contractsEnded), 3);
    }

    void aTamperedHistoryNamesItsFirstMoveThatDoesNotFit_data() {
        QTest::addColumn<QString>("tampering"); // bound value: the match's id
        // The move to blame, or none where the deals are to blame.
        QTest::addColumn<QString>("blamed");
        // Has a placeholder of its own. A statement that contains it therefore takes the match's
        // id twice, once in its own condition and once in here.
        const QString seat2Card = QStringLiteral(
            "(SELECT min(number) FROM moves WHERE match_id = ? AND seat = 2 AND kind = 'card')");
        // The card comes from the hand seat 0 was dealt, so seat 2 cannot hold it in that
        // contract. The inner query names no match because the history holds only one.
        QTest::newRow("a card the seat does not hold")
            << "UPDATE moves SET value = (SELECT value FROM moves m WHERE m.seat = 0 AND "
               "m.kind = 'card' ORDER BY number LIMIT 1) WHERE match_id = ? AND number = " +
                   seat2Card
            << seat2Card;
        // Cards are numbered from 0 to 31, so 99 lies outside every hand.
        QTest::newRow("a card number that is no card")
            << "UPDATE moves SET value = 99 WHERE match_id = ? AND number = " + seat2Card
            << seat2Card;
        // Takes the last such choice, so the contracts before it still give steps to show.
        const QString lastContract = QStringLiteral(
            "(SELECT max(number) FROM moves WHERE match_id = ? AND seat = 1 AND kind = "
            "'contract')");
        QTest::newRow("a contract number that is no contract")
            << "UPDATE moves SET value = 12 WHERE match_id = ? AND number = " + lastContract
            << lastContract;
        // The card stays the same and only its seat changes, so the move no longer comes from the
        // seat whose turn it is.
        QTest::newRow("a move of another seat")
            << "UPDATE moves SET seat = 3 WHERE match_id = ? AND number = " + seat2Card
            << seat2Card;
        // No move is altered here, so the blamed column is empty and no move number is expected.
        QTest::newRow("a deal gone")
            << "DELETE FROM deals WHERE match_id = ? AND number = 3" << QString();
    }
    void aTamperedHistoryNamesItsFirstMoveThatDoesNotFit() {
        QFETCH(QString, tampering);
        QFETCH(QString, blamed);
        QTemporaryDir dir;
        const HistoryDatabase history(dir.path() + QStringLiteral("/history.sqlite"));
        const fixture::PlayedMatch played = fixture::PlayIntoHistory(history, 8, 6, 2);
        // Has to be read before the tampering. Once a row's seat is changed to 3, the query for
        // seat 2's first card would find a later move.
        const int expected = blamed.isEmpty()
                                 ? -1
                                 : QueryInt(history, QStringLiteral("SELECT ") + blamed, played.id);
        QSqlQuery tamper(history.Connection());
        tamper.prepare(tampering);
        tamper.addBindValue(played.id);
        // Qt's SQLite driver refuses to run a statement when the number of bound values differs
        // from the number of placeholders.
        if (tampering.count(QLatin1Char('?')) > 1)
            tamper.addBindValue(played.id);
        QVERIFY2(tamper.exec(), qPrintable(tamper.lastError().text()));
        // A statement that matched no row would leave the match intact, and the test would then
        // check nothing.
        QVERIFY(tamper.numRowsAffected() > 0);

        const StoredMatch match = *LoadMatch(history, played.id);
        const MatchSteps steps = StepsOf(match);
        QVERIFY(!steps.Agrees());
        QVERIFY(!steps.steps.empty());
        if (expected >= 0) {
            QVERIFY(steps.badMove.has_value());
            QCOMPARE(int(*steps.badMove), expected);
        }
        // What comes before the first move that does not fit is shown, nothing after it.
        for (const MatchStep& step : steps.steps) {
            // Steps without a stored move carry -1 and pass. Where no move is blamed, the loop has
            // nothing to compare.
            if (steps.badMove)
                QVERIFY(step.move < int(*steps.badMove));
        }
    }

    void aVersion2MatchIsWatchedFromItsSeedWhileItAgrees() {
        QTemporaryDir dir;
        // Played into a history of today, then kept as version 2 kept it: the seed, the
        // player's inputs and the contracts.
        const HistoryDatabase scratch(dir.path() + QStringLiteral("/scratch.sqlite"));
        const fixture::PlayedMatch played = fixture::PlayIntoHistory(scratch, 41, 4, 5);
        StoredMatch old = *LoadMatch(scratch, played.id);
        // The kind of the opponents comes first, ahead of the player's own choices. It is given as
        // text, with -1 in place of a number.
        old.inputs = {{MatchInput::Kind::Opponents, -1, "classic"}};
        for (const PlayedEvent& live : played.events) {
            // Only the player's decisions are inputs; what the computer seats did has to come out
            // of the seed again.
            if (live.event.seat != HumanSeat)
                continue;
            if (live.event.kind == Kind::ContractChosen)
                old.inputs.push_back({MatchInput::Kind::Contract, live.event.contract, {}});
            if (live.event.kind == Kind::CardPlayed)
                old.inputs.push_back({MatchInput::Kind::Card, live.event.card, {}});
        }
        old.seed = played.seed;
        const QString path = dir.path() + QStringLiteral("/history.sqlite");
        fixture::MakeVersion2History(path, old);
        // The game brings it up to date as it opens it.
        const HistoryDatabase history(path);
        // The new file holds a single match, so its id is 1, whatever id it had in the scratch
        // history.
        const StoredMatch match = *LoadMatch(history, 1);
        // Bringing the file up to date does not invent moves the old version did not keep. The
        // steps therefore have to come from the seed, as fromSeed confirms below.
        QVERIFY(!match.KeepsMoves());

        const MatchSteps steps = StepsOf(match);
        QVERIFY2(steps.Agrees(), qPrintable(steps.problem));
        QVERIFY(steps.fromSeed);
        const MatchSteps kept = StepsOf(*LoadMatch(scratch, played.id));
        // The same play as the steps of the match that kept its moves.
        QCOMPARE(steps.steps.size(), kept.steps.size());
        for (std::size_t index = 0; index < steps.steps.size(); ++index) {
            QCOMPARE(steps.steps[index].what, kept.steps[index].what);
            QCOMPARE(steps.steps[index].card, kept.steps[index].card);
            QVERIFY(steps.steps[index].scores == kept.steps[index].scores);
        }

        // Where the seed no longer gives the stored totals, nothing of the play is shown.
        QSqlQuery tamper(history.Connection());
        // Changes one seat's stored total of contract 2 and leaves contract 1 in agreement. The
        // result still has no steps at all, unlike a match with stored moves, which is shown up to
        // the move that does not fit.
        QVERIFY(tamper.exec(QStringLiteral(
            "UPDATE contracts SET total_2 = total_2 + 5 WHERE match_id = 1 AND number = 2")));
        const MatchSteps parted = StepsOf(*LoadMatch(history, 1));
        QVERIFY(!parted.Agrees());
        QVERIFY(parted.fromSeed);
        QVERIFY(parted.steps.empty());
        // The message has to name the first contract that differs, so that the reader learns where
        // the two part.
        QVERIFY2(parted.problem.contains(QStringLiteral("contract 2")), qPrintable(parted.problem));
    }
};

// Runs the slots without a GUI; each _data slot supplies the rows for the test of the same name.
QTEST_GUILESS_MAIN(MatchStepsTest)
#include "match_steps_test.moc"
