/*
 * Plays back one match of the history in a dialog, step by step, beside its score sheet and an
 * analysis of the player's decisions. The constructor reads the match and works out its steps,
 * builds the controls from them and shows the first step. Keys, slider, play timer and the list of
 * costly decisions all end in ShowStep, which sets the current step and renews table, lines and, a
 * moment later, the sheet. The analyser's results arrive through signals, are merged into the
 * analysis on show and wait in a second list until they are written to the history.
 */
#include "ui/watch_window.h"

#include "dialogs/score_sheet_window.h"
#include "dialogs/shown_text.h"
#include "dialogs/table_texts.h"
#include "geometry/watch_layout.h"
#include "history/analysis_store.h"
#include "history/history_database.h"
#include "history/history_failure.h"
#include "ui/analysis_words.h"
#include "ui/marked_slider.h"
#include "ui/match_analyser.h"
#include "ui/table_view.h"
#include "ui/watch_words.h"

#include <QAccessible>
#include <QAction>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace mavo {

namespace {

using What = history::MatchStep::What;

// Canvas and view both take this size, so the picture is shown without scaling.
constexpr QSize WatchSize(layout::watch::WatchSize.width, layout::watch::WatchSize.height);

// The name is the label's object name, not a text to show; the label starts empty and belongs to
// the parent.
QLabel* Line(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // Names come from the history, which may hold anything.
    label->setTextFormat(Qt::PlainText);
    // A step's new text never lays the window out anew: the line is as wide as the table.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return label;
}

// How long a step stays on show while the match plays on: a finished trick, a contract's
// choice and its end for the trick pause, as the table shows a trick; every other card
// for a quarter of it.
int PaceOf(const history::MatchStep& step, int trickPauseMs) {
    // With a trick pause of 1000 ms a finished trick stays for 1000 ms and a card in mid-trick for
    // 250 ms. The lower bound matters for tiny pauses: 2 / 4 is 0 in whole numbers and becomes 1
    // ms.
    const bool full = step.trickWinner >= 0 || step.what == What::ContractChosen ||
                      step.what == What::ContractEnded;
    return full ? trickPauseMs : std::max(1, trickPauseMs / 4);
}

} // namespace

WatchWindow::WatchWindow(const QString& historyPath, qint64 id, const WatchLook& look,
                         CardImages& images, QWidget* owner)
    : QDialog(owner), historyPath_(historyPath), look_(look), canvas_(WatchSize, look.TableColour),
      table_(canvas_, images) {
    setObjectName(QStringLiteral("frmWatch"));
    setWindowTitle(tr("Watch"));
    canvas_.Font = look.Font;
    canvas_.FontColor = look.TextColour;
    // Single shot, because each step has its own time on show: PlayNext starts the timer anew with
    // the pace of the step it has reached.
    playTimer_.setSingleShot(true);
    connect(&playTimer_, &QTimer::timeout, this, &WatchWindow::PlayNext);
    // The score sheet follows a step once it is on show: its table and chart take longer
    // to lay out than a step may, and keys held down skip the sheets in between.
    sheetTimer_.setSingleShot(true);
    sheetTimer_.setInterval(0);
    connect(&sheetTimer_, &QTimer::timeout, this, &WatchWindow::UpdateSheet);

    // The order counts: the controls take their ranges, texts and enabled states from what Load
    // has read, and ShowStep writes to widgets that BuildControls makes.
    Load(historyPath, id);
    BuildControls();
    ShowStep(0);
}

WatchWindow::~WatchWindow() {
    // Closed while it analyses: what was found so far is kept all the same.
    if (analyser_ == nullptr)
        return;
    // The analyser is a child of the window and still exists here, since QObject deletes children
    // after this body. Its last results are fetched after Finish and join those not yet written. A
    // failure to store them is dropped, as no window is left to show it.
    analyser_->Finish();
    for (const history::DecisionCost& cost : analyser_->TakeWeighed())
        unsaved_.push_back(cost);
    StoreUnsaved();
}

