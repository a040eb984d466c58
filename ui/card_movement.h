#pragma once

#include "geometry/table_layout.h"
#include "ui/table_snapshot.h"

#include <QPointF>

#include <array>
#include <vector>

namespace mavo {

// One card on its way over the table, from one table point (its top-left corner) to
// another, face or back as it is shown on the way.
struct CardFlight {
    // The picture: 0 the back, n + 1 the face of card n.
    int image = 0;
    layout::Point from;
    layout::Point to;
    // When it sets off after the movement's start, and how long it takes.
    int startMs = 0;
    int durationMs = 0;
};

// Cards that move on the table as one movement: a card played, a trick gathered to its
// winner, a deal. It is a plain value worked out from the table and an event; the window
// draws it over the table with the moving cards taken off their places.
struct CardMovement {
    enum class Kind { Play, Gather, Deal };

    Kind kind = Kind::Play;
    std::vector<CardFlight> flights;
    // What the table under the flying cards leaves out: the trick place or the laid card
    // a played card goes to, the trick being gathered, the hand being dealt.
    int hiddenTrickPosition = -1;
    int hiddenLaidCard = NoCard;
    bool hidesTrick = false;
    bool hidesHand = false;
    // Whether the table is drawn as it stands once the cards are at rest. A deal between
    // contracts leaves the table as it was: the new hand shows once the contract is
    // chosen, as it always has.
    bool repaintAtEnd = true;

    // From the start of the first flight to the end of the last.
    int DurationMs() const;
    // The top-left corner of a flight's card, elapsedMs after the movement's start: at its
    // start place before it sets off and at its end place once it is there.
    static QPointF PlaceAt(const CardFlight& flight, double elapsedMs);
    // Takes the moving cards off the table underneath.
    void HideUnder(TableSnapshot& table) const;
};

// How long each movement takes with the default three-second trick pause; a shorter pause
// shortens them in proportion.
inline constexpr int PlayFlightMs = 360;
inline constexpr int GatherFlightMs = 450;
inline constexpr int DealFlightMs = 240;
// The time between two cards of a deal setting off.
inline constexpr int DealIntervalMs = 48;

// A movement's length at the default pause, at the given trick pause.
int MovementMs(int defaultPauseMs, int trickPauseMs);

// Where a seat's cards come from and go to: the middle of the hand for the player, a
// computer seat's back (its place on the table in the layout contract too).
layout::Point SeatCardPlace(int seat);
// Where the deal starts: the middle of the trick row.
inline constexpr layout::Point DeckPlace{layout::TrickOrigin.x + 3 * layout::CardWidth / 2,
                                         layout::TrickOrigin.y};

// The seat's card from its place to where it lies in `now` (the table with the card
// played). The player's card leaves the hand place it was drawn at in `drawnHand` (the
// hand as last drawn, by place).
CardMovement PlayMovement(const TableSnapshot& now, const std::array<int, HandSize>& drawnHand,
                          int seat, int card, int trickPauseMs);
// The trick on the table goes to its winner.
CardMovement GatherMovement(const TableSnapshot& now, int winner, int trickPauseMs);
// The 32 cards go out one by one from the deck, seat by seat in turn, face down.
// repaintAtEnd: the new hand shows once they are dealt (the match's first deal).
CardMovement DealMovement(int trickPauseMs, bool repaintAtEnd);

} // namespace mavo
