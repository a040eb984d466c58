/*
 * Loads and saves the weighed decisions of a match as rows of the decision_costs table. Loading
 * reads a match's rows in move order, turns each into a DecisionCost and keeps it only if it
 * agrees with the match's stored moves. Storing writes a batch through one prepared statement
 * inside one transaction. The check is made on loading alone: storing writes what it is given.
 */
#include "history/analysis_store.h"

#include "history/history_schema.h"
#include "history/sql_statement.h"

#include <QSqlQuery>
#include <QVariant>

#include <cmath>

namespace mavo::history {

namespace {

// These words are stored in the kind column, so changing one would make rows already written read
// differently.
const QString ContractKind = QStringLiteral("contract");
const QString CardKind = QStringLiteral("card");

// The row is a decision of this match as it is stored now.
bool Fits(const DecisionCost& cost, const StoredMatch& match) {
    // The move is an index from 0 into match.moves: of 40 moves, 39 passes and 40 is refused. This
    // must come before the indexing below.
    if (cost.move < 0 || static_cast<std::size_t>(cost.move) >= match.moves.size())
        return false;
    const MatchMove& move = match.moves[static_cast<std::size_t>(cost.move)];
    const MatchMove::Kind kind =
        cost.contractChoice ? MatchMove::Kind::Contract : MatchMove::Kind::Card;
    // Contract numbers count from 1, so a NULL column, which toInt turns into 0, is refused here,
    // as it is for choices.
    return move.seat == HumanSeat && move.kind == kind && move.value == cost.chosen &&
           cost.choices >= 1 && cost.contractNumber >= 1 &&
           cost.contractNumber <= ContractsPerMatch && std::isfinite(cost.chosenPoints) &&
           std::isfinite(cost.bestPoints) && cost.Cost() >= 0.0;
}

} // namespace

MatchAnalysis LoadAnalysis(const HistoryDatabase& database, const StoredMatch& match) {
    MatchAnalysis analysis;
    // Opening for reading does not bring an older file up to date, and an empty one has version 0,
    // so this returns before the query names the table.
    if (database.Version() < AnalysisVersion)
        return analysis;
    const QString& path = database.Path();
    QSqlQuery query =
        Prepare(database.Connection(),
                QStringLiteral("SELECT move, kind, contract_number, contract, chosen, best, "
                               "chosen_points, best_points, choices FROM decision_costs "
                               "WHERE match_id = :match ORDER BY move"),
                path);
    query.bindValue(QStringLiteral(":match"), match.summary.id);
    Execute(query, path);
    while (query.next()) {
        DecisionCost cost;
        // Columns are read by position: these indexes must follow the order of the SELECT list.
        cost.move = query.value(0).toInt();
        // Any text other than "contract" counts as a card choice; Fits then drops the row unless
        // that move was a card.
        cost.contractChoice = query.value(1).toString() == ContractKind;
        cost.contractNumber = query.value(2).toInt();
        cost.contract = query.value(3).toInt();
        cost.chosen = query.value(4).toInt();
        cost.best = query.value(5).toInt();
        cost.chosenPoints = query.value(6).toDouble();
        cost.bestPoints = query.value(7).toDouble();
        cost.choices = query.value(8).toInt();
        if (Fits(cost, match))
            analysis.decisions.push_back(cost);
    }
    return analysis;
}

void StoreDecisionCosts(const HistoryDatabase& database, qint64 matchId,
                        const std::vector<DecisionCost>& decisions) {
    // Nothing to store means no write transaction is begun.
    if (decisions.empty())
        return;
    const QString& path = database.Path();
    const QSqlDatabase connection = database.Connection();
    WriteTransaction transaction(connection, path);
    // Prepared once and bound afresh for each row. REPLACE deletes the old row before inserting,
    // so a column left out of this list would not keep its earlier value.
    QSqlQuery insert = Prepare(
        connection,
        QStringLiteral("INSERT OR REPLACE INTO decision_costs (match_id, move, kind, "
                       "contract_number, contract, chosen, best, chosen_points, best_points, "
                       "choices) VALUES (:match, :move, :kind, :number, :contract, :chosen, "
                       ":best, :chosenPoints, :bestPoints, :choices)"),
        path);
    for (const DecisionCost& cost : decisions) {
        insert.bindValue(QStringLiteral(":match"), matchId);
        insert.bindValue(QStringLiteral(":move"), cost.move);
        insert.bindValue(QStringLiteral(":kind"), cost.contractChoice ? ContractKind : CardKind);
        insert.bindValue(QStringLiteral(":number"), cost.contractNumber);
        insert.bindValue(QStringLiteral(":contract"), cost.contract);
        insert.bindValue(QStringLiteral(":chosen"), cost.chosen);
        insert.bindValue(QStringLiteral(":best"), cost.best);
        insert.bindValue(QStringLiteral(":chosenPoints"), cost.chosenPoints);
        insert.bindValue(QStringLiteral(":bestPoints"), cost.bestPoints);
        insert.bindValue(QStringLiteral(":choices"), cost.choices);
        Execute(insert, path);
    }
    // Reached only when every row went in: a throw from Execute skips it.
    transaction.Commit();
}

} // namespace mavo::history
