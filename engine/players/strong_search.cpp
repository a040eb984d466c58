/*
 * Values each legal choice of a seat by simulation and picks the best. A decision first lists its
 * legal candidates and returns a lone one at once; otherwise the matching values method samples
 * deals of the unseen cards, plays every candidate out in each and sums the seat's points. Card
 * and layout decisions share one sampling loop, while contract decisions have their own, because
 * there each candidate needs a different starting state. Nothing carries over between calls: each
 * builds its own generator from the seat's knowledge.
 */
#include "engine/players/strong_search.h"

#include "engine/match/contract_state.h"
#include "engine/players/search_tools.h"
#include "engine/random_source.h"

#include <cstdint>

namespace mavo::players {

namespace {

// Deals the unseen cards `samples` times and, in each deal, plays every candidate slot out
// from `start` to the contract's end (the same deals for every candidate), summing the
// seat's own points for each.
CandidateValues ValuesOnAverage(const SeatKnowledge& knowledge, const HiddenCards& hidden,
                                ContractState start, int samples, std::vector<int> slots) {
    Pcg32 random(SeedOf(knowledge));
    CandidateValues values;
    // Sized before the move below, after which slots can no longer be relied on for its size.
    values.totals.assign(slots.size(), 0);
    values.candidates = std::move(slots);
    values.samples = samples;
    const CardSet own = HandSet(knowledge.hand);
    for (int sample = 0; sample < samples; ++sample) {
        start.Hands = SampleHiddenHands(hidden, random);
        // The seat's real hand replaces whatever the sampler left in its place.
        start.Hands[knowledge.seat] = own;
        for (std::size_t i = 0; i < values.candidates.size(); ++i) {
            // A fresh copy per candidate, since playing out changes the state. Points already in
            // the start state count equally for every candidate, so they don't affect the ranking.
            ContractState game = start;
            game.Play(knowledge.hand[values.candidates[i]]);
            PlayOut(game);
            values.totals[i] += game.Points[knowledge.seat];
        }
    }
    return values;
}

// Gives the slot or contract number itself, not its index among the candidates.
int BestOf(const CandidateValues& values) {
    return BestSlot(values.candidates, values.totals);
}

} // namespace

CandidateValues StrongSearch::TrickValues(const SeatKnowledge& knowledge) const {
    return ValuesOnAverage(knowledge, HiddenCardsOf(knowledge, true), TrickStart(knowledge),
                           budget_.trickSamples, LegalTrickSlots(knowledge));
}

CandidateValues StrongSearch::LayValues(const SeatKnowledge& knowledge) const {
    // Kept in a variable because the start state and the dealing must work from the same hidden
    // cards.
    const HiddenCards hidden = HiddenCardsOf(knowledge, false);
    return ValuesOnAverage(knowledge, hidden, LayStart(knowledge, hidden), budget_.laySamples,
                           LegalLaySlots(knowledge));
}

CandidateValues StrongSearch::ContractValues(const SeatKnowledge& knowledge) const {
    CandidateValues values;
    values.candidates = OpenContracts(knowledge);
    values.totals.assign(values.candidates.size(), 0);
    values.samples = budget_.contractSamples;
    const std::vector<int>& open = values.candidates;

    HiddenCards hidden;
    hidden.seat = knowledge.seat;
    hidden.counts = {HandSize, HandSize, HandSize, HandSize};
    const CardSet own = HandSet(knowledge.hand);
    // With a full hand of 8, this leaves 24 cards to deal.
    hidden.unseen = AllCards & ~own;
    const int seat = knowledge.seat;

    Pcg32 random(SeedOf(knowledge));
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
            values.totals[i] += game.Points[seat];
        }
    }
    // Every contract is played once by each chooser anyway: what counts is how much
    // better than an average hand this one does in it.
    for (std::size_t i = 0; i < open.size(); ++i)
        values.totals[i] -=
            static_cast<std::int64_t>(budget_.contractSamples) * ContractTotal(open[i]) / SeatCount;
    // Wist hands out 8 * 50 = 400 points, so 120 samples take off 120 * 400 / 4 = 12000: a raw sum
    // of 15000 becomes 3000, or 25 points a deal above average.
    return values;
}

int StrongSearch::TrickSlot(const SeatKnowledge& knowledge) const {
    const std::vector<int> slots = LegalTrickSlots(knowledge);
    // A forced card skips the whole simulation, which can't disturb later decisions because no
    // generator is shared.
    if (slots.size() == 1)
        return slots.front();
    return BestOf(TrickValues(knowledge));
}

int StrongSearch::LaySlot(const SeatKnowledge& knowledge) const {
    const std::vector<int> slots = LegalLaySlots(knowledge);
    if (slots.size() == 1)
        return slots.front();
    return BestOf(LayValues(knowledge));
}

int StrongSearch::Contract(const SeatKnowledge& knowledge) const {
    const std::vector<int> open = OpenContracts(knowledge);
    if (open.size() == 1)
        return open.front();
    return BestOf(ContractValues(knowledge));
}

} // namespace mavo::players
