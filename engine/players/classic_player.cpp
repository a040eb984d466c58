/*
 * Both card decisions take the view's first legal slot; only the contract draws on the random
 * source, which is held by reference.
 */
#include "engine/players/classic_player.h"

#include "engine/match/match.h"
#include "engine/seat_view.h"

namespace mavo {

int ClassicPlayer::TrickCard(const SeatView& view) {
    return view.FirstLegal();
}

int ClassicPlayer::LayoutCard(const SeatView& view) {
    return view.FirstLegal();
}

int ClassicPlayer::Contract(const SeatView& view) {
    // True marks a contract this seat has already chosen.
    std::array<bool, ContractCount> row{};
    for (int contract = 0; contract < ContractCount; ++contract)
        row[contract] = view.Chosen(view.Seat(), contract);
    return Match::DrawUnplayedGame(random_, row);
}

} // namespace mavo
