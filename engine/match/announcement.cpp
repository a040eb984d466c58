/*
 * Turns an announcement into one English line, putting the seat's current name, looked up in the
 * match, before the ending where a seat is concerned.
 */
#include "engine/match/announcement.h"

#include "engine/match/match.h"

namespace mavo {

std::string EnglishText(const Match& match, const Announcement& announcement) {
    const auto aboutSeat = [&](const char* ending) {
        return match.Seats[announcement.seat].Name + ending;
    };
    switch (announcement.what) {
    case Announcement::What::Passed:
        return aboutSeat(" passed");
    case Announcement::What::Skipped:
        return aboutSeat(" skipped");
    case Announcement::What::Finished:
        return aboutSeat(" finished the game");
    case Announcement::What::IllegalMove:
        return "Illegal move !!!";
    case Announcement::What::GameOver:
        return "Game Over !!!";
    }
    // Reached just when what holds none of its five named values.
    return {};
}

} // namespace mavo
