/*
 * Builds a page of match statistics: a block of figures, a table of wins by opponents, a bar
 * chart, a line chart and a table of analysed matches. The constructor creates each widget once,
 * and ShowStatistics then refills them from one HistoryStatistics value, replacing what the
 * previous call left. Nothing here reads the history: ticking the check box is only announced, and
 * the page changes when ShowStatistics is called again. ShowError puts a message above the
 * contents until the next ShowStatistics. SetTextFont restyles the page at any time and refits the
 * contract names to the new font.
 */
#include "dialogs/statistics_view.h"

#include "dialogs/chart_style.h"
#include "dialogs/history_dialog.h"
#include "dialogs/table_texts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace mavo {

namespace {

// The grid row of the sentence shown before the first finished match.
constexpr int NoMatchesRow = 5;
// The grid row of the analysed matches (when there are any).
constexpr int AnalysedRow = 6;

// The analysed matches' table: when, how many decisions, the loss over all of them, then
// the loss in each contract.
enum AnalysedColumn : int { StartedColumn, DecisionsColumn, AllColumn, FirstContractColumn };

// The last enumerator is the number of columns, which the constructor passes to the table, so a
// new column goes before it and needs a header label in the same position.
enum OpponentsColumn : int { KindColumn, FinishedColumn, WonColumn, RateColumn, OpponentsColumns };

// A label for one value. The parent owns it, the text is taken literally rather than as markup,
// and the player can select it to copy it.
QLabel* Figure(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    return label;
}

// Uses the default locale's decimal separator, so 12.34 gives "12.3" or "12,3". A value that is
// infinite or not a number becomes a dash instead of "nan" or "inf".
QString OneDecimal(double value) {
    if (!std::isfinite(value))
        return QStringLiteral("-");
    return QLocale().toString(value, 'f', 1);
}

// A figure for a chart: what is no finite number counts as nothing.
double Plotted(double value) {
    // One value that is not finite would otherwise spread through the minimum and maximum into the
    // axis range.
    return std::isfinite(value) ? value : 0.0;
}

// The step between numbered matches on the axis: 1, 2, 5, 10, 20... so that at most
// eight numbers stand along it.
int MatchStep(int matches) {
    // For 30 matches the limits tried are 8, 16 and 40, so the step is 5 and, counted from match
    // 1, the axis shows 1, 6, 11, 16, 21 and 26.
    constexpr int MostLabels = 8;
    for (int step = 1;; step *= 10) {
        for (int factor : {1, 2, 5}) {
            if (matches <= MostLabels * step * factor)
                return step * factor;
        }
    }
}

// The share with one decimal: 1 of 3 gives "33.3 %". A whole of zero gives a dash, which also
// keeps the division defined.
QString Percent(int part, int whole) {
    if (whole == 0)
        return QStringLiteral("-");
    return StatisticsView::tr("%1 %").arg(OneDecimal(100.0 * part / whole));
}

// Right alignment lines the digits up down a column. The item has no owner until the caller hands
// it to a table with setItem.
QTableWidgetItem* NumberItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// A value axis around the values and zero, with round steps.
void FitAxis(QValueAxis& axis, double lowest, double highest) {
    // Zero is kept inside the range: totals from 20 to 50 give an axis from 0, and totals from -50
    // to -20 give one that ends at 0.
    lowest = std::min(Plotted(lowest), 0.0);
    highest = std::max(Plotted(highest), 0.0);
    // Both ends are equal only when both are zero, as with no data; the axis then runs from 0 to
    // 10, because a range without width cannot be drawn.
    if (lowest == highest)
        highest = lowest + 10;
    // The range has to be set first, since applyNiceNumbers widens the current range to round ends
    // and picks the ticks from it.
    axis.setRange(lowest, highest);
    axis.applyNiceNumbers();
}

} // namespace

