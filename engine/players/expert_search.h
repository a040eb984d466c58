#pragma once

#include "engine/players/choice_evidence.h"
#include "engine/players/deal_inference.h"
#include "engine/players/seat_knowledge.h"

#include <array>
#include <cstdint>

namespace mavo::players {

// How much the Expert level looks ahead. The budget counts playouts, not time, so that a
// view always gives the same decision, on any machine and under any load; the default is
// sized to stay within 15 ms a decision on one core (`strong_decision_bench MATCHES SEED
// expert` measures it).
struct ExpertBudget {
    // Playouts for a card to lay: the deals weighed are this many divided by the candidates.
    int cardPlayouts = 10000;
    // For a card in a trick contract: the deals weighed (divided by the candidates as
    // above), the seat's own next choices tried on each deal, and the most playouts to
    // spend, which the first deals use up where the choices branch widely.
    int trickDeals = 1500;
    int trickLookahead = 2;
    std::int64_t trickPlayouts = 50000;
    // Deals sampled for each one weighed: the likeliest are kept by resampling. In "Mavo",
    // where a pass rules many deals out, a larger pool keeps more deals that fit
    // (bench/inference_bench.cpp).
    int poolFactor = 4;
    // Deals for a contract, every open contract played out in each.
    int contractSamples = 1600;
    // How much of a contract's spread of hand values the choice keeps in hand for later,
    // with all of its contracts still open (less as they are chosen): the strength that
    // does best in bench/contract_choice_bench.cpp.
    double keepForLater = 0.9;
    PlayModel model;
    // How the other seats' contract choices are read (ChoiceLogLikelihood).
    ChoiceModel choice;
    // Each playout is scored by the chance it leaves of winning the match instead of by the
    // seat's own points: every seat's total is taken to move on by a normal spread of
    // `matchSpread` points in each contract still to come, each seat apart from the others,
    // so that in the last contract only a win counts (bench: 250 to 160 win alike).
    bool playToWin = true;
    double matchSpread = 250;
};

// The chance that `seat` wins the match from these totals with `toCome` contracts still to
// play, each seat's total moving on by a normal spread of `spread` points a contract, each
// apart from the others; with none to come, 1 for a best total (ties included) and 0 else.
double MatchWinChance(const std::array<std::int64_t, SeatCount>& totals, int seat, int toCome,
                      double spread);

// The budget with its playouts scaled by MAVO_EXPERT_BUDGET (a percentage, 1 to 10000),
// for the benches; the default budget when the variable is unset or not such a number.
ExpertBudget ExpertBudgetFromEnvironment();

// The Expert level's three decisions, each a function of what the seat sees alone. Like the
// Strong level it deals the unseen cards many times and plays every candidate out by the
// rollout policy; unlike it, it weighs each deal by how well it explains what the other
// seats have played in this contract (PlayLogLikelihood) and the contract its chooser took
// (ChoiceLogLikelihood), tries its own next cards on each deal in the trick contracts
// instead of leaving them to the rollout policy, values a playout by the chance of winning
// the match, and chooses its own contract with an eye on the hands still to come.
class ExpertSearch {
public:
    explicit ExpertSearch(ExpertBudget budget = {});

    int TrickSlot(const SeatKnowledge& knowledge) const;
    int LaySlot(const SeatKnowledge& knowledge) const;
    int Contract(const SeatKnowledge& knowledge) const;

private:
    ExpertBudget budget_;
};

} // namespace mavo::players
