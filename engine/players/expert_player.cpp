/*
 * Each decision turns the view into a SeatKnowledge and passes it to the one search, whose slot or
 * contract is returned unchanged.
 */
#include "engine/players/expert_player.h"

#include "engine/players/seat_knowledge.h"
#include "engine/seat_view.h"

namespace mavo::players {

int ExpertPlayer::TrickCard(const SeatView& view) {
    return search_.TrickSlot(KnowledgeOf(view));
}

int ExpertPlayer::LayoutCard(const SeatView& view) {
    return search_.LaySlot(KnowledgeOf(view));
}

int ExpertPlayer::Contract(const SeatView& view) {
    return search_.Contract(KnowledgeOf(view));
}

} // namespace mavo::players
