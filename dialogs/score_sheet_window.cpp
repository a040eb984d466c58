/*
 * Shows one match as a table of contracts and a line chart of running totals, both built from
 * sheet_, the window's own copy of the data. SetSheet rebuilds everything from a whole sheet and
 * AddContract adds a single contract; both go through AppendRow, which keeps the table and the
 * chart lines in step. Headers, summary and chart range are derived from sheet_, so a method that
 * changes it must also refresh those that depend on the change. The sheet can stand alone, be
 * placed beside another window or become part of one.
 */
#include "dialogs/score_sheet_window.h"

#include "dialogs/chart_style.h"
#include "dialogs/shown_text.h"
#include "dialogs/table_texts.h"

#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace mavo {

namespace {

// Each seat has one points column and one total column. With four seats the points would fill
// columns 3 to 6, the totals 7 to 10, and ColumnCount would be 11. AppendRow and UpdateHeaders
// fill the columns by position, so they must keep this order.
enum Column : int {
    NumberColumn,
    ChooserColumn,
    ContractColumn,
    FirstPointsColumn,
    FirstTotalColumn = FirstPointsColumn + SeatCount,
    ColumnCount = FirstTotalColumn + SeatCount,
};

QStandardItem* NumberItem(const QString& text) {
    auto* item = new QStandardItem(text);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// A contract's points with their sign, so gains and losses stand apart.
QString SignedPoints(int points) {
    // Zero gets no sign and a negative number brings its own: 40 gives +40, 0 gives 0, -40 gives
    // -40.
    return points > 0 ? QStringLiteral("+%1").arg(points) : QString::number(points);
}

} // namespace

ScoreSheetWindow::ScoreSheetWindow(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("ScoreSheet"));
    setWindowTitle(tr("Score Sheet"));
    setSizeGripEnabled(true);

    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("lblHeading"));
    heading_->setTextFormat(Qt::PlainText);
    undos_ = new QLabel(this);
    undos_->setObjectName(QStringLiteral("lblUndos"));
    undos_->setTextFormat(Qt::PlainText);
    undos_->hide();
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("lblSummary"));
    summary_->setTextFormat(Qt::PlainText);

    model_ = new QStandardItemModel(0, ColumnCount, this);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("tblContracts"));
    table_->setAccessibleName(tr("Contracts"));
    table_->setModel(model_);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setAlternatingRowColors(true);
    table_->verticalHeader()->setVisible(false);
    table_->setWordWrap(false);

    chart_ = new QChart;
    chart_->setTitle(tr("Running totals"));
    contractAxis_ = new QValueAxis(chart_);
    contractAxis_->setRange(0, ContractsPerMatch);
    // One tick every four contracts, counting both ends: a match of 28 contracts would get 28 / 4
    // + 1 = 8 ticks, at 0, 4 and so on up to 28.
    contractAxis_->setTickCount(ContractsPerMatch / 4 + 1);
    contractAxis_->setLabelFormat(QStringLiteral("%d"));
    // No axis title: Qt cuts it to "..." whatever the room; the numbers under the lines
    // are the contracts' numbers in the table above.
    totalAxis_ = new QValueAxis(chart_);
    totalAxis_->setLabelFormat(QStringLiteral("%d"));
    chart_->addAxis(contractAxis_, Qt::AlignBottom);
    chart_->addAxis(totalAxis_, Qt::AlignLeft);
    // The loop variable refers to the pointer itself, so each new series is stored in lines_. A
    // series can be attached to an axis only once both belong to the chart.
    for (QLineSeries*& line : lines_) {
        line = new QLineSeries(chart_);
        line->setPointsVisible(true);
        chart_->addSeries(line);
        line->attachAxis(contractAxis_);
        line->attachAxis(totalAxis_);
    }
    // Made after the axes were added, because MakeChartView keeps labels whole only on axes the
    // chart already has.
    chartView_ = MakeChartView(chart_, "chtTotals", tr("Running totals chart"), this);
    chartView_->setMinimumHeight(220);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addWidget(undos_);
    layout->addWidget(summary_);
    layout->addWidget(table_, 3);
    layout->addWidget(chartView_, 2);
    resize(760, 640);

    // Gives the window a font and a summary of its own, so it is complete even before a caller
    // sets either. Both calls use the table and the chart, so they come after these are made.
    SetTextFont(font());
    UpdateSummary();

    // The close box's key, as in the other windows.
    closeKey_ = new QShortcut(QKeySequence::Close, this);
    connect(closeKey_, &QShortcut::activated, this, &QWidget::close);
}

