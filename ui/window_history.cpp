/*
 * Keeps the history database and its writer for the window, and turns a failure into a report
 * instead of letting it stop the game. Reads and writes go through Guarded, which gets the file
 * from Database, opening it if needed, and hands a HistoryFailure to Fail. The database and the
 * writer are present together or both gone, and once gone they stay so for the run. Calls about
 * the match in play do nothing until StartMatch or ResumeMatch has given the writer a match.
 */
#include "ui/window_history.h"

#include "history/history_failure.h"

#include <QFileInfo>

#include <utility>

using mavo::history::HistoryDatabase;
using mavo::history::HistoryFailure;

WindowHistory::WindowHistory(QString path, Report report)
    : path_(std::move(path)), report_(std::move(report)) {}

WindowHistory::~WindowHistory() {
    // The writer's statements go before the connection they were prepared on.
    writer_.reset();
}

void WindowHistory::Open(bool quiet) {
    // Set before the attempt, so a failed opening is not tried again.
    opened_ = true;
    try {
        database_ = std::make_unique<HistoryDatabase>(path_);
        // The writer works on the open database, so it comes second. If it fails, the database is
        // already there and has to be dropped too.
        writer_.emplace(*database_);
    } catch (const HistoryFailure& failure) {
        if (!quiet) {
            Fail(failure);
            return;
        }
        // The same clearing as in Fail, but the message is kept for Database to tell later.
        writer_.reset();
        database_.reset();
        unavailable_ = failure.Message();
        reportOwed_ = true;
    }
}

const HistoryDatabase* WindowHistory::Database() {
    if (!opened_) {
        Open(false);
    } else if (reportOwed_) {
        // Cleared before the call, so a report that leads back here does not tell the failure
        // twice.
        reportOwed_ = false;
        report_(unavailable_);
    }
    return database_.get();
}

std::optional<qint64> WindowHistory::LastUnfinished() {
    if (!opened_) {
        // Only a look: no file is made for it, and a failure waits for a real use.
        if (!QFileInfo::exists(path_))
            return std::nullopt;
        Open(true);
    }
    // Stops here after a quiet failure: Matches would go through Database and tell it now.
    if (!database_)
        return std::nullopt;
    // Without a match in play this is empty and equals no id. With match 9 on the table, 8
    // finished and 7 unfinished, the loop returns 7.
    const std::optional<qint64> onTable = InMatch() ? writer_->MatchId() : std::nullopt;
    for (const mavo::history::MatchSummary& match : Matches()) {
        if (match.Unfinished() && match.id != onTable)
            return match.id;
    }
    return std::nullopt;
}

template <typename Write> void WindowHistory::Guarded(Write write) {
    // A database that is present means the writer is too, so the writes below use it without a
    // test.
    if (Database() == nullptr)
        return;
    try {
        write();
    } catch (const HistoryFailure& failure) {
        Fail(failure);
    }
}

// Everything is released before the report, so code called from it already finds the history gone.
void WindowHistory::Fail(const HistoryFailure& failure) {
    writer_.reset();
    database_.reset();
    unavailable_ = failure.Message();
    report_(unavailable_);
}

void WindowHistory::StartMatch(std::uint64_t seed, const std::string& player,
                               const mavo::history::SeatKinds& kinds) {
    // The match given up for the new one stays unfinished: New loses no match.
    Guarded([&] {
        writer_->LeaveMatch();
        writer_->StartMatch(seed, player, kinds);
    });
}

void WindowHistory::ResumeMatch(const mavo::history::StoredMatch& match) {
    Guarded([&] {
        writer_->LeaveMatch();
        writer_->ResumeMatch(match);
    });
}

void WindowHistory::LeaveMatch() {
    // Goes to the writer directly, so closing the window does not open a history that was never
    // used.
    if (writer_)
        writer_->LeaveMatch();
}

std::optional<mavo::history::StoredMatch> WindowHistory::TakeBackLastDecision() {
    std::optional<mavo::history::StoredMatch> match;
    if (InMatch())
        Guarded([&] { match = writer_->TakeBackLastDecision(); });
    return match;
}

void WindowHistory::Observe(const mavo::Match& match, const mavo::MatchEvent& event) {
    // Tested outside Guarded, which would otherwise open the file for a match that is not being
    // written.
    if (InMatch())
        Guarded([&] { writer_->Observe(match, event); });
}

void WindowHistory::NameChanged(const std::string& name) {
    if (InMatch())
        Guarded([&] { writer_->NameChanged(name); });
}

void WindowHistory::PlayersChanged(const mavo::history::SeatKinds& kinds) {
    if (InMatch())
        Guarded([&] { writer_->PlayersChanged(kinds); });
}

mavo::history::SeatKinds WindowHistory::WindowKinds(const std::string& opponents) {
    return {mavo::history::HumanKind, opponents, opponents, opponents};
}

std::vector<mavo::history::MatchSummary> WindowHistory::Matches() {
    std::vector<mavo::history::MatchSummary> matches;
    Guarded([&] { matches = mavo::history::ListMatches(*database_); });
    return matches;
}

std::optional<mavo::history::StoredMatch> WindowHistory::Load(qint64 id) {
    std::optional<mavo::history::StoredMatch> match;
    // A failed read leaves the result empty, after Guarded has reported it.
    Guarded([&] { match = mavo::history::LoadMatch(*database_, id); });
    return match;
}

void WindowHistory::MarkBroken(qint64 id, const QString& reason) {
    Guarded([&] { mavo::history::MarkBroken(*database_, id, reason); });
}
