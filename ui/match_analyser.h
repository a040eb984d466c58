#pragma once

#include "engine/players/strong_search.h"
#include "history/match_analysis.h"
#include "history/stored_match.h"

#include <QObject>
#include <QString>

#include <mutex>
#include <thread>
#include <vector>

namespace mavo {

// Runs the analysis of a stored match on a thread of its own, so that the window that
// asked for it goes on drawing and answering. Each decision weighed is announced on the
// owner's thread (Weighed) and waits in TakeWeighed; when the analysis ends, finished or
// stopped, what it found in this run is written into the history in one write, and Ended
// says why it stopped short and whether the write failed. Destroying the analyser stops
// the analysis after the decision under way, and what it found is still written.
class MatchAnalyser : public QObject {
    Q_OBJECT
public:
    explicit MatchAnalyser(QString historyPath, QObject* parent = nullptr);
    ~MatchAnalyser() override;

    // Weighs the decisions of the match that `done` does not hold. Only while not Running.
    void Start(const history::StoredMatch& match, const history::MatchAnalysis& done,
               const players::SearchBudget& budget = history::AnalysisBudget());
    // Asks the analysis to stop after the decision under way; Ended follows.
    void Stop();
    bool Running() const { return running_; }
    // The decisions weighed since the last call, in the order weighed.
    std::vector<history::DecisionCost> TakeWeighed();

signals:
    // `done` of `total` decisions to weigh in this run are weighed.
    void Weighed(int done, int total);
    // The analysis is over. `problem`: why it could not go on (empty when it did all it
    // was asked, or was stopped); `storeFailure`: why the history did not take what it
    // found (empty when it did).
    void Ended(const QString& problem, const QString& storeFailure);

private:
    QString historyPath_;
    bool running_ = false;
    std::mutex lock_;
    std::vector<history::DecisionCost> weighed_;
    std::jthread worker_;
};

} // namespace mavo
