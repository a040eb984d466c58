/*
 * Each decision copies the view into a SeatKnowledge and passes it to the search, whose slot or
 * contract number is returned unchanged.
 */
#include "engine/players/strong_player.h"

#include "engine/players/seat_knowledge.h"
#include "engine/seat_view.h"

namespace mavo::players {

int StrongPlayer::TrickCard(const SeatView& view) {
    return search_.TrickSlot(KnowledgeOf(view));
}

int StrongPlayer::LayoutCard(const SeatView& view) {
    return search_.LaySlot(KnowledgeOf(view));
}

int StrongPlayer::Contract(const SeatView& view) {
    return search_.Contract(KnowledgeOf(view));
}

} // namespace mavo::players
