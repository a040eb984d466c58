#pragma once

#include "history/stored_match.h"

#include <QDialog>

#include <optional>
#include <vector>

class QDialogButtonBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTreeWidget;

namespace mavo {

// The History window: every match of the history, newest first and selected, with its
// date, the player's name, the opponents, the contracts played, the player's total and
// place. Return, a double click or Continue on an unfinished match closes the window with
// that match to continue; Close (or Escape) closes it with none. Watch, or Return and a
// double click on any other match, asks for the selected match to be watched.
//
// The matches list is the first tab; further tabs and buttons go beside it.
class HistoryDialog : public QDialog {
    Q_OBJECT
public:
    // notice: shown above the list when not empty (why there is no history in this run).
    HistoryDialog(const std::vector<history::MatchSummary>& matches, const QString& notice,
                  QWidget* owner);

    // The match to continue once the window has closed, if one was chosen.
    std::optional<qint64> MatchToContinue() const { return chosen_; }
    // Closes the window with this match to continue (chosen in a window opened from it).
    void ContinueWith(qint64 match);

    QTabWidget* Tabs() const { return tabs_; }
    QDialogButtonBox* Buttons() const { return buttons_; }
    QTreeWidget* MatchList() const { return list_; }

    // The number of undos of the match on a row of the matches list (column 0).
    static constexpr int UndosRole = Qt::UserRole + 2;
    // What a row says of a match in which Undo was used, for its tooltip and the score
    // sheet; empty for none.
    static QString UndosText(int undos);

    // Columns of the matches list.
    enum Column {
        DateColumn,
        NameColumn,
        OpponentsColumn,
        ContractsColumn,
        TotalColumn,
        PlaceColumn,
        ColumnCount
    };

signals:
    // The player asked to watch this match.
    void WatchRequested(qint64 match);

private:
    void FillList(const std::vector<history::MatchSummary>& matches);
    // The selected match when it can be continued.
    std::optional<qint64> SelectedUnfinished() const;
    // The selected match, when it can be watched.
    std::optional<qint64> SelectedWatchable() const;
    void SelectionChanged();
    void ContinueSelected();
    // Return or a double click: an unfinished match continues, any other is watched.
    void Activated();
    std::optional<qint64> Selected() const;

    QTabWidget* tabs_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
    QPushButton* continue_ = nullptr;
    QPushButton* watch_ = nullptr;
    std::optional<qint64> chosen_;
};

// The place column's text: the place of a finished match, or what became of the others.
QString PlaceText(const history::MatchSummary& match);
// The opponents' kind as stored ("classic", "strong", "mixed") under the name the Options
// menu gives it; a kind the window does not seat stays as stored.
QString OpponentsText(const QString& kind);

} // namespace mavo
