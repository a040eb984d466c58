#pragma once

#include <QString>

#include <string>

namespace mavo {

class MavoTable;

// The table speaks English, as the rules are written and as the simulator's trace records
// it. These functions put what it says into the player's language at the window's edge.
// With no translation loaded each gives back the table's English unchanged.

// A contract's name, as the chooser lists it and the captions name it.
QString ContractNameText(int contract);

// A seat's name as the window shows it: the player's default name ("You") in the
// player's language, every other name as it is. The name itself (in the table, the
// records and the settings) stays as it was.
QString SeatNameText(const std::string& name);
// The name of a seat at the table as the window shows it; an empty player's name is
// still said, as the default.
QString SeatNameText(const MavoTable& table, int seat);

// A message of the table ("Illegal move !!!", "Game Over !!!", "<name> passed", ...).
QString TableMessageText(const std::string& message);

// A caption of the table ("Current Game: <contract>", "Hand: <name>").
QString TableCaptionText(const std::string& caption);

} // namespace mavo
