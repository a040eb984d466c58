#include "ui/window_history.h"

#include "history/history_failure.h"

#include <utility>

using mavo::history::HistoryDatabase;
using mavo::history::HistoryFailure;

WindowHistory::WindowHistory(QString path, Report report)
    : path_(std::move(path)), report_(std::move(report)) {}

WindowHistory::~WindowHistory() {
    // The recorder's statements go before the connection they were prepared on.
    recorder_.reset();
}

const HistoryDatabase* WindowHistory::Database() {
    if (!opened_) {
        opened_ = true;
        try {
            database_ = std::make_unique<HistoryDatabase>(path_);
            recorder_.emplace(*database_);
        } catch (const HistoryFailure& failure) {
            Fail(failure);
        }
    }
    return database_.get();
}

template <typename Write> void WindowHistory::Guarded(Write write) {
    if (Database() == nullptr)
        return;
    try {
        write();
    } catch (const HistoryFailure& failure) {
        Fail(failure);
    }
}

void WindowHistory::Fail(const HistoryFailure& failure) {
    recorder_.reset();
    database_.reset();
    unavailable_ = failure.Message();
    report_(unavailable_);
}

void WindowHistory::StartMatch(std::uint64_t seed, const std::string& player,
                               const std::string& opponents) {
    Guarded([&] {
        recorder_->AbandonMatch();
        recorder_->StartMatch(seed, player, opponents);
    });
}

void WindowHistory::ResumeMatch(const mavo::history::StoredMatch& match) {
    Guarded([&] {
        recorder_->LeaveMatch();
        recorder_->ResumeMatch(match);
    });
}

void WindowHistory::LeaveMatch() {
    if (recorder_)
        recorder_->LeaveMatch();
}

void WindowHistory::RecordInput(const mavo::history::MatchInput& input) {
    if (InMatch())
        Guarded([&] { recorder_->RecordInput(input); });
}

void WindowHistory::RecordContract(const mavo::MavoTable& table) {
    if (!InMatch())
        return;
    std::array<int, 4> totals{};
    for (int seat = 0; seat < mavo::SeatCount; ++seat)
        totals[seat] = table.Seats[seat].Score;
    Guarded([&] {
        recorder_->RecordContract(table.GamesPlayed, table.Chooser, table.CurrentGame, totals);
    });
}

std::vector<mavo::history::MatchSummary> WindowHistory::Matches() {
    std::vector<mavo::history::MatchSummary> matches;
    Guarded([&] { matches = mavo::history::ListMatches(*database_); });
    return matches;
}

std::optional<mavo::history::StoredMatch> WindowHistory::Load(qint64 id) {
    std::optional<mavo::history::StoredMatch> match;
    Guarded([&] { match = mavo::history::LoadMatch(*database_, id); });
    return match;
}

void WindowHistory::MarkBroken(qint64 id, const QString& reason) {
    Guarded([&] { mavo::history::MarkBroken(*database_, id, reason); });
}
