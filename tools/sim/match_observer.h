#pragma once

#include "engine/cards.h"
#include "engine/match/match.h"
#include "engine/match/match_event.h"
#include "engine/table_host.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace mavo::sim {

using Hands = std::array<std::array<int, HandSize>, SeatCount>;
using Scores = std::array<std::int32_t, SeatCount>;

// One row of the top-ten list as the list shows it.
struct TopEntry {
    std::string name;
    std::int32_t score = 0;
};

// Everything that happens in a simulated match, told in the order it happens. The
// trace writes each event down; the soak test checks the table after each. Every
// method does nothing by default, so this class is also the silent observer.
class MatchObserver {
public:
    virtual ~MatchObserver() = default;

    virtual void NewCommand(int /*match*/) {}
    // Right after NewCommand: the table's generator state, from which the match's chance
    // (deals and the computer seats' picks) follows.
    virtual void MatchSeeded(std::uint64_t /*generatorState*/) {}
    virtual void Dealt(const Hands& /*hands*/) {}
    virtual void Beeped() {}
    virtual void ContractChosen(int /*seat*/, int /*contract*/) {}
    virtual void Clicked(int /*x*/, int /*y*/) {}
    virtual void CardPlayed(int /*seat*/, int /*card*/) {}
    virtual void TrickSettled(int /*winner*/, int /*value*/) {}
    virtual void Paused(int /*milliseconds*/) {}
    virtual void TableErased() {}
    virtual void MessageShown(MessageKind /*kind*/, const std::string& /*text*/) {}
    virtual void ScoresShown(const Scores& /*scores*/) {}
    virtual void TopListShown(const std::vector<TopEntry>& /*entries*/) {}
    // Every event of the match as the table shows it, with the table as it then stands
    // (the history keeps the match from these).
    virtual void EventShown(const Match& /*table*/, const MatchEvent& /*event*/) {}
};

} // namespace mavo::sim
