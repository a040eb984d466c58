/*
 * Collects the finished contracts of the current match and mirrors them in a score window when one
 * is open. The rows and the undo count are kept whether or not the window exists, so a sheet
 * opened late in a match is still complete. Names are not kept: callers supply them, or the table
 * they are read from, whenever a sheet is built.
 */
#include "ui/live_score_sheet.h"

#include "dialogs/table_texts.h"

#include <QCoreApplication>

using mavo::history::StoredContract;

// Turns the table's state into a row and passes it to the other overload. The number is checked
// here as well, because the points are worked out from the last row: with two rows kept only
// contract 3 is taken, and a repeated 2 or an early 4 is ignored.
void LiveScoreSheet::ContractEnded(const mavo::MavoTable& table) {
    const int number = table.GamesPlayed;
    if (number == 1)
        rows_.clear();
    if (number != static_cast<int>(rows_.size()) + 1)
        return;
    StoredContract row;
    row.number = number;
    row.chooser = table.Chooser;
    row.contract = table.CurrentGame;
    for (int seat = 0; seat < mavo::SeatCount; ++seat) {
        // A seat that goes from 5 to 12 made 7 points in this contract; in the first contract the
        // points equal the total.
        row.totals[seat] = table.Seats[seat].Score;
        // Scores only grow within a contract and start at zero with the match, so a
        // contract's points are the change of the running total.
        row.points[seat] = row.totals[seat] - (rows_.empty() ? 0 : rows_.back().totals[seat]);
    }
    ContractEnded(row, NamesOf(table));
}

void LiveScoreSheet::ContractEnded(const StoredContract& row, const Names& names) {
    if (row.number == 1)
        rows_.clear();
    if (row.number != static_cast<int>(rows_.size()) + 1)
        return;
    // Stored before the window is looked at, so a closed window misses nothing.
    rows_.push_back(row);
    if (window_ == nullptr)
        return;
    // The first contract replaces the whole sheet, clearing an earlier match's rows and setting
    // the names; later ones only add a line.
    if (row.number == 1)
        window_->SetSheet(Sheet(names, row.number));
    else
        window_->AddContract(row);
}

void LiveScoreSheet::MatchStarted(const mavo::MavoTable& table) {
    rows_.clear();
    undos_ = 0;
    if (window_ != nullptr)
        window_->SetSheet(Sheet(NamesOf(table), table.GamesPlayed));
}

LiveScoreSheet::Names LiveScoreSheet::NamesOf(const mavo::MavoTable& table) {
    Names names;
    for (int seat = 0; seat < mavo::SeatCount; ++seat)
        names[seat] = mavo::SeatNameText(table.Seats[seat].Name);
    return names;
}

mavo::ScoreSheet LiveScoreSheet::Sheet(const Names& names, int gamesPlayed) const {
    mavo::ScoreSheet sheet;
    // After New the table counts 0 games while rows_ may still hold the last match, say 3 rows;
    // the counts differ, so the old rows are not shown.
    sheet.Names = names;
    // Before the first contract of a match (or after New) the sheet is empty.
    if (gamesPlayed == static_cast<int>(rows_.size()))
        sheet.Rows = rows_;
    sheet.Heading = QCoreApplication::translate("LiveScoreSheet", "The match on the table");
    sheet.Undos = undos_;
    return sheet;
}

void LiveScoreSheet::UndosChanged(int undos) {
    undos_ = undos;
    if (window_ != nullptr)
        window_->SetUndos(undos);
}

void LiveScoreSheet::Show(const mavo::MavoTable& table, const QFont& tableFont, QWidget* owner) {
    Open(Sheet(NamesOf(table), table.GamesPlayed), tableFont, owner);
}

void LiveScoreSheet::Show(const Names& names, const QFont& tableFont, QWidget* owner) {
    // Without a table to compare with, the number of rows is passed as the count, so the rows are
    // always shown.
    Open(Sheet(names, static_cast<int>(rows_.size())), tableFont, owner);
}

void LiveScoreSheet::Open(const mavo::ScoreSheet& sheet, const QFont& tableFont, QWidget* owner) {
    const bool opening = window_ == nullptr;
    if (opening) {
        window_ = new mavo::ScoreSheetWindow(owner);
        // Closing destroys the window but not the rows, which live in this object.
        window_->setAttribute(Qt::WA_DeleteOnClose);
    }
    window_->SetTextFont(tableFont);
    window_->SetSheet(sheet);
    // A new sheet opens beside the table, where it does not hide the cards.
    if (opening && owner != nullptr)
        window_->PlaceBeside(*owner->window());
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void LiveScoreSheet::NamesChanged(const mavo::MavoTable& table) {
    // No window, nothing to rename: the next Show brings the current names with it.
    if (window_ == nullptr)
        return;
    for (int seat = 0; seat < mavo::SeatCount; ++seat)
        window_->SetSeatName(seat, mavo::SeatNameText(table.Seats[seat].Name));
}

void LiveScoreSheet::FontChanged(const QFont& tableFont) {
    if (window_ != nullptr)
        window_->SetTextFont(tableFont);
}