StatisticsView::StatisticsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("StatisticsView"));

    leaveOutUndone_ = new QCheckBox(tr("Leave out matches with Undo"), this);
    leaveOutUndone_->setObjectName(QStringLiteral("chkLeaveOutUndone"));
    // The toggle is passed straight on. The view filters nothing itself; whoever listens asks
    // LeavesOutUndone and supplies new statistics.
    connect(leaveOutUndone_, &QCheckBox::toggled, this, &StatisticsView::UndoneMatchesChanged);
    error_ = new QLabel(this);
    error_->setObjectName(QStringLiteral("lblError"));
    // The reason given to ShowError is shown as written, even if it contains something that looks
    // like a tag.
    error_->setTextFormat(Qt::PlainText);
    error_->setWordWrap(true);
    error_->hide();
    noMatches_ = new QLabel(tr("No match has been finished yet: the charts start with the first "
                               "finished match."),
                            this);
    noMatches_->setObjectName(QStringLiteral("lblNoMatches"));
    noMatches_->setTextFormat(Qt::PlainText);
    noMatches_->setWordWrap(true);
    noMatches_->hide();

    figuresBox_ = new QWidget(this);
    auto* figures = new QFormLayout(figuresBox_);
    figures->setContentsMargins(0, 0, 0, 0);
    played_ = Figure(figuresBox_, "lblPlayed");
    finished_ = Figure(figuresBox_, "lblFinished");
    won_ = Figure(figuresBox_, "lblWon");
    meanTotal_ = Figure(figuresBox_, "lblMeanTotal");
    bestTotal_ = Figure(figuresBox_, "lblBestTotal");
    worstTotal_ = Figure(figuresBox_, "lblWorstTotal");
    figures->addRow(tr("Matches played:"), played_);
    figures->addRow(tr("Matches finished:"), finished_);
    figures->addRow(tr("Matches won:"), won_);
    figures->addRow(tr("Mean total:"), meanTotal_);
    figures->addRow(tr("Best total:"), bestTotal_);
    figures->addRow(tr("Worst total:"), worstTotal_);
    // The labels in front of the figures name them for screen readers too.
    for (int row = 0; row < figures->rowCount(); ++row) {
        auto* caption =
            qobject_cast<QLabel*>(figures->itemAt(row, QFormLayout::LabelRole)->widget());
        auto* figure = figures->itemAt(row, QFormLayout::FieldRole)->widget();
        // chopped(1) drops the colon, so "Matches won:" is announced as "Matches won". Every
        // caption, translated ones included, must therefore end in exactly one character that is
        // not part of the name.
        figure->setAccessibleName(caption->text().chopped(1));
        caption->setBuddy(figure);
    }

    opponents_ = new QTableWidget(0, OpponentsColumns, this);
    opponents_->setObjectName(QStringLiteral("tblOpponents"));
    opponents_->setAccessibleName(tr("Wins by opponents"));
    opponents_->setHorizontalHeaderLabels(
        {tr("Opponents"), tr("Finished"), tr("Won"), tr("Win rate")});
    opponents_->verticalHeader()->setVisible(false);
    opponents_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    opponents_->setSelectionBehavior(QAbstractItemView::SelectRows);
    opponents_->horizontalHeader()->setStretchLastSection(true);

    contractsChart_ = new QChart;
    contractsChart_->setTitle(tr("Mean points per contract"));
    playerBars_ = new QBarSet(tr("Player"), contractsChart_);
    fieldBars_ = new QBarSet(tr("Computer seats"), contractsChart_);
    auto* bars = new QBarSeries(contractsChart_);
    bars->append(playerBars_);
    bars->append(fieldBars_);
    contractsChart_->addSeries(bars);
    contractAxis_ = new QBarCategoryAxis(contractsChart_);
    // Categories are added in the order of the contract numbers. Bars are matched to them by
    // position, so ShowContracts depends on this order.
    for (int contract = 0; contract < ContractCount; ++contract)
        contractAxis_->append(ContractNameText(contract));
    // Qt would cut a name short well before it fills its category ("Quee..."): when one
    // is too wide, the names are slanted instead.
    contractAxis_->setTruncateLabels(false);
    // The width available to a name changes with the window and with the width of the points axis
    // labels, so the fit is checked each time the plot area changes.
    connect(contractsChart_, &QChart::plotAreaChanged, this, &StatisticsView::FitContractNames);
    pointsAxis_ = new QValueAxis(contractsChart_);
    pointsAxis_->setLabelFormat(QStringLiteral("%d"));
    // An axis must belong to the chart, and the series too, before attachAxis can join them; hence
    // addSeries, then addAxis, then attachAxis.
    contractsChart_->addAxis(contractAxis_, Qt::AlignBottom);
    contractsChart_->addAxis(pointsAxis_, Qt::AlignLeft);
    bars->attachAxis(contractAxis_);
    bars->attachAxis(pointsAxis_);
    contractsView_ =
        MakeChartView(contractsChart_, "chtContracts", tr("Mean points per contract chart"), this);

    totalsChart_ = new QChart;
    totalsChart_->setTitle(tr("Totals over time"));
    totalsChart_->legend()->hide();
    totalsLine_ = new QLineSeries(totalsChart_);
    totalsLine_->setName(tr("Total"));
    totalsChart_->addSeries(totalsLine_);
    // The matches one after another, evenly: a day of many matches and a month without
    // any take the same room. Their numbers run along the bottom, their dates along the
    // top (where a new day begins).
    matchAxis_ = new QValueAxis(totalsChart_);
    matchAxis_->setLabelFormat(QStringLiteral("%d"));
    // Dynamic ticks are counted from the anchor, match 1, in steps of the interval ShowTotals
    // sets. Ticks spread evenly over the range would fall on fractions, as the range starts at
    // 0.5.
    matchAxis_->setTickType(QValueAxis::TicksDynamic);
    matchAxis_->setTickAnchor(1);
    dateAxis_ = new QCategoryAxis(totalsChart_);
    // Each label stands at its category's end value, the number of the day's first match, instead
    // of in the middle of the stretch before it.
    dateAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    dateAxis_->setGridLineVisible(false);
    totalAxis_ = new QValueAxis(totalsChart_);
    totalAxis_->setLabelFormat(QStringLiteral("%d"));
    totalsChart_->addAxis(matchAxis_, Qt::AlignBottom);
    totalsChart_->addAxis(dateAxis_, Qt::AlignTop);
    totalsChart_->addAxis(totalAxis_, Qt::AlignLeft);
    // The date axis is not attached to the line. It lines up with the points only because
    // ShowTotals gives it the same range as the match axis.
    totalsLine_->attachAxis(matchAxis_);
    totalsLine_->attachAxis(totalAxis_);
    totalsView_ = MakeChartView(totalsChart_, "chtTotals", tr("Totals over time chart"), this);

    analysedCaption_ =
        new QLabel(tr("Expected points lost per decision in analysed matches"), this);
    analysedCaption_->setObjectName(QStringLiteral("lblAnalysed"));
    // The fixed columns are followed by one for each contract, so contract c is at
    // FirstContractColumn + c, both here and in ShowAnalysed.
    analysed_ = new QTableWidget(0, FirstContractColumn + ContractCount, this);
    analysed_->setObjectName(QStringLiteral("tblAnalysed"));
    analysed_->setAccessibleName(analysedCaption_->text());
    analysedCaption_->setBuddy(analysed_);
    QStringList headers{tr("Match"), tr("Decisions"), tr("All")};
    for (int contract = 0; contract < ContractCount; ++contract)
        headers << ContractNameText(contract);
    analysed_->setHorizontalHeaderLabels(headers);
    analysed_->verticalHeader()->setVisible(false);
    analysed_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    analysed_->setSelectionBehavior(QAbstractItemView::SelectRows);
    analysedCaption_->hide();
    analysed_->hide();

    auto* layout = new QGridLayout(this);
    layout->addWidget(leaveOutUndone_, 0, 0, 1, 2);
    layout->addWidget(error_, 1, 0, 1, 2);
    layout->addWidget(figuresBox_, 2, 0);
    layout->addWidget(opponents_, 2, 1);
    layout->addWidget(contractsView_, 3, 0, 1, 2);
    layout->addWidget(totalsView_, 4, 0, 1, 2);
    layout->addWidget(noMatches_, NoMatchesRow, 0, 1, 2, Qt::AlignTop);
    auto* analysed = new QVBoxLayout;
    analysed->addWidget(analysedCaption_);
    analysed->addWidget(analysed_);
    layout->addLayout(analysed, AnalysedRow, 0, 1, 2);
    layout->setRowStretch(3, 1);
    layout->setRowStretch(4, 1);
    // The charts take the height; the opponents' table needs a few rows at most. A chart
    // too low for its labels would cut them short.
    layout->setRowStretch(2, 0);
    // Room for the header, four rows of the default height and a few pixels for the frame; with
    // more kinds of opponents the table scrolls.
    opponents_->setMaximumHeight(opponents_->horizontalHeader()->sizeHint().height() +
                                 4 * opponents_->verticalHeader()->defaultSectionSize() + 4);
    contractsView_->setMinimumHeight(260);
    totalsView_->setMinimumHeight(220);

    // This comes last because SetTextFont touches the tables, both charts and the contract axis,
    // which must all exist by then.
    SetTextFont(font());
}

