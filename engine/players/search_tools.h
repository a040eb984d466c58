#pragma once

#include "engine/match/contract_state.h"
#include "engine/players/hidden_deal_sampler.h"
#include "engine/players/seat_knowledge.h"

#include <cstdint>
#include <vector>

namespace mavo::players {

// What the searching levels share: a seed drawn from what the seat sees, where the unseen
// cards can be, and playing a contract out by the rollout policy.

// A 64-bit hash of everything the seat sees: the seed of its sampler, so that the same view
// always gives the same decision.
std::uint64_t SeedOf(const SeatKnowledge& knowledge);

// Where the unseen cards can be, from the cards played so far: each seat holds eight less
// what it has played, and (in a trick contract) a seat that did not follow a led suit holds
// none of it.
HiddenCards HiddenCardsOf(const SeatKnowledge& knowledge, bool tricks);

// Plays the contract to its end, every card the rollout policy's.
void PlayOut(ContractState& game);

// The table as the seat sees it when asked for a trick card or a card to lay, its hands
// still empty.
ContractState TrickStart(const SeatKnowledge& knowledge);
ContractState LayStart(const SeatKnowledge& knowledge, const HiddenCards& hidden);

// The candidate with the best total; the first in slot order on a tie.
int BestSlot(const std::vector<int>& slots, const std::vector<std::int64_t>& totals);

} // namespace mavo::players
