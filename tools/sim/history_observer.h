#pragma once

#include "history/history_database.h"
#include "history/match_writer.h"
#include "tools/sim/match_observer.h"
#include "tools/sim/seat_kinds.h"

#include <cstdint>
#include <memory>
#include <string>

namespace mavo::sim {

// Every simulated match into the history, as the game keeps its own: the match with its
// generator state as it starts and each seat's kind, then what its events bring.
class HistoryObserver : public MatchObserver {
public:
    HistoryObserver(const history::HistoryDatabase& database, std::string player,
                    const history::SeatKinds& kinds);

    void MatchSeeded(std::uint64_t generatorState) override;
    void EventShown(const Match& table, const MatchEvent& event) override;
    // The run ends before its match does (a table closed by its host): the match is
    // abandoned, not left to be continued.
    void AbandonMatchInPlay();

private:
    history::MatchWriter writer_;
    std::string player_;
    history::SeatKinds kinds_;
};

// Each seat's kind as the history names it.
history::SeatKinds KindsOf(const SeatChoices& seats);

// The history file opened for writing; a file that cannot be used throws
// std::runtime_error before anything is played, and is left as it is.
std::unique_ptr<history::HistoryDatabase> OpenHistory(const std::string& path);

} // namespace mavo::sim
