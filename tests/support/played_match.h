#pragma once

#include "engine/match/match_event.h"
#include "history/history_database.h"

#include <array>
#include <cstdint>
#include <vector>

// Matches played on a silent table and written into a history as the game writes them,
// with what the table showed at each event, for the tests and benchmarks of watching.
namespace mavo::fixture {

// One event of the match and the table as it stood when the event was shown.
struct PlayedEvent {
    MatchEvent event;
    std::array<std::array<int, HandSize>, SeatCount> hands{};
    std::array<int, SeatCount> trick{};
    std::array<bool, DeckSize> laid{};
    std::array<int, SeatCount> scores{};
};

struct PlayedMatch {
    qint64 id = 0;
    // The generator's state as the match started.
    std::uint64_t seed = 0;
    std::vector<PlayedEvent> events;
};

// Starts a match from the seed with Classic opponents and plays it into the history: the
// player chooses its first open contract and presses its first legal card until the given
// contracts have ended, then presses that many times more (the match stays unfinished
// unless it reaches its end).
PlayedMatch PlayIntoHistory(const history::HistoryDatabase& history, std::uint64_t seed,
                            int contracts, int pressesMore = 0);

} // namespace mavo::fixture