// Turns the dialog into a child widget of its parent. The shortcut is switched off so that the
// close key is left to the surrounding window. Changing the window flags hides a widget, so it has
// to be shown again afterwards.
void ScoreSheetWindow::ShowAsPart() {
    closeKey_->setEnabled(false);
    setSizeGripEnabled(false);
    setWindowFlags(Qt::Widget);
}

void ScoreSheetWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Earlier scrolling may have worked on a table that was not laid out yet, so the newest
    // contract is brought into view again.
    table_->scrollToBottom();
}

// Puts the sheet next to the window without covering it, narrowing it if necessary. When even the
// chosen side is too small for the layout's minimum width, size and position stay as they are.
void ScoreSheetWindow::PlaceBeside(const QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr)
        return;
    // The layout's minimum, as the window will have it once shown.
    layout()->activate();
    const QSize smallest = minimumSizeHint().expandedTo(minimumSize());
    const QRect area = screen->availableGeometry();
    const QRect beside = window.frameGeometry();
    // The frame around the client area: before the first show the sheet's own is not
    // known yet, and the window's stands in for it.
    const QSize frame = (isVisible() ? frameGeometry().size() - geometry().size()
                                     : window.frameGeometry().size() - window.geometry().size());
    // Both right edges are inclusive, so their difference is the number of free pixels. With a
    // screen ending at 1919, a window ending at 1199 and a frame 16 wide, 704 remain: a sheet 760
    // wide that finds less room on the left is narrowed to 704 and starts at 1200.
    const int roomRight = area.right() - beside.right() - frame.width();
    const int roomLeft = beside.left() - area.left() - frame.width();
    // The right when the whole sheet fits there, else the side with more room.
    const bool right = roomRight >= width() || roomRight >= roomLeft;
    const int room = right ? roomRight : roomLeft;
    if (room < smallest.width())
        return;
    // The height shrinks to the screen but never below the layout's minimum.
    resize(std::min(width(), room),
           std::max(smallest.height(), std::min(height(), area.height() - frame.height())));
    // Computed after the resize, since it needs the new width and height. The inner max below
    // keeps the upper bound of clamp from falling under the lower one when the sheet is taller
    // than the screen; the top edge then wins.
    const int x = right ? beside.right() + 1 : beside.left() - width() - frame.width();
    // move() places the frame's corner.
    const int y = std::clamp(beside.top(), area.top(),
                             std::max(area.top(), area.bottom() + 1 - height() - frame.height()));
    move(x, y);
}

void ScoreSheetWindow::SetSheet(const ScoreSheet& sheet) {
    // SetSeatName passes sheet_ itself, so the parameter and the member may be the same object
    // throughout this method.
    sheet_ = sheet;
    // The table, its headers and the chart lay every name out whole: a name from the
    // history, which may be of any length, is cut first.
    for (QString& name : sheet_.Names)
        name = HistoryNameText(name);
    heading_->setText(sheet.Heading);
    heading_->setVisible(!sheet.Heading.isEmpty());
    SetUndos(sheet.Undos);
    model_->removeRows(0, model_->rowCount());
    for (QLineSeries* line : lines_) {
        // Each line starts at zero before the first contract, so a single contract already draws a
        // stroke.
        line->clear();
        line->append(0, 0);
    }
    // The names must be cut by now, because the chooser cells copy them.
    for (const history::StoredContract& row : sheet.Rows)
        AppendRow(row);
    UpdateHeaders();
    UpdateSummary();
    UpdateChartRange();
    table_->scrollToBottom();
}

// Contracts must arrive in playing order, since the summary takes the last row as the latest
// standing. The headers are left alone because no name changes here.
void ScoreSheetWindow::AddContract(const history::StoredContract& row) {
    sheet_.Rows.push_back(row);
    AppendRow(row);
    // A longer figure or name than any before it widens its column.
    table_->resizeColumnsToContents();
    UpdateSummary();
    UpdateChartRange();
    table_->scrollToBottom();
}

void ScoreSheetWindow::SetSeatName(int seat, const QString& wholeName) {
    // Cut before the comparison, because sheet_ holds cut names: a long name compared whole would
    // never match, and every call would rebuild the sheet.
    const QString name = HistoryNameText(wholeName);
    if (seat < 0 || seat >= SeatCount || sheet_.Names[seat] == name)
        return;
    sheet_.Names[seat] = name;
    // The chooser column names seats too: rebuilt with the new name.
    SetSheet(sheet_);
}

