#pragma once

#include "dialogs/score_sheet_window.h"
#include "engine/mavo_table.h"
#include "history/stored_match.h"

#include <QFont>
#include <QPointer>
#include <QString>

#include <array>
#include <vector>

class QWidget;

// The score sheet of the match on the table. It keeps a row for each contract as the
// table ends it, and shows them in a window that can stay open while the match goes on.
class LiveScoreSheet {
public:
    using Names = std::array<QString, mavo::SeatCount>;

    // The table has ended its contract number GamesPlayed (its totals are final). A first
    // contract starts the sheet anew; any other number that does not follow the rows kept
    // (a score box asked for again) adds nothing.
    void ContractEnded(const mavo::MavoTable& table);
    // The same for a table this game only shows (a remote table): the ended contract's row,
    // and the seats' names by column.
    void ContractEnded(const mavo::history::StoredContract& row, const Names& names);
    // The New command: the sheet starts empty.
    void MatchStarted(const mavo::MavoTable& table);
    // Undo has been used this many times in the match (a continued match, an undo).
    void UndosChanged(int undos);
    // Opens the window over owner, or raises it when it is open already.
    void Show(const mavo::MavoTable& table, const QFont& tableFont, QWidget* owner);
    void Show(const Names& names, const QFont& tableFont, QWidget* owner);
    // The player's name or the table's font changed: an open window follows.
    void NamesChanged(const mavo::MavoTable& table);
    void FontChanged(const QFont& tableFont);

    const std::vector<mavo::history::StoredContract>& Rows() const { return rows_; }
    mavo::ScoreSheetWindow* Window() const { return window_; }

private:
    void Open(const mavo::ScoreSheet& sheet, const QFont& tableFont, QWidget* owner);
    static Names NamesOf(const mavo::MavoTable& table);
    mavo::ScoreSheet Sheet(const Names& names, int gamesPlayed) const;

    std::vector<mavo::history::StoredContract> rows_;
    int undos_ = 0;
    QPointer<mavo::ScoreSheetWindow> window_;
};
