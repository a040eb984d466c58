#include "engine/players/policy_player.h"

#include "engine/players/contract_model.h"
#include "engine/players/rollout_policy.h"
#include "engine/seat_view.h"

namespace mavo::players {

namespace {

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
    TrickGame game;
    game.scoring = &ScoringOf(view.Contract());
    game.leader = view.Leader();
    game.trick = view.Trick();
    while (game.played < SeatCount && game.trick[game.played] != NoCard)
        ++game.played;
    game.hands[game.ToPlay()] = HandSet(view.Hand());
    return SlotOf(view, TrickPolicyCard(game));
}

int PolicyPlayer::LayoutCard(const SeatView& view) {
    LayoutGame game;
    game.laid = FlagSet(view.Laid());
    game.hands[view.Seat()] = HandSet(view.Hand());
    return SlotOf(view, LayoutPolicyCard(game, view.Seat(), game.Layable(view.Seat())));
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