void ScoreSheetWindow::AppendRow(const history::StoredContract& row) {
    QList<QStandardItem*> items;
    items.append(NumberItem(tr("%1/%2").arg(row.number).arg(ContractsPerMatch)));
    // A chooser outside the seats leaves the cell empty instead of indexing past the names.
    const bool knownChooser = row.chooser >= 0 && row.chooser < SeatCount;
    items.append(new QStandardItem(knownChooser ? sheet_.Names[row.chooser] : QString()));
    items.append(new QStandardItem(ContractNameText(row.contract)));
    for (int seat = 0; seat < SeatCount; ++seat)
        items.append(NumberItem(SignedPoints(row.points[seat])));
    for (int seat = 0; seat < SeatCount; ++seat)
        items.append(NumberItem(QString::number(row.totals[seat])));
    // The model takes ownership of the items.
    model_->appendRow(items);
    // The contract's number is the x value, so contract 3 with a total of -8 adds the point (3,
    // -8).
    for (int seat = 0; seat < SeatCount; ++seat)
        lines_[seat]->append(row.number, row.totals[seat]);
}

void ScoreSheetWindow::UpdateHeaders() {
    QStringList headers{tr("No."), tr("Chooser"), tr("Contract")};
    for (const QString& name : sheet_.Names)
        headers.append(name);
    for (const QString& name : sheet_.Names)
        headers.append(tr("%1 total").arg(name));
    model_->setHorizontalHeaderLabels(headers);
    for (int seat = 0; seat < SeatCount; ++seat)
        // The legend lays its labels out as HTML: escaped, a name shows as it was typed.
        lines_[seat]->setName(sheet_.Names[seat].toHtmlEscaped());
    table_->resizeColumnsToContents();
}

// The visible summary counts the rows: 10 of 28 would leave 18 to go. The chart's lines say
// nothing to a screen reader, so its description gives each seat's latest total in words, while
// the table is described by the summary.
void ScoreSheetWindow::UpdateSummary() {
    const int played = static_cast<int>(sheet_.Rows.size());
    QString summary;
    QString description;
    if (played == 0) {
        summary = tr("No contract has been played yet.");
        description = summary;
    } else {
        summary = played >= ContractsPerMatch
                      ? tr("All %1 contracts played.").arg(ContractsPerMatch)
                      : tr("%1 of %2 contracts played, %3 to go.")
                            .arg(played)
                            .arg(ContractsPerMatch)
                            .arg(ContractsPerMatch - played);
        const history::StoredContract& last = sheet_.Rows.back();
        QStringList totals;
        for (int seat = 0; seat < SeatCount; ++seat)
            totals.append(tr("%1 %2").arg(sheet_.Names[seat]).arg(last.totals[seat]));
        description = tr("Running totals after contract %1 of %2: %3.")
                          .arg(last.number)
                          .arg(ContractsPerMatch)
                          .arg(totals.join(tr(", ")));
    }
    summary_->setText(summary);
    DescribeAloud(*chartView_, description);
    DescribeAloud(*table_, summary);
}

void ScoreSheetWindow::UpdateChartRange() {
    // Starting both bounds at zero keeps the zero line in view: totals from 5 to 40 give 0 to 40,
    // and totals from -30 to -2 give -30 to 0.
    int lowest = 0;
    int highest = 0;
    for (const history::StoredContract& row : sheet_.Rows) {
        const auto [low, high] = std::minmax_element(row.totals.begin(), row.totals.end());
        lowest = std::min(lowest, *low);
        highest = std::max(highest, *high);
    }
    // An empty sheet still shows a sensible scale around zero.
    if (lowest == highest)
        highest = lowest + 100;
    totalAxis_->setRange(lowest, highest);
    // Rounds the range to even steps, so the axis may end up wider than the totals.
    totalAxis_->applyNiceNumbers();
}

void ScoreSheetWindow::SetUndos(int undos) {
    sheet_.Undos = undos;
    // The text for zero undos is set too but never seen, as the label is hidden then.
    undos_->setText(undos == 1 ? tr("Undo was used once in this match.")
                               : tr("Undo was used %1 times in this match.").arg(undos));
    undos_->setVisible(undos > 0);
}

void ScoreSheetWindow::SetTextFont(const QFont& tableFont) {
    const QFont font = SheetFont(tableFont);
    heading_->setFont(font);
    undos_->setFont(font);
    summary_->setFont(font);
    table_->setFont(font);
    table_->horizontalHeader()->setFont(font);
    ApplyChartFont(*chart_, font);
    // Comes last, because the column widths depend on the fonts set above.
    table_->resizeColumnsToContents();
}

} // namespace mavo
