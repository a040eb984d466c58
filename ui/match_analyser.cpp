/*
 * Runs the analysis on a worker thread and brings its results back by two routes: costs collect in
 * a list under a lock, while signals are queued to this object's thread. The worker never touches
 * running_ itself; it queues the call that clears it.
 */
#include "ui/match_analyser.h"

#include <QMetaObject>

#include <utility>

namespace mavo {

MatchAnalyser::MatchAnalyser(QObject* parent) : QObject(parent) {}

MatchAnalyser::~MatchAnalyser() {
    Finish();
}

void MatchAnalyser::Start(const history::StoredMatch& match, const history::MatchAnalysis& done,
                          const players::SearchBudget& budget) {
    if (running_)
        return;
    if (worker_.joinable())
        worker_.join();
    running_ = true;
    worker_ = std::jthread([this, match, done, budget](std::stop_token stop) {
        const QString problem = history::AnalyseMatch(
            match, done, budget,
            [&](const history::DecisionCost& cost, int weighed, int total) {
                {
                    // Stored before the announcement is queued, so a slot answering Weighed finds
                    // this decision unless an earlier TakeWeighed took it.
                    const std::lock_guard hold(lock_);
                    weighed_.push_back(cost);
                }
                QMetaObject::invokeMethod(
                    this, [this, weighed, total] { emit Weighed(weighed, total); },
                    Qt::QueuedConnection);
            },
            stop);
        QMetaObject::invokeMethod(
            this,
            [this, problem] {
                running_ = false;
                emit Ended(problem);
            },
            Qt::QueuedConnection);
    });
}

void MatchAnalyser::Stop() {
    worker_.request_stop();
}

void MatchAnalyser::Finish() {
    worker_.request_stop();
    if (worker_.joinable())
        worker_.join();
    // What the thread announced and has not been delivered yet is not delivered now: the
    // owner takes it all from TakeWeighed.
    running_ = false;
    // Queued calls may still run while the object lives, but their emits now reach nobody.
    blockSignals(true);
}

// Empties the list as it hands it over: one call may return several decisions, and the next none.
std::vector<history::DecisionCost> MatchAnalyser::TakeWeighed() {
    const std::lock_guard hold(lock_);
    return std::exchange(weighed_, {});
}

} // namespace mavo
