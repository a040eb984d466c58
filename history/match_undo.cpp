#include "history/match_undo.h"

namespace mavo::history {

std::optional<std::size_t> UndoPoint(const StoredMatch& match) {
    if (!match.KeepsMoves() || !match.summary.Unfinished())
        return std::nullopt;
    // Every contract begins with its chooser's move: the last one begins the contract under
    // way, provided it is chosen (its deal is stored) and not yet over.
    std::size_t chosen = 0;
    std::size_t contractStart = 0;
    for (std::size_t number = 0; number < match.moves.size(); ++number) {
        if (match.moves[number].kind == MatchMove::Kind::Contract) {
            ++chosen;
            contractStart = number;
        }
    }
    if (chosen == 0 || chosen != match.deals.size() || chosen != match.contracts.size() + 1)
        return std::nullopt;
    for (std::size_t number = match.moves.size(); number-- > contractStart;) {
        const MatchMove& move = match.moves[number];
        if (move.seat == HumanSeat && move.IsPlay())
            return number;
    }
    return std::nullopt;
}

} // namespace mavo::history
