#pragma once

#include "engine/cards.h"
#include "history/stored_match.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace mavo {

// The finished matches against one kind of opponents, and how many of them the player won
// (a first place shared with a computer seat counts as won).
struct OpponentsRecord {
    QString Opponents;
    int Finished = 0;
    int Won = 0;
};

// Over every recorded contract of one kind: the player's mean points against the mean of
// the three computer seats, which shows where the player gains or loses against the field.
struct ContractComparison {
    int Contract = 0;
    int Played = 0;
    double PlayerMean = 0;
    double FieldMean = 0;
};

// A finished match's place on the player's time line.
struct TotalAt {
    QDateTime Started;
    int Total = 0;
};

// The player's record over the whole history. Totals, places and wins count finished
// matches only; the contract comparison counts every contract that was played to its
// end, in matches finished or not.
struct HistoryStatistics {
    int Played = 0;
    int Finished = 0;
    int Won = 0;
    std::vector<OpponentsRecord> ByOpponents; // by opponents' kind, in name order
    // Mean, best and worst total of the finished matches; none before the first one.
    std::optional<double> MeanTotal;
    std::optional<int> BestTotal;
    std::optional<int> WorstTotal;
    std::array<ContractComparison, ContractCount> Contracts{};
    std::vector<TotalAt> Totals; // finished matches, oldest first
};

// What a read of the history gives: the value, or why there is none.
template <typename T> struct HistoryRead {
    std::optional<T> Value;
    QString Error;
};

// Reads the statistics from an open history database; read only.
HistoryRead<HistoryStatistics> LoadHistoryStatistics(const QSqlDatabase& database);

// The contracts of one match in the order they were played; read only.
HistoryRead<std::vector<ContractRow>> LoadMatchContracts(const QSqlDatabase& database,
                                                         qint64 matchId);

// The timestamps the history keeps ("2026-12-16T07:05:09.123Z"), as UTC times.
QDateTime ParseHistoryTime(const QString& text);

} // namespace mavo