// Failures do not leave this method: they become readProblem_, and the steps stay empty, so the
// window opens with an empty table and the reason above it.
void WatchWindow::Load(const QString& historyPath, qint64 id) {
    try {
        // Read only: watching never changes the file, whatever it holds.
        const history::HistoryDatabase database(historyPath,
                                                history::HistoryDatabase::Access::Read);
        std::optional<history::StoredMatch> match = history::LoadMatch(database, id);
        if (!match) {
            readProblem_ = tr("This match is no longer in the history.");
            return;
        }
        // The match must be in place before its analysis is read, since LoadAnalysis is given
        // match_.
        match_ = std::move(*match);
        // An analysis that cannot be read is one not made yet: the match is shown all the same.
        try {
            analysis_ = history::LoadAnalysis(database, match_);
        } catch (const history::HistoryFailure&) {
            analysis_ = {};
        }
    } catch (const history::HistoryFailure& failure) {
        readProblem_ = tr("The history could not be read: %1").arg(failure.detail());
        return;
    }
    steps_ = history::StepsOf(match_);
    // The number of decisions in the whole match; UpdateAnalysis compares the weighed ones with it
    // to tell whether anything is left to analyse.
    decisions_ = static_cast<int>(history::PlayerDecisions(match_).size());
    notAnalysable_ = NotAnalysableText(steps_, true);
}

bool WatchWindow::Analysing() const {
    // The pointer is tested first because the analyser is only made in BuildAnalysis, after Load.
    return analyser_ != nullptr && analyser_->Running();
}

QString WatchWindow::Problem() const {
    // A failed read comes first: the steps and the match are then still empty and have nothing of
    // their own to report.
    return readProblem_.isEmpty() ? ProblemText(steps_, match_) : readProblem_;
}

