#include "ui/friend_history.h"

#include "history/history_failure.h"
#include "history/match_recorder.h"

#include <QtGlobal>

#include <utility>

namespace mavo {

FriendHistory::FriendHistory(const history::HistoryDatabase* database, std::string player)
    : database_(database), player_(std::move(player)) {}

void FriendHistory::MatchStarted() {
    Write();
}

void FriendHistory::ContractEnded(const history::StoredContract& row) {
    // Rows follow one another from the first; any other is not this match's.
    if (row.number == static_cast<int>(rows_.size()) + 1)
        rows_.push_back(row);
}

void FriendHistory::Write() {
    if (database_ == nullptr || rows_.empty()) {
        rows_.clear();
        return;
    }
    const std::vector<history::StoredContract> rows = std::exchange(rows_, {});
    try {
        history::MatchRecorder recorder(*database_);
        // No deal generator of its own: the friend's game never deals this match.
        recorder.StartMatch(
            0, player_,
            {history::HumanKind, history::FriendsKind, history::FriendsKind, history::FriendsKind});
        for (const history::StoredContract& row : rows)
            recorder.RecordContract(row.number, row.chooser, row.contract, row.totals);
        // A match cut short cannot be continued here: the host alone could.
        if (recorder.MatchId())
            recorder.AbandonMatch();
    } catch (const history::HistoryFailure& failure) {
        qWarning("The match at the remote table is not kept in the history: %s",
                 qPrintable(failure.detail()));
        database_ = nullptr;
    }
}

} // namespace mavo
