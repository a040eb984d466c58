#pragma once

#include "history/match_analysis.h"
#include "history/match_steps.h"
#include "history/stored_match.h"
#include "ui/table_canvas.h"
#include "ui/watch_table.h"

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QTimer>

#include <cstddef>
#include <functional>

class CardImages;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class TableView;

namespace mavo {

namespace history {
class HistoryDatabase;
}
class MarkedSlider;
class MatchAnalyser;
class ScoreSheetWindow;

// How the viewer draws and paces the match: the table's own colour, font and text colour,
// and the player's trick pause.
struct WatchLook {
    QColor TableColour{0, 128, 0};
    QFont Font;
    QColor TextColour{Qt::white};
    int TrickPauseMs = 3000;
};

// The Watch window: a stored match on the table exactly as it was played, every seat's
// hand face up, step by step. Right and Left step by a card (or a pass, a skip, a choice,
// a contract's end), Ctrl+Right and Ctrl+Left by a trick or a circuit of the layout
// contract, Page Down and Page Up by a contract, Home and End to either end; Space plays
// on at the trick pace and stops; the slider covers the whole match. The contract, whose
// turn it is, the trick's winner and the running totals are always on show, with the
// score sheet of the contracts ended so far beside the table. The screen reader hears
// each step.
//
// The match is read from the history file opened for reading only, and played again
// once, when the window opens, into steps that it then only shows. Where the history
// does not replay, the window names the first move that does not fit and shows what
// comes before it. An unfinished match can be continued: the window then closes with
// ContinueChosen().
//
// Analyse (or the key A) has the Strong level's search weigh each of the player's decisions from
// what the player saw then (MatchAnalyser, on a thread of its own, with a progress bar; pressed
// again, or A, it stops and keeps what it found). What it finds is kept in the history, so the
// window shows it at once when it opens again (what was found is written when the analysis
// ends or is stopped, and when the window closes): a summary of the match, the decisions that
// cost more than CostlyDecisionPoints marked under the slider and in a list that jumps to each (F8
// and Shift+F8 walk them), and for the step on show what the analysis says of it. A match whose
// stored moves do not all replay is not analysed, and the window says why.
class WatchWindow : public QDialog {
    Q_OBJECT
public:
    WatchWindow(const QString& historyPath, qint64 id, const WatchLook& look, CardImages& images,
                QWidget* owner);
    ~WatchWindow() override;

    const history::MatchSteps& Steps() const { return steps_; }
    const history::StoredMatch& Match() const { return match_; }
    // The step on show; 0 when there are none.
    std::size_t CurrentStep() const { return current_; }
    void ShowStep(std::size_t index);
    bool Playing() const { return playTimer_.isActive(); }
    // What the window says about the history, when it says anything (a move that does not
    // fit, a history that cannot be read).
    QString Problem() const;
    // The score sheet shows the contracts ended by the step on show.
    void UpdateSheet();
    // The player chose to continue the match.
    bool ContinueChosen() const { return continueChosen_; }
    const TableCanvas& Canvas() const { return canvas_; }
    // What the analysis has found so far, and whether it is running.
    const history::MatchAnalysis& Analysis() const { return analysis_; }
    bool Analysing() const;
    // How many of the player's decisions the match holds: what a whole analysis weighs.
    int DecisionsToWeigh() const { return decisions_; }
    // The analysis is written through this open history (the game's own), rather than
    // through a connection of the window's own, opened when there is something to write.
    void KeepAnalysesIn(const history::HistoryDatabase& database) { keepIn_ = &database; }

private:
    void Load(const QString& historyPath, qint64 id);
    void BuildControls();
    void AddKey(const QKeySequence& key, std::function<void()> act);
    void StepBy(int steps);
    // The next (or the last before this one) step that holds.
    void ForwardTo(const std::function<bool(const history::MatchStep&)>& holds);
    void BackTo(const std::function<bool(const history::MatchStep&)>& holds);
    void TogglePlay();
    void PlayNext();
    void Redraw();
    void UpdateLines();
    void BuildAnalysis();
    void ToggleAnalysis();
    void TakeWeighed(int done, int total);
    void AnalysisEnded(const QString& problem);
    // Writes what the history does not hold yet; why it could not, if it could not.
    QString StoreUnsaved();
    // The summary, the list of costly decisions and the button, after the analysis grew.
    void UpdateAnalysis();
    // The next (or the previous) costly decision after the step on show.
    void ToCostly(int direction);
    // The costly decision on show, if it is one, stands out in the list.
    void MarkCostlyOnShow();
    // What the analysis says of the step on show; empty when it says nothing.
    QString Verdict() const;

    QString historyPath_;
    history::StoredMatch match_;
    history::MatchSteps steps_;
    QString readProblem_;
    std::size_t current_ = 0;
    int sheetRows_ = -1;
    bool continueChosen_ = false;
    WatchLook look_;

    TableCanvas canvas_;
    WatchTable table_;
    TableView* view_ = nullptr;
    QLabel* problem_ = nullptr;
    QLabel* contractLine_ = nullptr;
    QLabel* turnLine_ = nullptr;
    QLabel* trickLine_ = nullptr;
    QLabel* totalsLine_ = nullptr;
    QLabel* stepLine_ = nullptr;
    MarkedSlider* slider_ = nullptr;
    QPushButton* play_ = nullptr;
    QPushButton* continue_ = nullptr;
    ScoreSheetWindow* sheet_ = nullptr;
    history::MatchAnalysis analysis_;
    // Weighed, and not written into the history yet.
    std::vector<history::DecisionCost> unsaved_;
    const history::HistoryDatabase* keepIn_ = nullptr;
    int decisions_ = 0;
    // Why the match cannot be analysed; why the last run stopped short or was not kept.
    QString notAnalysable_;
    QString analysisProblem_;
    int costlyShown_ = -1;
    MatchAnalyser* analyser_ = nullptr;
    QPushButton* analyse_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* analysisLine_ = nullptr;
    QLabel* verdictLine_ = nullptr;
    QListWidget* costly_ = nullptr;
    QTimer playTimer_;
    QTimer sheetTimer_;
};

} // namespace mavo