void WatchWindow::BuildControls() {
    view_ = new TableView(canvas_, this);
    view_->setObjectName(QStringLiteral("tblWatched"));
    view_->setFixedSize(WatchSize);
    view_->setAccessibleName(tr("Watched table"));
    connect(view_, &TableView::Invalidated, this, &WatchWindow::Redraw);

    problem_ = Line(this, "lblProblem");
    problem_->setWordWrap(true);
    // Set once for the life of the window, as the match is read only in the constructor.
    problem_->setText(Problem());
    problem_->setVisible(!problem_->text().isEmpty());
    contractLine_ = Line(this, "lblContract");
    turnLine_ = Line(this, "lblTurn");
    trickLine_ = Line(this, "lblTrick");
    totalsLine_ = Line(this, "lblTotals");
    stepLine_ = Line(this, "lblStep");

    slider_ = new MarkedSlider(this);
    slider_->setObjectName(QStringLiteral("sldSteps"));
    slider_->setAccessibleName(tr("Steps of the match"));
    // The keys are the window's own; the slider is for the mouse.
    slider_->setFocusPolicy(Qt::NoFocus);
    // Slider values are step indexes: 120 steps give 0 to 119. The size is made signed before the
    // subtraction, so that no steps give -1, raised to 0, and not a huge unsigned number.
    slider_->setRange(0, std::max(0, static_cast<int>(steps_.steps.size()) - 1));
    slider_->setEnabled(steps_.steps.size() > 1);
    // Reached only when the slider itself is moved: ShowStep blocks the slider's signals while it
    // sets the value. Moving it by hand ends the playing.
    connect(slider_, &QSlider::valueChanged, this, [this](int value) {
        playTimer_.stop();
        ShowStep(static_cast<std::size_t>(value));
    });

    sheet_ = new ScoreSheetWindow(this);
    sheet_->ShowAsPart();
    sheet_->SetTextFont(look_.Font);
    sheet_->setMinimumWidth(470);

    // Must come before the layouts below, which take in the lines, the bar and the list it makes.
    BuildAnalysis();

    auto* buttons = new QDialogButtonBox(this);
    play_ = buttons->addButton(tr("Play"), QDialogButtonBox::ActionRole);
    play_->setObjectName(QStringLiteral("btnPlay"));
    play_->setFocusPolicy(Qt::NoFocus);
    play_->setEnabled(steps_.steps.size() > 1);
    connect(play_, &QPushButton::clicked, this, &WatchWindow::TogglePlay);
    // Only an unfinished match can be continued.
    if (match_.summary.Unfinished()) {
        continue_ = buttons->addButton(tr("Continue"), QDialogButtonBox::AcceptRole);
        continue_->setObjectName(QStringLiteral("btnContinue"));
        continue_->setFocusPolicy(Qt::NoFocus);
        connect(continue_, &QPushButton::clicked, this, [this] {
            // The flag is set before accept(), so it already holds when the dialog reports that it
            // has finished.
            continueChosen_ = true;
            accept();
        });
    }
    analyse_ = buttons->addButton(tr("Analyse"), QDialogButtonBox::ActionRole);
    analyse_->setObjectName(QStringLiteral("btnAnalyse"));
    analyse_->setFocusPolicy(Qt::NoFocus);
    connect(analyse_, &QPushButton::clicked, this, &WatchWindow::ToggleAnalysis);
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("btnClose"));
    close->setFocusPolicy(Qt::NoFocus);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* left = new QVBoxLayout;
    left->addWidget(contractLine_);
    left->addWidget(turnLine_);
    left->addWidget(trickLine_);
    left->addWidget(totalsLine_);
    left->addWidget(view_);
    left->addWidget(stepLine_);
    left->addWidget(verdictLine_);
    left->addWidget(slider_);
    left->addWidget(progress_);
    left->addWidget(analysisLine_);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(sheet_, 3);
    right->addWidget(costly_, 2);
    auto* sides = new QHBoxLayout;
    sides->addLayout(left);
    // Only the right side stretches: the table has a fixed size, so extra width goes to the sheet
    // and the list.
    sides->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(problem_);
    layout->addLayout(sides, 1);
    layout->addWidget(buttons);

    AddKey(QKeySequence(Qt::Key_Right), [this] { StepBy(1); });
    AddKey(QKeySequence(Qt::Key_Left), [this] { StepBy(-1); });
    const auto endsCircuit = [](const history::MatchStep& step) { return step.endsCircuit; };
    AddKey(QKeySequence(Qt::CTRL | Qt::Key_Right), [this, endsCircuit] { ForwardTo(endsCircuit); });
    AddKey(QKeySequence(Qt::CTRL | Qt::Key_Left), [this, endsCircuit] { BackTo(endsCircuit); });
    const auto startsContract = [](const history::MatchStep& step) {
        return step.what == What::ContractChosen;
    };
    AddKey(QKeySequence(Qt::Key_PageDown), [this, startsContract] { ForwardTo(startsContract); });
    AddKey(QKeySequence(Qt::Key_PageUp), [this, startsContract] { BackTo(startsContract); });
    AddKey(QKeySequence(Qt::Key_Home), [this] {
        playTimer_.stop();
        ShowStep(0);
    });
    AddKey(QKeySequence(Qt::Key_End), [this] {
        playTimer_.stop();
        ShowStep(steps_.steps.empty() ? 0 : steps_.steps.size() - 1);
    });
    AddKey(QKeySequence(Qt::Key_Space), [this] { TogglePlay(); });
    AddKey(QKeySequence(Qt::Key_A), [this] { ToggleAnalysis(); });
    AddKey(QKeySequence(Qt::Key_F8), [this] { ToCostly(1); });
    AddKey(QKeySequence(Qt::SHIFT | Qt::Key_F8), [this] { ToCostly(-1); });
    // The table takes every plain key for itself, Escape included; the viewer closes on it
    // as dialogs do.
    AddKey(QKeySequence(Qt::Key_Escape), [this] { reject(); });
    view_->setFocus();
    // Comes last, as it touches the Analyse button, the slider and the list. It puts an analysis
    // already kept in the history on show and greys the button where nothing is left to do.
    UpdateAnalysis();
}

