#pragma once

#include "history/history_statistics.h"

#include <QFont>
#include <QWidget>

class QBarCategoryAxis;
class QBarSet;
class QBarSeries;
class QChart;
class QChartView;
class QCheckBox;
class QCategoryAxis;
class QFormLayout;
class QLabel;
class QLineSeries;
class QTableWidget;
class QValueAxis;

namespace mavo {

// The player's record over the whole history: matches played, finished and won, the win
// rate by opponents' kind, mean, best and worst total; for each contract the player's mean
// points against the computer seats' mean, as bars; and the player's totals over the
// finished matches, their numbers along the axis and their dates above. Before the first
// finished match a sentence says so in place of the charts. Once a match has been analysed
// in the Watch window, a table shows the player's expected loss per decision in each
// analysed match, oldest first, over all contracts and in each.
class StatisticsView : public QWidget {
    Q_OBJECT
public:
    explicit StatisticsView(QWidget* parent = nullptr);

    void ShowStatistics(const history::HistoryStatistics& statistics);
    // The history could not be read: the reason in place of the figures.
    void ShowError(const QString& reason);
    // The table's font: the figures and the charts take its face and size.
    void SetTextFont(const QFont& tableFont);
    // "Leave out matches with Undo" is checked (off at first).
    bool LeavesOutUndone() const;

signals:
    // The player checked or unchecked "Leave out matches with Undo": the figures are to be
    // read again.
    void UndoneMatchesChanged(bool leaveOut);

private:
    void ShowFigures(const history::HistoryStatistics& statistics);
    void ShowOpponents(const history::HistoryStatistics& statistics);
    void ShowContracts(const history::HistoryStatistics& statistics);
    void ShowTotals(const history::HistoryStatistics& statistics);
    void ShowAnalysed(const history::HistoryStatistics& statistics);
    // The contracts' names on the chart: level when the widest fits its bars, else slanted.
    void FitContractNames();

    QCheckBox* leaveOutUndone_;
    QLabel* error_;
    QLabel* noMatches_;
    QWidget* figuresBox_;
    QLabel* played_;
    QLabel* finished_;
    QLabel* won_;
    QLabel* meanTotal_;
    QLabel* bestTotal_;
    QLabel* worstTotal_;
    QTableWidget* opponents_;
    QChart* contractsChart_;
    QChartView* contractsView_;
    QBarSet* playerBars_;
    QBarSet* fieldBars_;
    QBarCategoryAxis* contractAxis_;
    QValueAxis* pointsAxis_;
    QChart* totalsChart_;
    QChartView* totalsView_;
    QLineSeries* totalsLine_;
    QValueAxis* matchAxis_;
    QCategoryAxis* dateAxis_;
    QValueAxis* totalAxis_;
    QLabel* analysedCaption_;
    QTableWidget* analysed_;
};

} // namespace mavo
