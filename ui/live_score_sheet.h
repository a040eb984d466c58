#pragma once

#include "dialogs/score_sheet_window.h"
#include "engine/mavo_table.h"
#include "history/stored_match.h"

#include <QFont>
#include <QPointer>

#include <vector>

class QWidget;

// The score sheet of the match on the table. It keeps a row for each contract as the
// table ends it, and shows them in a window that can stay open while the match goes on.
class LiveScoreSheet {
public:
    // The table has ended its contract number GamesPlayed (its totals are final). A first
    // contract starts the sheet anew; any other number that does not follow the rows kept
    // (a score box asked for again) adds nothing.
    void ContractEnded(const mavo::MavoTable& table);
    // The New command: the sheet starts empty.
    void MatchStarted(const mavo::MavoTable& table);
    // Undo has been used this many times in the match (a continued match, an undo).
    void UndosChanged(int undos);
    // Opens the window over owner, or raises it when it is open already.
    void Show(const mavo::MavoTable& table, const QFont& tableFont, QWidget* owner);
    // The player's name or the table's font changed: an open window follows.
    void NamesChanged(const mavo::MavoTable& table);
    void FontChanged(const QFont& tableFont);

    const std::vector<mavo::history::StoredContract>& Rows() const { return rows_; }
    mavo::ScoreSheetWindow* Window() const { return window_; }

private:
    mavo::ScoreSheet Sheet(const mavo::MavoTable& table) const;

    std::vector<mavo::history::StoredContract> rows_;
    int undos_ = 0;
    QPointer<mavo::ScoreSheetWindow> window_;
};
