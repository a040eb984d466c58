#pragma once

#include "engine/mavo_table.h"
#include "history/history_database.h"
#include "history/match_writer.h"
#include "history/stored_match.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mavo::history {
class HistoryFailure;
}

// The window's side of the history. The file is opened at its first use (a New or the
// History window), never before the window shows. The match on the table is written as
// it is played. The first failure of the run (a damaged or foreign file, a newer version,
// a full disk, a read-only folder) is told once through the report, and the rest of the
// run goes on without a history; the file is never changed by a failure.
class WindowHistory {
public:
    using Report = std::function<void(const QString& message)>;

    WindowHistory(QString path, Report report);
    ~WindowHistory();
    WindowHistory(const WindowHistory&) = delete;
    WindowHistory& operator=(const WindowHistory&) = delete;

    // The history, opened at the first call; nullptr when it cannot be used in this run.
    const mavo::history::HistoryDatabase* Database();
    // Why there is no history in this run; empty while it can be used.
    const QString& Unavailable() const { return unavailable_; }

    // A new match begins: the match in play so far stays unfinished, to be continued, and
    // the new one is written.
    void StartMatch(std::uint64_t seed, const std::string& player,
                    const mavo::history::SeatKinds& kinds);
    // A stored match is continued: the one in play so far stays unfinished, and the
    // continued one is written from now on (its replay writes nothing it has already).
    void ResumeMatch(const mavo::history::StoredMatch& match);
    // The window closes: the match in play stays unfinished.
    void LeaveMatch();
    // The newest unfinished match of the history other than the one on the table, if any.
    // A history file that does not exist yet is not made; one that cannot be used is told
    // at its next use, not here.
    std::optional<qint64> LastUnfinished();
    // Whether a match in play is being written.
    bool InMatch() const { return writer_ && writer_->MatchId().has_value(); }

    // The match in play keeps every seat's moves, so that Undo can take some back.
    bool KeepsMoves() const { return writer_ && writer_->KeepsMoves(); }
    // Undo in the history: the player's last decision of the contract under way and all
    // after it are removed from the stored match, and the undo counted, in one write.
    // The match as it now stands, to be played again on the table; nothing when there is
    // no decision to take back or the write failed (the failure is reported).
    std::optional<mavo::history::StoredMatch> TakeBackLastDecision();

    // An event of the match on the table, as the table shows it.
    void Observe(const mavo::Match& match, const mavo::MatchEvent& event);
    // The player's name, or who plays the seats, changed in the middle of the match.
    void NameChanged(const std::string& name);
    void PlayersChanged(const mavo::history::SeatKinds& kinds);

    // Who plays the seats in the window: the player, and three computer players of one kind.
    static mavo::history::SeatKinds WindowKinds(const std::string& opponents);

    // Every match of the history, newest first; none when there is no history.
    std::vector<mavo::history::MatchSummary> Matches();
    // One stored match; nothing when it cannot be read or is gone.
    std::optional<mavo::history::StoredMatch> Load(qint64 id);

    // Marks a match that cannot be continued, with the reason.
    void MarkBroken(qint64 id, const QString& reason);

private:
    // Runs a write; a failure is reported and ends the history for this run.
    template <typename Write> void Guarded(Write write);
    // Opens the file; a failure is reported now, or when quiet at the next use.
    void Open(bool quiet);
    void Fail(const mavo::history::HistoryFailure& failure);

    QString path_;
    Report report_;
    std::unique_ptr<mavo::history::HistoryDatabase> database_;
    std::optional<mavo::history::MatchWriter> writer_;
    QString unavailable_;
    bool opened_ = false;
    // A failure found by a quiet look is still to be told.
    bool reportOwed_ = false;
};
