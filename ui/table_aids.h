#pragma once

#include "engine/mavo_table.h"
#include "ui/shown_hand.h"

#include <QString>

#include <array>
#include <optional>

// What Table Aids keeps beside the table to help a player follow it: the last finished
// trick and who played each of its cards, the notice on the table, whose turn a step is
// waiting on. The table itself knows none of it and plays exactly as without the aids.
class TableAids {
public:
    struct FinishedTrick {
        std::array<int, mavo::SeatCount> cards{};
        std::array<int, mavo::SeatCount> seats{}; // by play position
        int winner = 0;
    };

    // Table Aids is on (Options > Table Aids).
    bool On = false;
    // The last announcement or refusal, shown until the next one.
    QString Notice;
    // On the empty table before the first match: how to go on with an unfinished one.
    QString StartLine;
    // The last finished trick of the match, once there is one.
    std::optional<FinishedTrick> Last;
    // Last Trick: the last finished trick is shown in the trick places.
    bool LastOnShow = false;
    // The computer seat a step waits on before it plays; -1 when no step runs.
    int StepSeat = -1;
    // Something new is on the table since the last step: the next computer turn waits.
    bool StepOwed = false;

    // A new match: nothing finished, nothing to notice, no start line.
    void StartMatch();
    // A card has gone into the trick under way (trick contracts) from this seat.
    void CardPlayed(const mavo::MavoTable& table, int seat);
    // The trick on the table is complete and won by `winner`.
    void TrickSettled(const mavo::MavoTable& table, int winner);
    // The trick on the table is complete: it is on show for the trick pause.
    static bool TrickFinished(const mavo::Match& table);
    // The seat that played the card at a position of the trick on the table.
    int SeatAt(const mavo::Match& table, int position) const;
    // The seat whose name carries the turn pointer, or -1.
    int TurnSeat(const mavo::MavoTable& table) const;
    // The same for a match, given whether the human is to play now.
    int TurnSeat(const mavo::Match& table, bool humansTurn) const;

    // The pace of the computer seats' cards: a short step that grows with the trick pause.
    static int StepMs(int trickPauseMs);

private:
    std::array<int, mavo::SeatCount> trickSeats_{};
};

// Everything the aids' words for a screen reader read.
struct AidsScene {
    const mavo::MavoTable& table;
    const TableAids& aids;
    const mavo::ShownHand& hand;
    // The hand's slots that may be played now, bit s for slot s.
    unsigned playable = 0;
    // The shown place inside the keyboard's frame, or -1.
    int framedPlace = -1;
};

// The table in words, for a screen reader: whose turn, what may be played, each seat's
// count, the notice and the last trick.
QString DescribeAids(const AidsScene& scene);

namespace mavo {
struct TableSnapshot;
}
// The same of a table as drawn, seat names and counts by places round the table: the aids'
// view of the snapshot, with its shown hand and the cards that may be played.
QString DescribeAids(const mavo::TableSnapshot& table);
