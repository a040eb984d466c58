#pragma once

#include "engine/players/computer_player.h"
#include "engine/players/expert_search.h"

namespace mavo::players {

// The Expert level at the table: each decision is the search's, made from the seat's view
// alone.
class ExpertPlayer : public ComputerPlayer {
public:
    explicit ExpertPlayer(ExpertBudget budget = {}) : search_(budget) {}

    int TrickCard(const SeatView& view) override;
    int LayoutCard(const SeatView& view) override;
    int Contract(const SeatView& view) override;

private:
    ExpertSearch search_;
};

} // namespace mavo::players
