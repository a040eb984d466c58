#pragma once

#include "history/history_database.h"
#include "history/match_writer.h"
#include "tools/sim/match_observer.h"

#include <functional>
#include <optional>
#include <string>

namespace mavo {

// The whole match of a table this game hosts, into the game's history as the game keeps
// its own: every deal, every seat's move and every contract, the host as the player at
// seat 0, a friend's seat "remote". A match the table ends early is abandoned: a friend's
// seat cannot be played again here, so it is never offered to be continued. A history
// that fails stops being written; the table plays on.
class HostHistory : public sim::MatchObserver {
public:
    // kinds: who plays each seat as a match starts.
    HostHistory(const history::HistoryDatabase& database, std::string player,
                std::function<history::SeatKinds()> kinds);

    void MatchSeeded(std::uint64_t generatorState) override;
    void EventShown(const Match& table, const MatchEvent& event) override;
    // The table has ended: a match still in play is abandoned.
    void TableEnded();
    // The match being written, if any.
    std::optional<qint64> MatchId() const { return writer_.MatchId(); }

private:
    template <typename Write> void Guarded(Write write);

    history::MatchWriter writer_;
    std::string player_;
    std::function<history::SeatKinds()> kinds_;
    bool failed_ = false;
};

} // namespace mavo