// Makes the analysis widgets without placing them. The bar stays hidden until an analysis starts,
// the list until there is a costly decision to put in it.
void WatchWindow::BuildAnalysis() {
    verdictLine_ = Line(this, "lblVerdict");
    analysisLine_ = Line(this, "lblAnalysis");
    analysisLine_->setWordWrap(true);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("barAnalysis"));
    progress_->setAccessibleName(tr("Analysis"));
    progress_->setFormat(tr("%v of %m decisions"));
    progress_->setVisible(false);
    costly_ = new QListWidget(this);
    costly_->setObjectName(QStringLiteral("lstCostly"));
    costly_->setAccessibleName(tr("Costly decisions"));
    // The window's keys stay the window's: the list is for the mouse, F8 for the keys.
    costly_->setFocusPolicy(Qt::NoFocus);
    costly_->setWordWrap(true);
    costly_->setVisible(false);
    connect(costly_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // An item carries the number of its move, not of its step; a move without a step is passed
        // over.
        const std::optional<std::size_t> step = steps_.StepOfMove(item->data(Qt::UserRole).toInt());
        if (step) {
            playTimer_.stop();
            ShowStep(*step);
        }
    });
    // Progress and end both come as signals. The results themselves are fetched from the analyser
    // by TakeWeighed.
    analyser_ = new MatchAnalyser(this);
    connect(analyser_, &MatchAnalyser::Weighed, this, &WatchWindow::TakeWeighed);
    connect(analyser_, &MatchAnalyser::Ended, this, &WatchWindow::AnalysisEnded);
}

void WatchWindow::ToggleAnalysis() {
    if (analyser_->Running()) {
        analyser_->Stop();
        // Greyed once a stop is asked for. UpdateAnalysis leaves the button alone while the
        // analyser runs and sets it afresh when the run is over.
        analyse_->setEnabled(false);
        return;
    }
    // A match that cannot be analysed, or one analysed whole, has nothing to run (the key
    // A does what the greyed button would).
    if (!analyse_->isEnabled())
        return;
    analysisProblem_.clear();
    // Only the decisions still to weigh count: 40 in the match with 15 already kept give a range
    // of 25. The range is at least 1, because QProgressBar shows a range of 0 to 0 as a busy bar
    // without progress.
    progress_->setRange(0, std::max(1, decisions_ - static_cast<int>(analysis_.decisions.size())));
    progress_->setValue(0);
    progress_->setVisible(true);
    // The analysis so far goes along with the match, so a stopped run can be taken up again.
    analyser_->Start(match_, analysis_);
    analyse_->setEnabled(true);
    UpdateAnalysis();
}

// Moves the new results from the analyser into two lists: analysis_ is what the window shows,
// unsaved_ what the history has yet to receive.
void WatchWindow::TakeWeighed(int done, int total) {
    for (const history::DecisionCost& cost : analyser_->TakeWeighed()) {
        analysis_.decisions.push_back(cost);
        unsaved_.push_back(cost);
    }
    // Kept in move order, whatever order the results come in. ToCostly searches the costly
    // decisions by halves and needs their steps ascending.
    std::sort(analysis_.decisions.begin(), analysis_.decisions.end(),
              [](const auto& a, const auto& b) { return a.move < b.move; });
    // The range goes first, since QProgressBar ignores a value outside its range.
    progress_->setRange(0, total);
    progress_->setValue(done);
    UpdateAnalysis();
}

void WatchWindow::AnalysisEnded(const QString& problem) {
    // Fetches what came in since the last progress signal. The bar's own value and maximum are
    // passed back so that it does not move.
    TakeWeighed(progress_->value(), progress_->maximum());
    progress_->setVisible(false);
    QStringList problems;
    if (!problem.isEmpty())
        problems << tr("The analysis stopped: %1.").arg(problem);
    const QString storeFailure = StoreUnsaved();
    if (!storeFailure.isEmpty())
        problems << tr("The analysis could not be kept in the history: %1").arg(storeFailure);
    // Both problems can occur in one run and then stand side by side; with neither, the text
    // becomes empty.
    analysisProblem_ = problems.join(QLatin1Char(' '));
    // Needed again although TakeWeighed has called it: the problem text was not known then.
    UpdateAnalysis();
}

