/*
 * Replays the contract under way with the hidden cards placed as a guess has them. Each recorded
 * play must first fit the turn order and the legal cards, which can rule the guess out; then its
 * agreement with the rollout policy adds to the log likelihood.
 */
#include "engine/players/deal_inference.h"

#include "engine/match/contract_state.h"
#include "engine/players/rollout_policy.h"
#include "engine/rules/layout_rules.h"

#include <cmath>

namespace mavo::players {

double PlayLogLikelihood(const SeatKnowledge& knowledge,
                         const std::array<CardSet, SeatCount>& hands, const PlayModel& model) {
    ContractState game;
    game.Contract = knowledge.contract;
    game.Chooser = knowledge.chooser;
    game.Hands = hands;
    // The played cards go back before Start, so the replay opens from the hands as dealt.
    for (const PlayedCard& played : knowledge.played)
        game.Hands[played.seat] |= Bit(played.card);
    game.Start();

    const double agreement = game.InLayoutContract() ? model.layoutAgreement : model.trickAgreement;
    // Minus infinity when the agreement is 0; the test in the loop then keeps it out of the sum.
    const double agree = std::log(agreement);
    double logLikelihood = 0;
    for (const PlayedCard& played : knowledge.played) {
        // A seat that had to pass (or could not follow) in the real play but not in this
        // deal, or the other way round, shows the deal up as impossible.
        if (game.ToPlay() != played.seat)
            return ImpossibleDeal;
        const CardSet legal = game.Legal();
        if (!Contains(legal, played.card))
            return ImpossibleDeal;
        const int choices = CountOf(legal);
        if (agreement > 0 && played.seat != knowledge.seat && choices > 1) {
            // With an agreement of 0.5 and three legal cards, the expected card adds log 0.5 and
            // either other one log 0.25.
            const int expected =
                game.InLayoutContract()
                    ? LayoutPolicyCard(game, played.seat,
                                       LayableCards(game.Hands[played.seat], game.Laid))
                    : TrickPolicyCard(game, played.seat);
            logLikelihood +=
                expected == played.card ? agree : std::log((1 - agreement) / (choices - 1));
        }
        game.Play(played.card);
    }
    return logLikelihood;
}

} // namespace mavo::players
