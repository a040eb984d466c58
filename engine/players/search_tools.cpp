/*
 * Turns one seat's knowledge into the pieces a sampling search needs: a repeatable seed, limits on
 * where the unseen cards can lie, a starting state and a playout. A search fills the hands of the
 * starting state for each sampled deal, plays a candidate on a copy and lets PlayOut finish it.
 * The points summed per candidate then go to BestSlot.
 */
#include "engine/players/search_tools.h"

#include "engine/players/rollout_policy.h"
#include "engine/rules/layout_rules.h"

namespace mavo::players {

namespace {

// 64-bit FNV-1a.
class VisibleHash {
public:
    // Every value goes in as eight bytes, lowest first, so the hash does not depend on the
    // machine's byte order.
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

} // namespace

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
        // Four cards make a trick, so the led card sits at the last multiple of four: for i = 6 it
        // is index 4. A seat that failed to follow stays void in that suit, since hands only
        // shrink.
        const int led = knowledge.played[i - i % SeatCount].card;
        if (SuitOf(played.card) != SuitOf(led))
            hidden.possible[played.seat] &= ~SuitCards(SuitOf(led));
    }
    hidden.unseen = AllCards & ~seen;
    return hidden;
}

void PlayOut(ContractState& game) {
    if (!game.InLayoutContract()) {
        for (int seat = game.ToPlay(); seat >= 0; seat = game.ToPlay())
            game.Play(TrickPolicyCard(game, seat));
        return;
    }
    // The layable set is worked out again for each turn, because it depends on both the seat's
    // hand and what has been laid so far.
    for (int seat = game.ToPlay(); seat >= 0; seat = game.ToPlay())
        game.Play(LayoutPolicyCard(game, seat, LayableCards(game.Hands[seat], game.Laid)));
}

ContractState TrickStart(const SeatKnowledge& knowledge) {
    ContractState start;
    start.Contract = knowledge.contract;
    start.Chooser = knowledge.chooser;
    start.Leader = knowledge.leader;
    start.Trick = knowledge.trick;
    while (start.Played < SeatCount && start.Trick[start.Played] != NoCard)
        ++start.Played;
    start.AwaitCard(knowledge.seat);
    return start;
}

ContractState LayStart(const SeatKnowledge& knowledge, const HiddenCards& hidden) {
    ContractState start;
    start.Contract = MavoLayout;
    start.Chooser = knowledge.chooser;
    start.Leader = knowledge.leader;
    start.Laid = FlagSet(knowledge.laid);
    // A count of 0 means the seat has laid all eight of its cards and is already out.
    for (int count : hidden.counts)
        start.FinishedSeats += count == 0 ? 1 : 0;
    start.AwaitCard(knowledge.seat);
    return start;
}

// Needs at least one slot, and totals in the same order as the slots. The strict comparison keeps
// the earlier of two equals: totals 120, 150, 150 pick the second slot.
int BestSlot(const std::vector<int>& slots, const std::vector<std::int64_t>& totals) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < slots.size(); ++i) {
        if (totals[i] > totals[best])
            best = i;
    }
    return slots[best];
}

} // namespace mavo::players
