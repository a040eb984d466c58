#pragma once

#include "engine/players/computer_player.h"
#include "engine/players/policy_player.h"
#include "engine/random_source.h"

#include <cstdint>

namespace mavo::players {

// The Casual level: plays by the rules of thumb (the policy player's) and, now and then,
// misjudges: plays another legal card than the one the rules of thumb give. A contract is
// taken at random among the open ones. Everything it draws comes from generators of its
// own, so a seed plays the same way again.
class CasualPlayer : public ComputerPlayer {
public:
    // Of the decisions with more than one legal card, this many in a hundred are misjudged.
    static constexpr int MisjudgedPercent = 30;

    explicit CasualPlayer(std::uint64_t seed) : rulesOfThumb_(seed), random_(~seed) {}

    int TrickCard(const SeatView& view) override;
    int LayoutCard(const SeatView& view) override;
    int Contract(const SeatView& view) override;

private:
    // The rule of thumb's slot, or now and then another legal one.
    int MaybeMisjudged(const SeatView& view, int ruleOfThumb);

    PolicyPlayer rulesOfThumb_;
    Pcg32 random_;
};

} // namespace mavo::players
