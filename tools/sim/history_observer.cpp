/*
 * Passes a simulated match's start, events and early end straight to one match writer, while the
 * two free functions prepare the seat kinds and the database that the observer's constructor
 * takes.
 */
#include "tools/sim/history_observer.h"

#include "history/history_failure.h"

#include <stdexcept>
#include <utility>

namespace mavo::sim {

HistoryObserver::HistoryObserver(const history::HistoryDatabase& database, std::string player,
                                 const history::SeatKinds& kinds)
    : writer_(database), player_(std::move(player)), kinds_(kinds) {}

// Only the generator state is new here; the player and the kinds stay those given at construction.
void HistoryObserver::MatchSeeded(std::uint64_t generatorState) {
    writer_.StartMatch(generatorState, player_, kinds_);
}

void HistoryObserver::EventShown(const Match& table, const MatchEvent& event) {
    writer_.Observe(table, event);
}

void HistoryObserver::AbandonMatchInPlay() {
    writer_.AbandonMatch();
}

history::SeatKinds KindsOf(const SeatChoices& seats) {
    history::SeatKinds kinds;
    for (int seat = 0; seat < SeatCount; ++seat)
        kinds[static_cast<std::size_t>(seat)] = std::string(seats[seat].KindName());
    return kinds;
}

std::unique_ptr<history::HistoryDatabase> OpenHistory(const std::string& path) {
    try {
        return std::make_unique<history::HistoryDatabase>(QString::fromStdString(path));
    } catch (const history::HistoryFailure& failure) {
        // Only a HistoryFailure is reworded, to put the path beside its detail; other exceptions,
        // such as a failed allocation, pass through unchanged.
        throw std::runtime_error("the history " + path +
                                 " cannot be used: " + failure.detail().toStdString());
    }
}

} // namespace mavo::sim
