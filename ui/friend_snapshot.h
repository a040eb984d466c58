#pragma once

#include "ui/table_description.h"
#include "ui/table_snapshot.h"

#include <QJsonObject>
#include <QString>

#include <array>

namespace mavo {

// A remote table's line as this game shows it, from the friend's own seat: its hand where
// the player's hand is, the other seats round it in the order of play (place p is the
// seat p after it).
struct FriendView {
    // The friend's seat as the host numbers it.
    int Seat = 0;
    // The names as this game says them, by seat: the friend's own under the default name
    // is "You", the host's seat under it "Host", another friend's under it "Friend".
    std::array<QString, SeatCount> Names;
    TableSnapshot Table;
    DescribedTable Described;
    // The slots the host takes for an ask of a card, bit s for slot s.
    unsigned Legal = 0;

    int PlaceOf(int seat) const { return (seat - Seat + SeatCount) % SeatCount; }
};

// A seat's name at a remote table as this game says it, seen from ownSeat. The host sends
// a seat under the player's default name without a name: at ownSeat that is this game's
// player ("You"), at seat 0 the host's player ("Host"), anywhere else a friend who kept
// the default name ("Friend").
QString RemoteSeatName(const QString& sent, int seat, int ownSeat);

// The view of one line. With the aids on, the hand is drawn sorted and closed up with the
// playable cards raised, the trick's seats named under it and the turn at the friend's
// own place while its card is asked.
FriendView FriendViewOf(const QJsonObject& line, bool aidsOn);

// The table of a line as the friend's seat sees it, without the aids.
inline TableSnapshot FriendSnapshot(const QJsonObject& line) {
    return FriendViewOf(line, false).Table;
}

} // namespace mavo
