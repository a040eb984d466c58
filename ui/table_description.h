#pragma once

#include "engine/mavo_table.h"

#include <string>

namespace mavo {

// "seven of clubs", "ace of hearts" in the player's language (UTF-8); empty for NoCard.
std::string CardName(int card);

// The table in words, for a screen reader: a short name, and a description of what the
// table shows now, in the player's language (UTF-8).
struct TableWords {
    std::string Name;
    std::string Description;
};

// Describes the table: the contract and the captions, whose lead it is, the human's hand,
// the trick by seat (trick contracts) or the suit rows (layout contract), and the card in
// the keyboard's focus frame (framedSlot, -1 when no frame is shown).
TableWords DescribeTable(const MavoTable& table, int framedSlot);

} // namespace mavo
