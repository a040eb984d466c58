/*
 * Two kinds of seat that decide without searching ahead. The policy seat fills in just enough of a
 * ContractState from the view, asks the rollout policy for a card number and turns that back into
 * a hand slot. The random seat instead picks straight from the values the view lists as legal.
 */
#include "engine/players/policy_player.h"

#include "engine/players/rollout_policy.h"
#include "engine/rules/layout_rules.h"
#include "engine/seat_view.h"

namespace mavo::players {

namespace {

// Keeps the top half of a 64-bit product, which lands in 0..n-1: for n = 5, a draw of 0x80000000
// gives 2. With n = 0 the result is still 0, so the list being indexed must not be empty.
int Below(Pcg32& random, int n) {
    return static_cast<int>((std::uint64_t{random.Next()} * static_cast<std::uint32_t>(n)) >> 32);
}

int SlotOf(const SeatView& view, int card) {
    for (int slot = 0; slot < HandSize; ++slot) {
        if (view.Hand()[slot] == card)
            return slot;
    }
    return NoCard;
}

} // namespace

int PolicyPlayer::TrickCard(const SeatView& view) {
    // The policy reads only the trick and the hand of the seat to play.
    ContractState game;
    game.Contract = view.Contract();
    game.Leader = view.Leader();
    game.Trick = view.Trick();
    // The count of filled positions tells the policy whether to lead (0) or answer the led suit.
    while (game.Played < SeatCount && game.Trick[game.Played] != NoCard)
        ++game.Played;
    game.Hands[view.Seat()] = HandSet(view.Hand());
    game.AwaitCard(view.Seat());
    return SlotOf(view, TrickPolicyCard(game, view.Seat()));
}

int PolicyPlayer::LayoutCard(const SeatView& view) {
    ContractState game;
    game.Contract = MavoLayout;
    game.Laid = FlagSet(view.Laid());
    game.Hands[view.Seat()] = HandSet(view.Hand());
    return SlotOf(view, LayoutPolicyCard(game, view.Seat(),
                                         LayableCards(game.Hands[view.Seat()], game.Laid)));
}

int PolicyPlayer::Contract(const SeatView& view) {
    const SeatView::Choices open = view.Legal();
    return open.values[Below(random_, open.count)];
}

int RandomPlayer::AnyOf(const SeatView& view) {
    const SeatView::Choices legal = view.Legal();
    return legal.values[Below(random_, legal.count)];
}

int RandomPlayer::TrickCard(const SeatView& view) {
    return AnyOf(view);
}

int RandomPlayer::LayoutCard(const SeatView& view) {
    return AnyOf(view);
}

int RandomPlayer::Contract(const SeatView& view) {
    return AnyOf(view);
}

} // namespace mavo::players