// Gives an empty text on success or with nothing to store, else the reason of the failure.
QString WatchWindow::StoreUnsaved() {
    if (unsaved_.empty())
        return {};
    try {
        // Where keepIn_ is set, that database is written to; otherwise the file at historyPath_ is
        // opened for this write alone.
        if (keepIn_ != nullptr) {
            history::StoreDecisionCosts(*keepIn_, match_.summary.id, unsaved_);
        } else {
            const history::HistoryDatabase database(historyPath_);
            history::StoreDecisionCosts(database, match_.summary.id, unsaved_);
        }
    } catch (const history::HistoryFailure& failure) {
        return failure.detail();
    }
    // Reached only when the write did not throw. After a failure the results stay in the list, and
    // the end of a later run or the closing of the window tries them again.
    unsaved_.clear();
    return {};
}

// Brings the button, the summary, the list, the slider's marks and the verdict into line with the
// analysis. Safe to call at each progress signal, as the list is rebuilt only when needed.
void WatchWindow::UpdateAnalysis() {
    const bool running = analyser_->Running();
    // A match without any decision of the player's counts as whole too (0 >= 0), which greys the
    // button.
    const bool whole = static_cast<int>(analysis_.decisions.size()) >= decisions_;
    analyse_->setText(running ? tr("Stop Analysis") : tr("Analyse"));
    // While it runs the button stops it, until pressed once.
    if (!running)
        analyse_->setEnabled(notAnalysable_.isEmpty() && readProblem_.isEmpty() && !whole);

    // The reason why a match cannot be analysed takes the place of the summary; a problem of the
    // last run is added behind either.
    QString line = notAnalysable_;
    if (line.isEmpty() && !analysis_.decisions.empty())
        line = AnalysisSummaryText(analysis_, decisions_);
    if (!analysisProblem_.isEmpty())
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + analysisProblem_;
    analysisLine_->setText(line);
    analysisLine_->setVisible(!line.isEmpty());

    const std::vector<history::DecisionCost> costly = analysis_.Costly();
    // After Load the analysis only gains decisions, so the count shows whether the list has
    // changed. Leaving it alone otherwise spares the reader's scroll position during a run.
    if (static_cast<int>(costly.size()) != costlyShown_) {
        costlyShown_ = static_cast<int>(costly.size());
        costly_->clear();
        for (const history::DecisionCost& cost : costly) {
            auto* item = new QListWidgetItem(CostlyDecisionText(cost), costly_);
            item->setData(Qt::UserRole, cost.move);
        }
        costly_->setVisible(!costly.empty());
        // Clearing the list has also cleared its current row, so the row of the step on show is
        // looked up again.
        MarkCostlyOnShow();
        std::vector<int> marks;
        for (const history::DecisionCost& cost : costly) {
            if (const std::optional<std::size_t> step = steps_.StepOfMove(cost.move))
                marks.push_back(static_cast<int>(*step));
        }
        slider_->SetMarks(std::move(marks));
    }
    // Renewed each time, since the decision on show may be the one just weighed.
    verdictLine_->setText(Verdict());
}

void WatchWindow::MarkCostlyOnShow() {
    // A step that belongs to no move has a negative number here, which matches no row.
    const int move = steps_.steps.empty() ? -1 : steps_.steps[current_].move;
    for (int row = 0; row < costly_->count(); ++row) {
        if (move >= 0 && costly_->item(row)->data(Qt::UserRole).toInt() == move) {
            // Setting the row from code does not jump to its step, because the window listens only
            // to itemClicked.
            costly_->setCurrentRow(row);
            costly_->scrollToItem(costly_->item(row));
            return;
        }
    }
    costly_->setCurrentRow(-1);
}

QString WatchWindow::Verdict() const {
    if (steps_.steps.empty())
        return {};
    // Null where the step holds no decision weighed so far; the line is then empty.
    const history::DecisionCost* cost = analysis_.Of(steps_.steps[current_].move);
    return cost == nullptr ? QString() : VerdictText(*cost);
}

