#pragma once

#include "engine/cards.h"
#include "history/stored_match.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace mavo::history {

// The finished matches against one kind of opponents, and how many of them the player won
// (a first place shared with a computer seat counts as won).
struct OpponentsRecord {
    QString opponents;
    int finished = 0;
    int won = 0;
};

// Over every recorded contract of one kind: the player's mean points against the mean of
// the three computer seats, which shows where the player gains or loses against the field.
// A mean the stored values give no finite number for is 0.
struct ContractComparison {
    int contract = 0;
    int played = 0;
    double playerMean = 0;
    double fieldMean = 0;
};

// A finished match's place on the player's time line.
struct TotalAt {
    QDateTime started;
    int total = 0;
};

// An analysed match on the player's time line: the expected points the player's decisions
// gave away on average, over all of them and in each contract (none for a contract without
// an analysed decision). Only decisions with a choice count: a forced move costs nothing.
struct AnalysedMatchLoss {
    QDateTime started;
    int decisions = 0;
    double lossPerDecision = 0;
    std::array<std::optional<double>, ContractCount> byContract{};
};

// The player's record over the whole history. Totals, places and wins count finished
// matches only; the contract comparison counts every contract that was played to its
// end, in matches finished or not.
struct HistoryStatistics {
    int played = 0;
    int finished = 0;
    int won = 0;
    std::vector<OpponentsRecord> byOpponents; // by opponents' kind, in name order
    // Mean, best and worst total of the finished matches; none before the first one, and
    // none when the stored totals give no finite figure (or one beyond any total).
    std::optional<double> meanTotal;
    std::optional<int> bestTotal;
    std::optional<int> worstTotal;
    std::array<ContractComparison, ContractCount> contracts{};
    // Finished matches, oldest first; a total beyond any total is left out.
    std::vector<TotalAt> totals;
    // Matches analysed in the Watch window, finished or not, oldest first.
    std::vector<AnalysedMatchLoss> analysed;
};

// What a read of the history gives: the value, or why there is none.
template <typename T> struct HistoryRead {
    std::optional<T> value;
    QString error;
};

// Which matches the statistics count.
enum class UndoneMatches {
    Counted, // every match (the statistics as they have always been)
    LeftOut, // only matches in which Undo was never used: every figure leaves the others out
};

// Reads the statistics from an open history database; read only.
HistoryRead<HistoryStatistics> LoadHistoryStatistics(const QSqlDatabase& database,
                                                     UndoneMatches undone = UndoneMatches::Counted);

// The contracts of one match in the order they were played; read only.
HistoryRead<std::vector<StoredContract>> LoadMatchContracts(const QSqlDatabase& database,
                                                            qint64 matchId);

// The timestamps the history keeps ("2026-12-16T07:05:09.123Z"), as UTC times.
QDateTime ParseHistoryTime(const QString& text);

} // namespace mavo::history
