// The analysis of a stored match: each of the player's decisions weighed from the player's
// view alone (other seats' hidden cards change nothing), the same every time, kept in the
// history and read back only where it still fits, a stopped analysis keeping its part and
// going on from there, a move that does not fit named, and the schema step that adds it.
#include "history/analysis_store.h"
#include "history/history_database.h"
#include "history/history_schema.h"
#include "history/history_statistics.h"
#include "history/match_analysis.h"
#include "history/stored_match.h"
#include "support/played_match.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <stop_token>

using namespace mavo;
using namespace mavo::history;

namespace {

// Small enough for a test, large enough for every kind of decision to be searched.
const players::SearchBudget Quick{.trickSamples = 12, .laySamples = 12, .contractSamples = 12};

struct Result {
    std::vector<DecisionCost> found;
    QString problem;
};

Result Analyse(const StoredMatch& match, const MatchAnalysis& done = {},
               std::size_t stopAfter = SIZE_MAX) {
    Result result;
    std::stop_source stop;
    result.problem = AnalyseMatch(
        match, done, Quick,
        [&](const DecisionCost& cost, int, int) {
            result.found.push_back(cost);
            if (result.found.size() >= stopAfter)
                stop.request_stop();
        },
        stop.get_token());
    return result;
}

} // namespace

class MatchAnalysisTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // A history of its own for each test.
        history_.emplace(
            dir_.filePath(QString::fromLatin1(QTest::currentTestFunction()) + ".sqlite"));
        id_ = fixture::PlayIntoHistory(*history_, 7, 3).id;
        match_ = *LoadMatch(*history_, id_);
    }
    void cleanup() { history_.reset(); }

    void everyDecisionIsWeighedOnceAndTheSameEveryTime() {
        const Result first = Analyse(match_);
        QVERIFY(first.problem.isEmpty());
        std::vector<int> moves;
        for (const DecisionCost& cost : first.found) {
            moves.push_back(cost.move);
            QVERIFY(cost.Cost() >= 0.0);
            QVERIFY(cost.contractNumber >= 1 && cost.contractNumber <= 4);
            const MatchMove& move = match_.moves[static_cast<std::size_t>(cost.move)];
            QCOMPARE(move.value, cost.chosen);
            QCOMPARE(move.kind == MatchMove::Kind::Contract, cost.contractChoice);
        }
        QVERIFY(moves == PlayerDecisions(match_));
        // The opening choice is among eight contracts.
        QCOMPARE(first.found.front().choices, ContractCount);
        QVERIFY(first.found == Analyse(match_).found);
    }

    // Two cards of Sandra's and Ben's first hands change places; neither is played before
    // the player's first card, so the player's first two decisions are seen alike.
    void hiddenCardsChangeNothingTheyCouldNotSee() {
        StoredMatch other = match_;
        std::vector<int> playedBefore;
        const std::vector<int> decisions = PlayerDecisions(match_);
        for (int number = 0; number < decisions[1]; ++number)
            playedBefore.push_back(match_.moves[static_cast<std::size_t>(number)].value);
        const auto unplayed = [&](int card) {
            return std::find(playedBefore.begin(), playedBefore.end(), card) == playedBefore.end();
        };
        auto& sandra = other.deals[0][2];
        auto& ben = other.deals[0][3];
        const auto mine = std::find_if(sandra.begin(), sandra.end(), unplayed);
        const auto his = std::find_if(ben.begin(), ben.end(), unplayed);
        QVERIFY(mine != sandra.end() && his != ben.end());
        std::iter_swap(mine, his);
        QVERIFY(other.deals[0] != match_.deals[0]);

        const Result seen = Analyse(match_, {}, 2);
        const Result hidden = Analyse(other, {}, 2);
        QCOMPARE(hidden.found.size(), std::size_t{2});
        QVERIFY(!hidden.found[1].contractChoice);
        QVERIFY(seen.found == hidden.found);
    }

    void aStoppedAnalysisKeepsItsPartAndGoesOnFromThere() {
        const Result whole = Analyse(match_);
        const Result part = Analyse(match_, {}, 3);
        QVERIFY(part.problem.isEmpty());
        QCOMPARE(part.found.size(), std::size_t{3});
        StoreDecisionCosts(*history_, id_, part.found);

        const MatchAnalysis kept = LoadAnalysis(*history_, match_);
        QVERIFY(kept.decisions == part.found);
        const Result rest = Analyse(match_, kept);
        QVERIFY(rest.problem.isEmpty());
        QCOMPARE(rest.found.size(), whole.found.size() - 3);
        StoreDecisionCosts(*history_, id_, rest.found);
        QVERIFY(LoadAnalysis(*history_, match_).decisions == whole.found);
        // All weighed: nothing is left to do.
        QVERIFY(Analyse(match_, LoadAnalysis(*history_, match_)).found.empty());
    }

    void storedRowsThatNoLongerFitTheMatchAreNotRead() {
        const Result part = Analyse(match_, {}, 4);
        StoreDecisionCosts(*history_, id_, part.found);
        QSqlQuery tamper(history_->Connection());
        QVERIFY(tamper.exec(QStringLiteral("UPDATE decision_costs SET chosen = chosen + 1 WHERE "
                                           "move = %1")
                                .arg(part.found[1].move)));
        QVERIFY(tamper.exec(QStringLiteral("UPDATE decision_costs SET best_points = -1e9 WHERE "
                                           "move = %1")
                                .arg(part.found[2].move)));
        const MatchAnalysis kept = LoadAnalysis(*history_, match_);
        QCOMPARE(kept.decisions.size(), std::size_t{2});
        QVERIFY(kept.decisions[0] == part.found[0]);
        QVERIFY(kept.decisions[1] == part.found[3]);
    }

    void aMoveThatDoesNotFitEndsTheAnalysisThereAndSaysWhich() {
        StoredMatch tampered = match_;
        const std::vector<int> decisions = PlayerDecisions(match_);
        const int bad = decisions[5];
        tampered.moves[static_cast<std::size_t>(bad)].value = 77;
        const Result result = Analyse(tampered);
        QVERIFY2(result.problem.contains(QString::number(bad)), qPrintable(result.problem));
        QCOMPARE(result.found.size(), std::size_t{5});

        StoredMatch fromSeed = match_;
        fromSeed.seatKinds = {};
        QVERIFY(!Analyse(fromSeed).problem.isEmpty());
        StoredMatch brokenDeal = match_;
        brokenDeal.deals[1][0][0] = brokenDeal.deals[1][0][1];
        const Result broken = Analyse(brokenDeal);
        QVERIFY(!broken.problem.isEmpty());
        QVERIFY(broken.found.empty());
    }

    // The Statistics tab's figures: the loss per decision with a choice, in all and per
    // contract, for each analysed match.
    void statisticsGiveTheLossPerDecisionOfEachAnalysedMatch() {
        QVERIFY(LoadHistoryStatistics(history_->Connection()).value->analysed.empty());
        const Result whole = Analyse(match_);
        StoreDecisionCosts(*history_, id_, whole.found);
        int decisions = 0;
        double lost = 0;
        std::array<double, ContractCount> lostIn{};
        std::array<int, ContractCount> decisionsIn{};
        for (const DecisionCost& cost : whole.found) {
            if (cost.choices < 2)
                continue;
            ++decisions;
            lost += cost.Cost();
            lostIn[cost.contract] += cost.Cost();
            ++decisionsIn[cost.contract];
        }
        const HistoryStatistics statistics = *LoadHistoryStatistics(history_->Connection()).value;
        QCOMPARE(statistics.analysed.size(), std::size_t{1});
        const AnalysedMatchLoss& match = statistics.analysed.front();
        QCOMPARE(match.decisions, decisions);
        QVERIFY(qFuzzyCompare(match.lossPerDecision, lost / decisions));
        for (int contract = 0; contract < ContractCount; ++contract) {
            QCOMPARE(match.byContract[contract].has_value(), decisionsIn[contract] > 0);
            if (decisionsIn[contract] > 0)
                QVERIFY(qFuzzyCompare(1 + *match.byContract[contract],
                                      1 + lostIn[contract] / decisionsIn[contract]));
        }
        // A match with Undo is left out with the others.
        QSqlQuery undo(history_->Connection());
        QVERIFY(undo.exec(QStringLiteral("UPDATE matches SET undos = 1")));
        QVERIFY(LoadHistoryStatistics(history_->Connection(), UndoneMatches::LeftOut)
                    .value->analysed.empty());
    }

    // A history of version 4 gains the analysis's table and keeps everything it held.
    void version4HistoryGainsTheAnalysisTable() {
        const QString path = history_->Path();
        history_.reset();
        {
            QSqlDatabase old = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "v4");
            old.setDatabaseName(path);
            QVERIFY(old.open());
            QSqlQuery query(old);
            QVERIFY(query.exec("DROP TABLE decision_costs"));
            QVERIFY(query.exec("PRAGMA user_version = 4"));
            old.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("v4"));
        {
            // Read as it is, it holds no analysis and is not changed.
            const HistoryDatabase read(path, HistoryDatabase::Access::Read);
            QCOMPARE(read.Version(), 4);
            QVERIFY(LoadAnalysis(read, *LoadMatch(read, id_)).decisions.empty());
        }
        history_.emplace(path);
        QCOMPARE(history_->Version(), SchemaVersion);
        QCOMPARE(AnalysisVersion, SchemaVersion);
        const std::optional<StoredMatch> after = LoadMatch(*history_, id_);
        QVERIFY(after);
        QVERIFY(after->moves == match_.moves && after->deals == match_.deals &&
                after->contracts == match_.contracts);
        const Result part = Analyse(*after, {}, 2);
        StoreDecisionCosts(*history_, id_, part.found);
        QVERIFY(LoadAnalysis(*history_, *after).decisions == part.found);
    }

private:
    QTemporaryDir dir_;
    std::optional<HistoryDatabase> history_;
    qint64 id_ = 0;
    StoredMatch match_;
};

QTEST_GUILESS_MAIN(MatchAnalysisTest)
#include "match_analysis_test.moc"
