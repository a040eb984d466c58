#pragma once

// Tables with nobody watching, for the engine's benchmarks: a match played by the silent
// runner, and the table's own runner with a silent host and a human who presses the first
// card it may play, as the first-fit computer seats would.
#include "engine/mavo_table.h"
#include "engine/seat_view.h"
#include "engine/silent_host.h"

namespace mavo::bench {

using SilentHost = mavo::SilentHost;

// One match from the New command to its end on the table's runner, the human pressing its
// first legal card.
inline void PlayMatchPressingFirstLegal(MavoTable& table) {
    table.NewMatch();
    while (!table.MatchOver()) {
        const SeatView human(table, HumanSeat,
                             table.CurrentGame == MavoLayout ? SeatView::Ask::LayoutCard
                                                             : SeatView::Ask::TrickCard);
        table.PlaySlot(human.FirstLegal());
    }
}

} // namespace mavo::bench