// Refills the whole page, and may be called any number of times. The charts are filled even when
// they are about to be hidden, so they never keep data from an earlier call.
void StatisticsView::ShowStatistics(const history::HistoryStatistics& statistics) {
    error_->hide();
    ShowFigures(statistics);
    ShowOpponents(statistics);
    ShowContracts(statistics);
    ShowTotals(statistics);
    ShowAnalysed(statistics);
    // Charts of nothing say less than a sentence.
    const bool charted = statistics.finished > 0;
    contractsView_->setVisible(charted);
    totalsView_->setVisible(charted);
    noMatches_->setVisible(!charted);
    // The constructor installed a QGridLayout, which makes the cast valid; another kind of layout
    // there would break it. With the charts hidden, the sentence's row takes the spare height, and
    // it gives the height back once there are charts.
    QGridLayout* grid = static_cast<QGridLayout*>(layout());
    grid->setRowStretch(NoMatchesRow, charted ? 0 : 1);
}

// The current state of the check box, to be asked when the statistics are gathered.
bool StatisticsView::LeavesOutUndone() const {
    return leaveOutUndone_->isChecked();
}

// Only the message changes: figures and charts from the last successful reading stay in place
// below it.
void StatisticsView::ShowError(const QString& reason) {
    error_->setText(tr("The history could not be read: %1").arg(reason));
    error_->show();
}

