#pragma once

#include <string>

namespace mavo {

class Match;

enum class MessageKind { Information, Error, Confirmation };

// What a box (or, with the table's aids, a notice) tells the player: a seat that passed,
// was skipped or finished, a card the rules refuse, the end of the match. Whoever shows it
// words it, in the player's language.
struct Announcement {
    enum class What { Passed, Skipped, Finished, IllegalMove, GameOver };
    What what = What::Passed;
    int seat = -1; // the seat it is about; -1 for the others
};

// The game's own English words for an announcement, with the seat's current name: what the
// simulator's trace and the engine's tests write down.
std::string EnglishText(const Match& match, const Announcement& announcement);

} // namespace mavo
