#include "history/history_statistics.h"

#include "history/history_schema.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <cmath>
#include <limits>

namespace mavo::history {

namespace {

// Every query is a constant statement; the one value from outside is bound.
std::optional<QSqlQuery> Run(const QSqlDatabase& database, const QString& sql, QString& error,
                             const QVariant& bound = {}) {
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.prepare(sql)) {
        error = query.lastError().text();
        return std::nullopt;
    }
    if (bound.isValid())
        query.addBindValue(bound);
    if (!query.exec()) {
        error = query.lastError().text();
        return std::nullopt;
    }
    return query;
}

// The history is a file anyone can edit, and SQLite keeps any number in any column: a
// figure read from it may be out of range, or a mean may run to infinity or to no number
// at all. Such a figure is treated as unknown.
std::optional<double> FiniteValue(const QVariant& value) {
    if (value.isNull())
        return std::nullopt;
    const double number = value.toDouble();
    if (!std::isfinite(number))
        return std::nullopt;
    return number;
}

std::optional<int> IntValue(const QVariant& value) {
    const std::optional<double> number = FiniteValue(value);
    if (!number || *number < std::numeric_limits<int>::min() ||
        *number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*number);
}

// The matches the statistics read: the whole table, or (leaving out the matches with
// undos) a view of it under the same name. Constant text either way.
QString MatchesTable(bool leaveOut) {
    return leaveOut ? QStringLiteral("(SELECT * FROM matches WHERE undos = 0) AS matches")
                    : QStringLiteral("matches");
}

bool ReadOverview(const QSqlDatabase& database, HistoryStatistics& statistics, QString& error,
                  bool leaveOut) {
    std::optional<QSqlQuery> query =
        Run(database,
            QStringLiteral("SELECT COUNT(*), "
                           "  COALESCE(SUM(state = 'finished'), 0), "
                           "  COALESCE(SUM(state = 'finished' AND player_place = 1), 0), "
                           "  AVG(CASE WHEN state = 'finished' THEN player_total END), "
                           "  MAX(CASE WHEN state = 'finished' THEN player_total END), "
                           "  MIN(CASE WHEN state = 'finished' THEN player_total END) "
                           "FROM %1")
                .arg(MatchesTable(leaveOut)),
            error);
    if (!query)
        return false;
    if (!query->next()) {
        error = query->lastError().text();
        return false;
    }
    statistics.played = query->value(0).toInt();
    statistics.finished = query->value(1).toInt();
    statistics.won = query->value(2).toInt();
    if (statistics.finished > 0) {
        statistics.meanTotal = FiniteValue(query->value(3));
        statistics.bestTotal = IntValue(query->value(4));
        statistics.worstTotal = IntValue(query->value(5));
    }
    return true;
}

bool ReadOpponents(const QSqlDatabase& database, HistoryStatistics& statistics, QString& error,
                   bool leaveOut) {
    std::optional<QSqlQuery> query =
        Run(database,
            QStringLiteral("SELECT opponents, COUNT(*), COALESCE(SUM(player_place = 1), 0) "
                           "FROM %1 WHERE state = 'finished' "
                           "GROUP BY opponents ORDER BY opponents")
                .arg(MatchesTable(leaveOut)),
            error);
    if (!query)
        return false;
    while (query->next())
        statistics.byOpponents.push_back(
            {query->value(0).toString(), query->value(1).toInt(), query->value(2).toInt()});
    return true;
}

bool ReadContracts(const QSqlDatabase& database, HistoryStatistics& statistics, QString& error,
                   bool leaveOut) {
    for (int contract = 0; contract < ContractCount; ++contract)
        statistics.contracts[contract].contract = contract;
    // Counting every match, the index on the contracts is read in order.
    std::optional<QSqlQuery> query =
        Run(database,
            QStringLiteral("SELECT contract, COUNT(*), AVG(points_0), "
                           "  AVG(points_1 + points_2 + points_3) / 3.0 "
                           "FROM contracts %1GROUP BY contract")
                .arg(leaveOut ? QStringLiteral("WHERE match_id IN (SELECT id FROM matches "
                                               "WHERE undos = 0) ")
                              : QString()),
            error);
    if (!query)
        return false;
    while (query->next()) {
        const int contract = query->value(0).toInt();
        // A contract index this program does not know is left out of the comparison.
        if (contract < 0 || contract >= ContractCount)
            continue;
        ContractComparison& row = statistics.contracts[contract];
        row.played = query->value(1).toInt();
        row.playerMean = FiniteValue(query->value(2)).value_or(0.0);
        row.fieldMean = FiniteValue(query->value(3)).value_or(0.0);
    }
    return true;
}

bool ReadTotals(const QSqlDatabase& database, HistoryStatistics& statistics, QString& error,
                bool leaveOut) {
    std::optional<QSqlQuery> query =
        Run(database,
            QStringLiteral("SELECT started_utc, player_total FROM %1 "
                           "WHERE state = 'finished' ORDER BY started_utc, id")
                .arg(MatchesTable(leaveOut)),
            error);
    if (!query)
        return false;
    statistics.totals.reserve(static_cast<std::size_t>(statistics.finished));
    while (query->next()) {
        // A total no match can reach is left off the time line.
        if (const std::optional<int> total = IntValue(query->value(1)))
            statistics.totals.push_back({ParseHistoryTime(query->value(0).toString()), *total});
    }
    return true;
}

bool ReadAnalysed(const QSqlDatabase& database, HistoryStatistics& statistics, QString& error,
                  bool leaveOut) {
    std::optional<QSqlQuery> query =
        Run(database,
            QStringLiteral("SELECT matches.id, matches.started_utc, d.contract, COUNT(*), "
                           "  SUM(d.best_points - d.chosen_points) "
                           "FROM decision_costs AS d JOIN %1 ON matches.id = d.match_id "
                           "WHERE d.choices > 1 "
                           "GROUP BY matches.id, d.contract "
                           "ORDER BY matches.started_utc, matches.id")
                .arg(MatchesTable(leaveOut)),
            error);
    if (!query)
        return false;
    // Each match's rows come together: a contract each, summed up into the match's figure.
    std::optional<qint64> current;
    double lostInAll = 0;
    const auto close = [&] {
        if (!current)
            return;
        AnalysedMatchLoss& match = statistics.analysed.back();
        if (match.decisions == 0) {
            statistics.analysed.pop_back();
            return;
        }
        match.lossPerDecision = lostInAll / match.decisions;
    };
    while (query->next()) {
        const qint64 id = query->value(0).toLongLong();
        if (current != id) {
            close();
            current = id;
            statistics.analysed.push_back({ParseHistoryTime(query->value(1).toString())});
            lostInAll = 0;
        }
        const int contract = query->value(2).toInt();
        const std::optional<int> decisions = IntValue(query->value(3));
        const std::optional<double> loss = FiniteValue(query->value(4));
        // A contract this program does not know, or a figure no analysis gives, is left out.
        if (contract < 0 || contract >= ContractCount || !decisions || *decisions <= 0 || !loss ||
            *loss < 0)
            continue;
        AnalysedMatchLoss& match = statistics.analysed.back();
        match.decisions += *decisions;
        lostInAll += *loss;
        match.byContract[static_cast<std::size_t>(contract)] = *loss / *decisions;
    }
    close();
    return true;
}

} // namespace

