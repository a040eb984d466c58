#pragma once

#include "engine/match/announcement.h"
#include "engine/table_captions.h"

#include <QString>

#include <string>

namespace mavo {

class Match;

// What the table shows in words, in the player's language. With no translation loaded each
// gives the game's own English.

// A contract's name, as the chooser lists it and the captions name it.
QString ContractNameText(int contract);

// A seat's name as the window shows it: the player's default name ("You") in the
// player's language, every other name as it is. The name itself (in the table, the
// records and the settings) stays as it was.
QString SeatNameText(const std::string& name);
// The name of a seat at the table as the window shows it; an empty player's name is
// still said, as the default.
QString SeatNameText(const Match& table, int seat);

// An announcement of the table ("Illegal move !!!", "Game Over !!!", "<name> passed", ...),
// with the seat's name as it stands now.
QString AnnouncementText(const Match& table, const Announcement& announcement);
// The same with the seat's name given: the default name is spoken to as "you".
QString AnnouncementText(const Announcement& announcement, const std::string& seatName);

// The table's captions, each empty while it is not shown: "Current Game: <contract>", and
// "Hand: <name>" with the winner's name as it was when the trick was won.
QString GameCaptionText(const TableCaptions& captions);
QString HandCaptionText(const TableCaptions& captions);

} // namespace mavo
