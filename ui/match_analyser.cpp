#include "ui/match_analyser.h"

#include "history/analysis_store.h"
#include "history/history_database.h"
#include "history/history_failure.h"

#include <QMetaObject>

#include <utility>

namespace mavo {

MatchAnalyser::MatchAnalyser(QString historyPath, QObject* parent)
    : QObject(parent), historyPath_(std::move(historyPath)) {}

MatchAnalyser::~MatchAnalyser() {
    // Stopped and joined here, while the analyser is whole: the worker's last write
    // happens before anything of it goes.
    worker_.request_stop();
    if (worker_.joinable())
        worker_.join();
}

void MatchAnalyser::Start(const history::StoredMatch& match, const history::MatchAnalysis& done,
                          const players::SearchBudget& budget) {
    if (running_)
        return;
    if (worker_.joinable())
        worker_.join();
    running_ = true;
    worker_ = std::jthread([this, match, done, budget](std::stop_token stop) {
        std::vector<history::DecisionCost> found;
        const QString problem = history::AnalyseMatch(
            match, done, budget,
            [&](const history::DecisionCost& cost, int weighed, int total) {
                found.push_back(cost);
                {
                    const std::lock_guard hold(lock_);
                    weighed_.push_back(cost);
                }
                QMetaObject::invokeMethod(
                    this, [this, weighed, total] { emit Weighed(weighed, total); },
                    Qt::QueuedConnection);
            },
            stop);
        QString storeFailure;
        try {
            if (!found.empty()) {
                const history::HistoryDatabase database(historyPath_);
                history::StoreDecisionCosts(database, match.summary.id, found);
            }
        } catch (const history::HistoryFailure& failure) {
            storeFailure = failure.detail();
        }
        QMetaObject::invokeMethod(
            this,
            [this, problem, storeFailure] {
                running_ = false;
                emit Ended(problem, storeFailure);
            },
            Qt::QueuedConnection);
    });
}

void MatchAnalyser::Stop() {
    worker_.request_stop();
}

std::vector<history::DecisionCost> MatchAnalyser::TakeWeighed() {
    const std::lock_guard hold(lock_);
    return std::exchange(weighed_, {});
}

} // namespace mavo
