/*
 * Passes what a hosted table reports to the match writer, from the seed that starts a match to its
 * abandonment when the table ends early. Every write goes through one guard, so the first history
 * failure silences the later ones.
 */
#include "ui/host_history.h"

#include "history/history_failure.h"

#include <QtGlobal>

#include <utility>

namespace mavo {

HostHistory::HostHistory(const history::HistoryDatabase& database, std::string player,
                         std::function<history::SeatKinds()> kinds)
    : writer_(database), player_(std::move(player)), kinds_(std::move(kinds)) {}

// Only a HistoryFailure is caught here; any other exception passes through to the table.
template <typename Write> void HostHistory::Guarded(Write write) {
    if (failed_)
        return;
    try {
        write();
    } catch (const history::HistoryFailure& failure) {
        failed_ = true;
        qWarning("The hosted match is no longer kept in the history: %s",
                 qPrintable(failure.detail()));
    }
}

void HostHistory::MatchSeeded(std::uint64_t generatorState) {
    // kinds_ is asked now, not at construction, so seats taken in between count.
    Guarded([&] { writer_.StartMatch(generatorState, player_, kinds_()); });
}

void HostHistory::EventShown(const Match& table, const MatchEvent& event) {
    Guarded([&] { writer_.Observe(table, event); });
}

void HostHistory::TableEnded() {
    Guarded([&] {
        if (writer_.MatchId())
            writer_.AbandonMatch();
    });
}

} // namespace mavo
