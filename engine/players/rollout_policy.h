#pragma once

#include "engine/match/contract_state.h"
#include "engine/players/contract_scoring.h"
#include "engine/rules/card_set.h"

namespace mavo::players {

using namespace mavo::rules;

// A quick player with some sense for each contract, for playing games out to their end:
// win tricks that pay, duck under the winning card where tricks cost, throw the costliest
// card when void, keep the ten of clubs for a trick of one's own. It looks at nothing but
// the trick and the hand of the seat to play (`seat`).
int TrickPolicyCard(const ContractState& game, int seat);

// In the layout: aces first (another turn), then cards that open the way for one's own
// next cards, sevens (the next seat loses its turn) before the rest; a card that only
// helps the others comes last.
int LayoutPolicyCard(const ContractState& game, int seat, CardSet layable);

} // namespace mavo::players
