#pragma once

#include "engine/players/computer_player.h"
#include "engine/players/strong_search.h"

namespace mavo::players {

// The Strong level at the table: each decision is the search's, made from the seat's
// view alone.
class StrongPlayer : public ComputerPlayer {
public:
    explicit StrongPlayer(SearchBudget budget = {}) : search_(budget) {}

    int TrickCard(const SeatView& view) override;
    int LayoutCard(const SeatView& view) override;
    int Contract(const SeatView& view) override;

private:
    StrongSearch search_;
};

} // namespace mavo::players
