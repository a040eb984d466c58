#pragma once

#include "engine/players/computer_player.h"
#include "engine/players/policy_player.h"
#include "engine/random_source.h"

#include <cstdint>

namespace mavo::players {

// The Casual level, a player who knows the rules of thumb but not the plans behind them.
// Following and discarding it plays as the rules of thumb say (the policy player's cards);
// it leads without a plan (a card at random, never the lead the rules of thumb advise);
// in the layout it misjudges now and then; and it takes its contract from a quick look at
// its hand: a few deals of the other cards played out in each open contract. Everything it
// draws comes from its own generator or from what its seat sees, so a seed plays the same
// way again. The rates are tuned so that the policy player wins about half of its matches
// against three Casual seats while Casual still wins most against three Classic ones.
class CasualPlayer : public ComputerPlayer {
public:
    // Of the decisions with more than one legal card, how many in a hundred are misjudged.
    static constexpr int MisjudgedLeadPercent = 100;
    static constexpr int MisjudgedLayPercent = 40;
    // The deals of the quick look at a hand when choosing a contract.
    static constexpr int ContractDeals = 6;

    explicit CasualPlayer(std::uint64_t seed) : rulesOfThumb_(seed), random_(seed) {}

    int TrickCard(const SeatView& view) override;
    int LayoutCard(const SeatView& view) override;
    int Contract(const SeatView& view) override;

private:
    // The rule of thumb's slot or, `percent` times in a hundred, another legal one.
    int MaybeMisjudged(const SeatView& view, int ruleOfThumb, int percent);

    PolicyPlayer rulesOfThumb_;
    Pcg32 random_;
};

} // namespace mavo::players
