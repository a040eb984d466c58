#include "engine/players/strong_search.h"

#include "engine/match/contract_state.h"
#include "engine/players/search_tools.h"
#include "engine/random_source.h"

#include <cstdint>

namespace mavo::players {

namespace {

// Deals the unseen cards `samples` times and, in each deal, plays every candidate slot out
// from `start` to the contract's end (the same deals for every candidate); the candidate
// best for the seat's own score on average wins.
int BestOnAverage(const SeatKnowledge& knowledge, const HiddenCards& hidden, ContractState start,
                  int samples, const std::vector<int>& slots) {
    Pcg32 random(SeedOf(knowledge));
    std::vector<std::int64_t> totals(slots.size(), 0);
    const CardSet own = HandSet(knowledge.hand);
    for (int sample = 0; sample < samples; ++sample) {
        start.Hands = SampleHiddenHands(hidden, random);
        start.Hands[knowledge.seat] = own;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            ContractState game = start;
            game.Play(knowledge.hand[slots[i]]);
            PlayOut(game);
            totals[i] += game.Points[knowledge.seat];
        }
    }
    return BestSlot(slots, totals);
}

} // namespace

int StrongSearch::TrickSlot(const SeatKnowledge& knowledge) const {
    const std::vector<int> slots = LegalTrickSlots(knowledge);
    if (slots.size() == 1)
        return slots.front();

    return BestOnAverage(knowledge, HiddenCardsOf(knowledge, true), TrickStart(knowledge),
                         budget_.trickSamples, slots);
}

int StrongSearch::LaySlot(const SeatKnowledge& knowledge) const {
    const std::vector<int> slots = LegalLaySlots(knowledge);
    if (slots.size() == 1)
        return slots.front();

    const HiddenCards hidden = HiddenCardsOf(knowledge, false);
    return BestOnAverage(knowledge, hidden, LayStart(knowledge, hidden), budget_.laySamples, slots);
}

int StrongSearch::Contract(const SeatKnowledge& knowledge) const {
    const std::vector<int> open = OpenContracts(knowledge);
    if (open.size() == 1)
        return open.front();

    HiddenCards hidden;
    hidden.seat = knowledge.seat;
    hidden.counts = {HandSize, HandSize, HandSize, HandSize};
    const CardSet own = HandSet(knowledge.hand);
    hidden.unseen = AllCards & ~own;
    const int seat = knowledge.seat;

    Pcg32 random(SeedOf(knowledge));
    std::vector<std::int64_t> totals(open.size(), 0);
    for (int sample = 0; sample < budget_.contractSamples; ++sample) {
        std::array<CardSet, SeatCount> hands = SampleHiddenHands(hidden, random);
        hands[seat] = own;
        for (std::size_t i = 0; i < open.size(); ++i) {
            ContractState game;
            game.Contract = open[i];
            game.Hands = hands;
            game.Chooser = seat;
            game.Start();
            PlayOut(game);
            totals[i] += game.Points[seat];
        }
    }
    // Every contract is played once by each chooser anyway: what counts is how much
    // better than an average hand this one does in it.
    for (std::size_t i = 0; i < open.size(); ++i)
        totals[i] -=
            static_cast<std::int64_t>(budget_.contractSamples) * ContractTotal(open[i]) / SeatCount;
    std::size_t best = 0;
    for (std::size_t i = 1; i < open.size(); ++i) {
        if (totals[i] > totals[best])
            best = i;
    }
    return open[best];
}

} // namespace mavo::players
