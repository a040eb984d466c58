#pragma once

#include "engine/mavo_table.h"

#include <QString>

#include <array>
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

// What the description tells of a table, as plain values, by the places round the table
// from the describing seat (place 0, "you"): the live table's, or a remote seat's view.
struct DescribedTable {
    int Contract = NoContract;
    bool Choosing = false; // a match has started and its next contract is being chosen
    bool MatchOver = false;
    QString GameCaption; // the captions as shown, empty when not shown
    QString HandCaption;
    int Leader = 0;
    std::array<QString, SeatCount> Names; // the names the table shows at places 1..3
    std::array<int, HandSize> Hand{NoCard, NoCard, NoCard, NoCard, NoCard, NoCard, NoCard, NoCard};
    std::array<int, SeatCount> Trick{NoCard, NoCard, NoCard, NoCard}; // by play position
    std::array<bool, DeckSize> Laid{};
};

TableWords DescribeTable(const DescribedTable& table, int framedSlot);

} // namespace mavo