void StatisticsView::ShowFigures(const history::HistoryStatistics& statistics) {
    const QString none = tr("none yet");
    played_->setText(QString::number(statistics.played));
    finished_->setText(QString::number(statistics.finished));
    // With 3 wins in 10 finished matches this reads "3 (30.0 %)". Before any match is finished
    // only the count is shown, as there is no rate to put in brackets.
    won_->setText(
        statistics.finished == 0
            ? QString::number(statistics.won)
            : tr("%1 (%2)").arg(statistics.won).arg(Percent(statistics.won, statistics.finished)));
    // The mean and the two extremes are optional, so each is tested before it is read. A total of
    // 0 is a real value and is shown as a number, not as "none yet".
    meanTotal_->setText(statistics.meanTotal ? OneDecimal(*statistics.meanTotal) : none);
    bestTotal_->setText(statistics.bestTotal ? QString::number(*statistics.bestTotal) : none);
    worstTotal_->setText(statistics.worstTotal ? QString::number(*statistics.worstTotal) : none);
}

void StatisticsView::ShowOpponents(const history::HistoryStatistics& statistics) {
    // The rows must exist before the loop, because setItem does nothing for a row outside the
    // table. The table owns its items and deletes the old one when a cell is set again.
    opponents_->setRowCount(static_cast<int>(statistics.byOpponents.size()));
    int row = 0;
    for (const history::OpponentsRecord& record : statistics.byOpponents) {
        opponents_->setItem(row, KindColumn, new QTableWidgetItem(OpponentsText(record.opponents)));
        opponents_->setItem(row, FinishedColumn, NumberItem(QString::number(record.finished)));
        opponents_->setItem(row, WonColumn, NumberItem(QString::number(record.won)));
        opponents_->setItem(row, RateColumn, NumberItem(Percent(record.won, record.finished)));
        ++row;
    }
    opponents_->resizeColumnsToContents();
}

