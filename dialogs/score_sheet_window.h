#pragma once

#include "engine/cards.h"
#include "history/stored_match.h"

#include <QDialog>
#include <QFont>
#include <QString>

#include <array>
#include <vector>

class QChart;
class QChartView;
class QLabel;
class QLineSeries;
class QShortcut;
class QStandardItemModel;
class QTableView;
class QValueAxis;

namespace mavo {

// What a score sheet shows: a match's contracts so far and the seats' names.
struct ScoreSheet {
    // Seat 0 is the player, then Jack, Sandra and Ben.
    std::array<QString, SeatCount> Names;
    std::vector<history::StoredContract> Rows;
    // What the sheet is of, shown above it ("The match on the table", a date...).
    QString Heading;
    // How many times Undo was used in the match; said under the heading when any.
    int Undos = 0;
};

// The score sheet of one match: a row for each contract played (its number of 32, the
// chooser, the contract, each seat's points and running totals) and below it the four
// running totals as lines over the contracts. It can stay open while the match goes on:
// each contract's end adds its row and the lines grow.
class ScoreSheetWindow : public QDialog {
    Q_OBJECT
public:
    explicit ScoreSheetWindow(QWidget* owner);

    void SetSheet(const ScoreSheet& sheet);
    // The next contract of the match shown has ended.
    void AddContract(const history::StoredContract& row);
    // Undo has been used this many times in the match shown.
    void SetUndos(int undos);
    // A seat's name changed (the player's, from the Player Name command).
    void SetSeatName(int seat, const QString& name);
    // The table's font: the sheet and its chart take its face and size.
    void SetTextFont(const QFont& tableFont);

    const ScoreSheet& Sheet() const { return sheet_; }

    // The sheet becomes a part of another window, laid out in it; its close key is then
    // that window's own.
    void ShowAsPart();

    // Puts the window beside `window` on its screen, not over it: to its right, else to
    // its left, narrowed to the room there when need be. Where neither side has room for
    // the narrowest sheet, the window stays as it is.
    void PlaceBeside(const QWidget& window);

protected:
    // Shown, the sheet is scrolled to its newest row.
    void showEvent(QShowEvent* event) override;

private:
    void AppendRow(const history::StoredContract& row);
    void UpdateHeaders();
    void UpdateSummary();
    void UpdateChartRange();

    ScoreSheet sheet_;
    QLabel* heading_;
    QLabel* undos_;
    QLabel* summary_;
    QStandardItemModel* model_;
    QTableView* table_;
    QChart* chart_;
    QChartView* chartView_;
    std::array<QLineSeries*, SeatCount> lines_{};
    QValueAxis* contractAxis_;
    QValueAxis* totalAxis_;
    QShortcut* closeKey_;
};

} // namespace mavo