void WatchWindow::ToCostly(int direction) {
    playTimer_.stop();
    std::vector<std::size_t> steps;
    for (const history::DecisionCost& cost : analysis_.Costly()) {
        if (const std::optional<std::size_t> step = steps_.StepOfMove(cost.move))
            steps.push_back(*step);
    }
    if (direction > 0) {
        // With costly steps 4, 9 and 15 and step 9 on show, upper_bound finds 15. The search below
        // finds 9 itself, and the one before it is 4. From step 10 the two ways lead to 15 and 9.
        const auto next = std::upper_bound(steps.begin(), steps.end(), current_);
        if (next != steps.end())
            ShowStep(*next);
        return;
    }
    const auto before = std::lower_bound(steps.begin(), steps.end(), current_);
    if (before != steps.begin())
        ShowStep(*std::prev(before));
}

// The action is a child of the window and holds the function to run. Its shortcut works only once
// the action is added to a widget, and then wherever in the window the focus is.
void WatchWindow::AddKey(const QKeySequence& key, std::function<void()> act) {
    auto* action = new QAction(this);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, std::move(act));
    addAction(action);
}

void WatchWindow::StepBy(int steps) {
    playTimer_.stop();
    // Signed numbers, so that a step back from 0 gives -1 and is held at 0. Without steps the last
    // index is -1; it is raised to 0 because std::clamp needs an upper bound no lower than the
    // lower one.
    const auto last = static_cast<std::ptrdiff_t>(steps_.steps.size()) - 1;
    const std::ptrdiff_t target = std::clamp<std::ptrdiff_t>(
        static_cast<std::ptrdiff_t>(current_) + steps, 0, std::max<std::ptrdiff_t>(0, last));
    ShowStep(static_cast<std::size_t>(target));
}

void WatchWindow::ForwardTo(const std::function<bool(const history::MatchStep&)>& holds) {
    playTimer_.stop();
    // Starts behind the step on show, so that pressing the key again moves on from a step that
    // already meets the condition.
    for (std::size_t index = current_ + 1; index < steps_.steps.size(); ++index) {
        if (holds(steps_.steps[index])) {
            ShowStep(index);
            return;
        }
    }
    // None left: the end of the match.
    if (!steps_.steps.empty())
        ShowStep(steps_.steps.size() - 1);
}

void WatchWindow::BackTo(const std::function<bool(const history::MatchStep&)>& holds) {
    playTimer_.stop();
    // The index is tested before it is lowered: from step 5 the loop looks at 4 down to 0 and ends
    // without the unsigned index wrapping round.
    for (std::size_t index = current_; index-- > 0;) {
        if (holds(steps_.steps[index])) {
            ShowStep(index);
            return;
        }
    }
    // None found: the start of the match.
    ShowStep(0);
}

void WatchWindow::TogglePlay() {
    if (playTimer_.isActive()) {
        playTimer_.stop();
    } else if (current_ + 1 < steps_.steps.size()) {
        // The step on show first gets its own time before the next one follows. On the last step
        // nothing starts.
        playTimer_.start(PaceOf(steps_.steps[current_], look_.TrickPauseMs));
    }
    play_->setText(playTimer_.isActive() ? tr("Stop") : tr("Play"));
}

void WatchWindow::PlayNext() {
    // The single-shot timer has run out by now, so ShowStep takes the match for stopped and labels
    // the button Play; the last line here puts that right when the timer has been started again.
    ShowStep(current_ + 1);
    if (current_ + 1 < steps_.steps.size())
        playTimer_.start(PaceOf(steps_.steps[current_], look_.TrickPauseMs));
    play_->setText(playTimer_.isActive() ? tr("Stop") : tr("Play"));
}

// The one place where current_ changes. An index past the end is held at the last step, and
// without steps current_ stays as it is.
void WatchWindow::ShowStep(std::size_t index) {
    if (!steps_.steps.empty())
        current_ = std::min(index, steps_.steps.size() - 1);
    {
        // Without the blocker the slider's valueChanged would stop the playing and call ShowStep a
        // second time.
        const QSignalBlocker quiet(slider_);
        slider_->setValue(static_cast<int>(current_));
    }
    if (!playTimer_.isActive())
        play_->setText(tr("Play"));
    Redraw();
    UpdateLines();
    // Starting a timer that is already waiting restarts it, so several steps in quick succession
    // lead to one update of the sheet.
    sheetTimer_.start();
}

