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
// owner's thread (Weighed) and waits in TakeWeighed; Ended follows the last one, whether
// the analysis finished or was stopped. Destroying the analyser stops the analysis after
// the decision under way and waits for it.
class MatchAnalyser : public QObject {
    Q_OBJECT
public:
    explicit MatchAnalyser(QObject* parent = nullptr);
    ~MatchAnalyser() override;

    // Weighs the decisions of the match that `done` does not hold. Only while not Running.
    void Start(const history::StoredMatch& match, const history::MatchAnalysis& done,
               const players::SearchBudget& budget = history::AnalysisBudget());
    // Asks the analysis to stop after the decision under way; Ended follows.
    void Stop();
    // Stops the analysis for good and waits until its thread is done: what it weighed is
    // then all in TakeWeighed, and no signal follows. For the owner's end.
    void Finish();
    bool Running() const { return running_; }
    // The decisions weighed since the last call, in the order weighed.
    std::vector<history::DecisionCost> TakeWeighed();

signals:
    // `done` of `total` decisions to weigh in this run are weighed.
    void Weighed(int done, int total);
    // The analysis is over; `problem` says why it could not go on (empty when it did all
    // it was asked, or was stopped).
    void Ended(const QString& problem);

private:
    bool running_ = false;
    std::mutex lock_;
    std::vector<history::DecisionCost> weighed_;
    std::jthread worker_;
};

} // namespace mavo