// Fills the bars by position: the first entry of statistics.contracts is drawn over the first
// category, and so on. The entries must therefore come one per contract in the order of the
// contract numbers, or bars would stand over the wrong names.
void StatisticsView::ShowContracts(const history::HistoryStatistics& statistics) {
    QList<qreal> player;
    QList<qreal> field;
    QStringList words;
    double lowest = 0;
    double highest = 0;
    for (const history::ContractComparison& contract : statistics.contracts) {
        const double playerMean = Plotted(contract.playerMean);
        const double fieldMean = Plotted(contract.fieldMean);
        player.append(playerMean);
        field.append(fieldMean);
        lowest = std::min({lowest, playerMean, fieldMean});
        highest = std::max({highest, playerMean, fieldMean});
        const QString name = ContractNameText(contract.contract);
        // The spoken text takes the means as they came, not the plotted ones: a mean that is not
        // finite is drawn as 0 but read out as a dash.
        words.append(contract.played == 0 ? tr("%1 not played yet").arg(name)
                                          : tr("%1: player %2, computer seats %3")
                                                .arg(name, OneDecimal(contract.playerMean),
                                                     OneDecimal(contract.fieldMean)));
    }
    // append adds to the values already there, so without this removal a second call would leave
    // the old bars in place and put the new values after them.
    playerBars_->remove(0, playerBars_->count());
    playerBars_->append(player);
    fieldBars_->remove(0, fieldBars_->count());
    fieldBars_->append(field);
    FitAxis(*pointsAxis_, lowest, highest);
    DescribeAloud(*contractsView_, tr("Mean points per contract. %1.").arg(words.join(tr("; "))));
}

// Draws the totals in the order given, which must be oldest first: the match numbers, the dates
// along the top and the spoken first and last dates all rely on it.
void StatisticsView::ShowTotals(const history::HistoryStatistics& statistics) {
    QList<QPointF> points;
    const int matches = static_cast<int>(statistics.totals.size());
    points.reserve(matches);
    double lowest = 0;
    double highest = 0;
    for (int match = 0; match < matches; ++match) {
        const int total = statistics.totals[static_cast<std::size_t>(match)].total;
        // Matches are numbered from 1 on the axis, one more than their index.
        points.append(QPointF(match + 1, total));
        lowest = std::min<double>(lowest, total);
        highest = std::max<double>(highest, total);
    }
    totalsLine_->replace(points);
    // Up to 64 matches each get a visible point; beyond that only the line is drawn, as the points
    // would crowd together.
    totalsLine_->setPointsVisible(points.size() <= 64);
    FitAxis(*totalAxis_, lowest, highest);
    // Half a match of room at either end, so the first and last points stand clear of the
    // axes.
    const int shown = std::max(matches, 1);
    // Three matches give 0.5 to 3.5. With none, shown is 1 and the range 0.5 to 1.5, so it still
    // has a width.
    matchAxis_->setRange(0.5, shown + 0.5);
    matchAxis_->setTickInterval(MatchStep(shown));
    // categoriesLabels returns a list of its own, so labels can be removed from the axis while the
    // loop goes through it.
    for (const QString& label : dateAxis_->categoriesLabels())
        dateAxis_->remove(label);
    dateAxis_->setRange(0.5, shown + 0.5);
    // The axes are reset by now, so no old dates remain. Leaving here keeps front and back below
    // from being called on an empty list.
    if (statistics.totals.empty()) {
        DescribeAloud(*totalsView_, tr("Totals over time: no match finished yet."));
        return;
    }
    // A date where a new day's matches begin; of many days, only so many that the dates
    // stand apart. Each date stands once, so each is a label of its own.
    const QLocale locale;
    // The number of a day's first match, with the day. Days are the player's local ones, so two
    // matches on either side of local midnight count as two days.
    std::vector<std::pair<int, QDate>> days;
    for (int match = 0; match < matches; ++match) {
        const QDate date =
            statistics.totals[static_cast<std::size_t>(match)].started.toLocalTime().date();
        // Only the previous day is compared, which finds each date once as long as the matches are
        // in order of time. The axis needs that too: it ignores a repeated label and an end value
        // that does not increase.
        if (days.empty() || days.back().second != date)
            days.emplace_back(match + 1, date);
    }
    constexpr std::size_t MostDates = 5;
    // Division rounded up: 5 days give 1, so every date is shown; 12 days give 16 / 5 = 3, so days
    // 1, 4, 7 and 10 are labelled.
    const std::size_t every = (days.size() + MostDates - 1) / MostDates;
    for (std::size_t day = 0; day < days.size(); day += every)
        dateAxis_->append(locale.toString(days[day].second, QLocale::ShortFormat), days[day].first);

    const QDate first = statistics.totals.front().started.toLocalTime().date();
    const QDate last = statistics.totals.back().started.toLocalTime().date();
    DescribeAloud(*totalsView_,
                  tr("Totals over time: %1 finished matches from %2 to %3, the last total %4.")
                      .arg(statistics.totals.size())
                      .arg(locale.toString(first, QLocale::ShortFormat),
                           locale.toString(last, QLocale::ShortFormat))
                      .arg(statistics.totals.back().total));
}

