#include "engine/players/strong_search.h"

#include "engine/match/contract_state.h"
#include "engine/players/hidden_deal_sampler.h"
#include "engine/players/rollout_policy.h"
#include "engine/random_source.h"
#include "engine/rules/layout_rules.h"

#include <cstdint>

namespace mavo::players {

namespace {

// A 64-bit FNV-1a hash of everything the seat sees: the seed of its sampler.
class VisibleHash {
public:
    void Add(std::int64_t value) {
        for (int byte = 0; byte < 8; ++byte) {
            hash_ ^= static_cast<std::uint64_t>(value >> (8 * byte)) & 0xFFu;
            hash_ *= 0x100000001B3ULL;
        }
    }
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xCBF29CE484222325ULL;
};

std::uint64_t SeedOf(const SeatKnowledge& knowledge) {
    VisibleHash hash;
    for (int value : {knowledge.seat, knowledge.contract, knowledge.chooser, knowledge.leader,
                      knowledge.gamesPlayed})
        hash.Add(value);
    for (int card : knowledge.hand)
        hash.Add(card);
    for (int card : knowledge.trick)
        hash.Add(card);
    for (const PlayedCard& played : knowledge.played) {
        hash.Add(played.seat);
        hash.Add(played.card);
    }
    for (bool laid : knowledge.laid)
        hash.Add(laid);
    for (std::int32_t score : knowledge.scores)
        hash.Add(score);
    for (const auto& row : knowledge.chosen) {
        for (bool chosen : row)
            hash.Add(chosen);
    }
    return hash.Value();
}

// Where the unseen cards can be, from the cards played so far: each seat holds eight
// less what it has played, and a seat that did not follow a led suit holds none of it.
HiddenCards HiddenCardsOf(const SeatKnowledge& knowledge, bool tricks) {
    HiddenCards hidden;
    hidden.seat = knowledge.seat;
    hidden.counts = {HandSize, HandSize, HandSize, HandSize};
    CardSet seen = HandSet(knowledge.hand);
    for (std::size_t i = 0; i < knowledge.played.size(); ++i) {
        const PlayedCard& played = knowledge.played[i];
        seen |= Bit(played.card);
        --hidden.counts[played.seat];
        if (!tricks || i % SeatCount == 0)
            continue;
        const int led = knowledge.played[i - i % SeatCount].card;
        if (SuitOf(played.card) != SuitOf(led))
            hidden.possible[played.seat] &= ~SuitCards(SuitOf(led));
    }
    hidden.unseen = AllCards & ~seen;
    return hidden;
}

// Plays the contract to its end, every card the rollout policy's.
void PlayOut(ContractState& game) {
    if (!game.InLayoutContract()) {
        for (int seat = game.ToPlay(); seat >= 0; seat = game.ToPlay())
            game.Play(TrickPolicyCard(game, seat));
        return;
    }
    for (int seat = game.ToPlay(); seat >= 0; seat = game.ToPlay())
        game.Play(LayoutPolicyCard(game, seat, LayableCards(game.Hands[seat], game.Laid)));
}

// The candidate with the best total; the first in slot order on a tie.
int BestSlot(const std::vector<int>& slots, const std::vector<std::int64_t>& totals) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < slots.size(); ++i) {
        if (totals[i] > totals[best])
            best = i;
    }
    return slots[best];
}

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

    ContractState start;
    start.Contract = knowledge.contract;
    start.Chooser = knowledge.chooser;
    start.Leader = knowledge.leader;
    start.Trick = knowledge.trick;
    while (start.Played < SeatCount && start.Trick[start.Played] != NoCard)
        ++start.Played;
    start.AwaitCard(knowledge.seat);
    return BestOnAverage(knowledge, HiddenCardsOf(knowledge, true), start, budget_.trickSamples,
                         slots);
}

int StrongSearch::LaySlot(const SeatKnowledge& knowledge) const {
    const std::vector<int> slots = LegalLaySlots(knowledge);
    if (slots.size() == 1)
        return slots.front();

    ContractState start;
    start.Contract = MavoLayout;
    start.Chooser = knowledge.chooser;
    start.Leader = knowledge.leader;
    start.Laid = FlagSet(knowledge.laid);
    const HiddenCards hidden = HiddenCardsOf(knowledge, false);
    for (int count : hidden.counts)
        start.FinishedSeats += count == 0 ? 1 : 0;
    start.AwaitCard(knowledge.seat);
    return BestOnAverage(knowledge, hidden, start, budget_.laySamples, slots);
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
