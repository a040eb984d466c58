#pragma once

#include "history/history_database.h"
#include "history/stored_match.h"

#include <string>
#include <vector>

namespace mavo {

// What a friend's game keeps of a match at a remote table: a match of the history with
// the friend as its player, the other seats "friends", and every contract's points as the
// host told them (by places, the friend's own seat first). It is written once the match
// ends or the table does: finished after its 32nd contract, else abandoned, so that it is
// never offered to be continued. A history that fails stops being written; play goes on.
class FriendHistory {
public:
    // database may be null: nothing is kept.
    FriendHistory(const history::HistoryDatabase* database, std::string player);
    FriendHistory(const FriendHistory&) = delete;
    FriendHistory& operator=(const FriendHistory&) = delete;

    // A match starts at the table: one before it that was not written yet is written.
    void MatchStarted();
    void ContractEnded(const history::StoredContract& row);
    // The match is over, or the table has ended: what was kept is written, once.
    void Write();

private:
    const history::HistoryDatabase* database_;
    std::string player_;
    std::vector<history::StoredContract> rows_;
};

} // namespace mavo