// One row for each analysed match. With none, the caption and the table are hidden and the rows of
// an earlier call are dropped.
void StatisticsView::ShowAnalysed(const history::HistoryStatistics& statistics) {
    const bool any = !statistics.analysed.empty();
    analysedCaption_->setVisible(any);
    analysed_->setVisible(any);
    analysed_->setRowCount(static_cast<int>(statistics.analysed.size()));
    const QLocale locale;
    int row = 0;
    for (const history::AnalysedMatchLoss& match : statistics.analysed) {
        analysed_->setItem(row, StartedColumn,
                           new QTableWidgetItem(
                               locale.toString(match.started.toLocalTime(), QLocale::ShortFormat)));
        analysed_->setItem(row, DecisionsColumn, NumberItem(QString::number(match.decisions)));
        analysed_->setItem(row, AllColumn, NumberItem(OneDecimal(match.lossPerDecision)));
        for (int contract = 0; contract < ContractCount; ++contract) {
            // Empty when there is no loss to show for this contract. It appears as a dash, to be
            // told apart from a loss of 0.0.
            const std::optional<double>& loss =
                match.byContract[static_cast<std::size_t>(contract)];
            analysed_->setItem(row, FirstContractColumn + contract,
                               NumberItem(loss ? OneDecimal(*loss) : QStringLiteral("-")));
        }
        ++row;
    }
    analysed_->resizeColumnsToContents();
    if (!any)
        return;
    // Room for up to three matches whole, the newest in view; more scroll.
    analysed_->resizeRowsToContents();
    // Past the return above there is at least one row, so rowHeight(0) is a real height; it is
    // read after the rows were resized to their contents.
    const int rows = std::min(3, analysed_->rowCount());
    // The height of the horizontal scroll bar is counted in, since the contract columns may be
    // wider than the window and the bar would otherwise cover part of the last row.
    analysed_->setMinimumHeight(
        analysed_->horizontalHeader()->sizeHint().height() + rows * analysed_->rowHeight(0) +
        analysed_->horizontalScrollBar()->sizeHint().height() + 2 * analysed_->frameWidth());
    analysed_->scrollToBottom();
}

// Chooses between level and slanted names by the widest one. If a category is 80 wide and an
// average character 7, the room is 73: a name 75 wide slants them all, one 70 wide leaves them
// level.
void StatisticsView::FitContractNames() {
    const QFontMetricsF metrics(contractAxis_->labelsFont());
    // Each name has its bars' width, less a little room between neighbours.
    const qreal room =
        contractsChart_->plotArea().width() / ContractCount - metrics.averageCharWidth();
    qreal widest = 0;
    for (const QString& name : contractAxis_->categories())
        widest = std::max(widest, metrics.horizontalAdvance(name));
    // Slanted names lie side by side: a slant of 30 degrees keeps neighbours half a
    // category apart, more than a line of text, however long the names.
    const int angle = widest > room ? -30 : 0;
    // Slanting the names changes the plot area, which calls this method again through
    // plotAreaChanged. Setting the angle only when it differs lets that end.
    if (contractAxis_->labelsAngle() != angle)
        contractAxis_->setLabelsAngle(angle);
}

// Applies one font, derived from the table's, to figures, tables and charts. Columns are resized
// after the font is set, because their widths are measured with it.
void StatisticsView::SetTextFont(const QFont& tableFont) {
    const QFont font = SheetFont(tableFont);
    figuresBox_->setFont(font);
    error_->setFont(font);
    opponents_->setFont(font);
    opponents_->horizontalHeader()->setFont(font);
    opponents_->resizeColumnsToContents();
    analysedCaption_->setFont(font);
    analysed_->setFont(font);
    analysed_->horizontalHeader()->setFont(font);
    analysed_->resizeColumnsToContents();
    ApplyChartFont(*contractsChart_, font);
    ApplyChartFont(*totalsChart_, font);
    // Called last, as it measures with the axis's label font. A new font can make the names too
    // wide even where the plot area keeps its size and sends no signal.
    FitContractNames();
}

} // namespace mavo
