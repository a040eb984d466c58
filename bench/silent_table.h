#pragma once

// A table with nobody watching, for the engine's benchmarks: every box and pause is
// skipped, the choosers pick as the computer seats do, and the human presses the first
// card it may play, as the first-fit computer seats would.
#include "engine/mavo_table.h"
#include "engine/seat_view.h"
#include "engine/table_host.h"

#include <string>

namespace mavo::bench {

class SilentHost : public TableHost {
public:
    MavoTable* table = nullptr;
    void Beep() override {}
    void Announce(MessageKind, const Announcement&) override {}
    int ChooseContract() override { return table->PickComputerContract(); }
    void ShowScores() override {}
    void RecordMatchResult() override {}
    void RepaintNow() override {}
    bool Pause(int) override { return false; }
    void ClearWholeTable() override {}
};

// One match from the New command to its end, the human pressing its first legal card.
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