QDateTime ParseHistoryTime(const QString& text) {
    QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    return time.toUTC();
}

HistoryRead<HistoryStatistics> LoadHistoryStatistics(const QSqlDatabase& database,
                                                     UndoneMatches undone) {
    HistoryRead<HistoryStatistics> read;
    HistoryStatistics statistics;
    // A history older than the undos has none to leave out.
    const bool leaveOut = undone == UndoneMatches::LeftOut && HasUndosColumn(database);
    // One read transaction, so that every figure comes from the same moment even while
    // the game goes on writing.
    QSqlDatabase connection = database;
    const bool snapshot = connection.transaction();
    const bool complete =
        ReadOverview(database, statistics, read.error, leaveOut) &&
        ReadOpponents(database, statistics, read.error, leaveOut) &&
        ReadContracts(database, statistics, read.error, leaveOut) &&
        ReadTotals(database, statistics, read.error, leaveOut) &&
        (!HasAnalysisTable(database) || ReadAnalysed(database, statistics, read.error, leaveOut));
    if (snapshot)
        connection.rollback();
    if (complete)
        read.value = std::move(statistics);
    return read;
}

HistoryRead<std::vector<StoredContract>> LoadMatchContracts(const QSqlDatabase& database,
                                                            qint64 matchId) {
    HistoryRead<std::vector<StoredContract>> read;
    std::optional<QSqlQuery> query =
        Run(database, MatchContractsStatement(), read.error, QVariant(matchId));
    if (!query)
        return read;
    std::vector<StoredContract> rows;
    while (query->next())
        rows.push_back(ContractOf(*query));
    read.value = std::move(rows);
    return read;
}

} // namespace mavo::history