// Draws the current step onto the canvas and asks the view to show it; the step and the lines stay
// as they are, so it also serves when only the picture must be renewed.
void WatchWindow::Redraw() {
    if (steps_.steps.empty())
        table_.DrawEmpty();
    else
        table_.Draw(steps_.steps[current_]);
    view_->update();
}

void WatchWindow::UpdateLines() {
    QString description;
    if (steps_.steps.empty()) {
        // With a problem to report the step line stays empty, as the problem line above already
        // says why there is nothing to see.
        stepLine_->setText(steps_.Agrees() && readProblem_.isEmpty()
                               ? tr("Nothing of this match has been played yet.")
                               : QString());
        for (QLabel* line : {contractLine_, turnLine_, trickLine_, totalsLine_, verdictLine_})
            line->clear();
        description = stepLine_->text();
    } else {
        const history::MatchStep& step = steps_.steps[current_];
        contractLine_->setText(ContractLine(step));
        turnLine_->setText(TurnLine(step));
        trickLine_->setText(TrickLine(step));
        totalsLine_->setText(TotalsLine(step));
        // Steps are counted from 1 for the reader: index 0 of 120 steps reads "Step 1 of 120".
        stepLine_->setText(
            tr("Step %1 of %2: %3").arg(current_ + 1).arg(steps_.steps.size()).arg(StepText(step)));
        verdictLine_->setText(Verdict());
        MarkCostlyOnShow();
        // The step and its verdict lead, so that they are heard first. Empty lines are taken out,
        // or the joined text would hold double spaces.
        QStringList parts{stepLine_->text(), verdictLine_->text(), contractLine_->text(),
                          turnLine_->text(), trickLine_->text(),   totalsLine_->text()};
        parts.removeAll(QString());
        description = parts.join(QLatin1Char(' '));
    }
    // Assistive technology is told only of a real change, not when the same step is shown again.
    if (description != view_->accessibleDescription()) {
        view_->setAccessibleDescription(description);
        QAccessibleEvent event(view_, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void WatchWindow::UpdateSheet() {
    // Every contract stored, where the steps show nothing of the play; else those ended by
    // the step on show.
    const int stored = static_cast<int>(match_.contracts.size());
    // Held at the number of stored contracts, so that the ranges below never reach past the list.
    const int rows = steps_.steps.empty()
                         ? stored
                         : std::min<int>(steps_.steps[current_].contractsEnded, stored);
    if (rows == sheetRows_)
        return;
    // Forward by a contract, the sheet only grows by its row.
    if (sheetRows_ >= 0 && rows == sheetRows_ + 1) {
        // Going from 3 rows to 4 adds the contract at index 3. The test for a negative count keeps
        // the first call out of here: from -1 to 0 rows also looks like one more, but has no
        // contract and needs the names set.
        sheet_->AddContract(match_.contracts[static_cast<std::size_t>(sheetRows_)]);
        sheetRows_ = rows;
        return;
    }
    // Back, or forward by several contracts, or the first time: the sheet is built anew with its
    // names and the first contracts up to this count.
    sheetRows_ = rows;
    ScoreSheet sheet;
    // A match stored without a player's name is shown under the default one.
    sheet.Names[HumanSeat] = match_.summary.player.isEmpty()
                                 ? SeatNameText(DefaultHumanName)
                                 : SeatNameText(match_.summary.player.toStdString());
    for (int seat = HumanSeat + 1; seat < SeatCount; ++seat)
        sheet.Names[seat] = QString::fromStdString(ComputerNames[seat]);
    sheet.Rows.assign(match_.contracts.begin(), match_.contracts.begin() + rows);
    sheet_->SetSheet(sheet);
}

} // namespace mavo
