#pragma once

#include "history/stored_match.h"

#include <cstddef>
#include <optional>

namespace mavo::history {

// Where Undo cuts a stored match: the number of the player's last move (a contract chosen
// or a card played) in the contract under way. That move and every move after it (the
// computer seats' answers, changes made since) are taken back; the deal of the contract
// stays. Nothing when the contract under way holds no move of the player's (a computer
// seat chose it and the player has not played yet), when it is over or still to be
// chosen, or when the match keeps no moves (a match written before version 3): Undo
// never reaches into a finished contract.
std::optional<std::size_t> UndoPoint(const StoredMatch& match);

} // namespace mavo::history
