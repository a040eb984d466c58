#pragma once

#include "engine/cards.h"
#include "engine/match/match.h"
#include "engine/table_captions.h"
#include "ui/shown_hand.h"

#include <QString>

#include <array>

class TableAids;

namespace mavo {

class MavoTable;

// What seat 0 sees of the table at one moment, as plain values: everything a repaint
// draws, so that drawing asks nothing of a window or a runner. A viewer of past matches
// draws the same values as the window does.
struct TableSnapshot {
    // The contract under way; NoContract before the first one is chosen.
    int Contract = NoContract;
    // The trick places by play position, NoCard where no card lies.
    std::array<int, SeatCount> Trick{NoCard, NoCard, NoCard, NoCard};
    // The layout contract's rows: each card that has been laid.
    std::array<bool, DeckSize> Laid{};
    // The captions in the player's language.
    QString GameCaption;
    QString HandCaption;
    // The name under the hand, as the player has given it.
    QString HumanName;
    // Each seat's name as the table says it; the computer seats' stand under their backs.
    std::array<QString, SeatCount> SeatNames;
    // How many cards each seat holds.
    std::array<int, SeatCount> CardCounts{};
    // Seat 0's hand slot by slot, NoCard where a card has gone.
    std::array<int, HandSize> Hand{NoCard, NoCard, NoCard, NoCard, NoCard, NoCard, NoCard, NoCard};
    // The same hand sorted and closed up, as Table Aids shows it.
    ShownHand Shown;
    // The place of the drawn hand inside the keyboard's focus frame, or -1.
    int FramedPlace = -1;

    // What Table Aids adds to the table.
    struct AidsView {
        bool On = false;
        // The last announcement or refusal.
        QString Notice;
        // The line on the empty table before the first match; empty for none.
        QString StartLine;
        // Info > Last Trick: the trick places show the last finished trick (TrickCards).
        bool ShowsLastTrick = false;
        // The trick the seats' names go under, by play position, and who played each card.
        std::array<int, SeatCount> TrickCards{NoCard, NoCard, NoCard, NoCard};
        std::array<int, SeatCount> TrickSeats{};
        // The winner of that trick once it is finished; -1 while it is under way.
        int TrickWinner = -1;
        // The seat whose name carries the turn pointer, or -1.
        int TurnSeat = -1;
        // The hand's slots that may be played now, bit s for slot s.
        unsigned Playable = 0;
    };
    AidsView Aids;
};

// What the window keeps beside a match that the table shows.
struct TableSide {
    // What the captions name, as the runner keeps it.
    TableCaptions Captions;
    // The table waits for seat 0's card.
    bool TakesPresses = false;
    // The aids' state, or none for a table shown without them.
    const TableAids* Aids = nullptr;
    // The place of the drawn hand inside the keyboard's focus frame, or -1.
    int FramedPlace = -1;
};

// The table of a match as seat 0 sees it.
TableSnapshot SnapshotOf(const Match& match, const TableSide& side);
// The table a runner plays, with its captions and whether it takes presses now.
TableSnapshot SnapshotOf(const MavoTable& table, const TableAids& aids, int framedPlace);

} // namespace mavo
