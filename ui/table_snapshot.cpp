#include "ui/table_snapshot.h"

#include "dialogs/table_texts.h"
#include "engine/mavo_table.h"
#include "ui/playable_cards.h"
#include "ui/table_aids.h"

namespace mavo {

namespace {

// The aids' view of the trick row: the last trick while it is on show or while the one on
// the table is finished, else the trick under way in the order of play from the leader.
TableSnapshot::AidsView AidsOf(const Match& match, const TableAids& aids, bool takesPresses) {
    TableSnapshot::AidsView view;
    view.On = aids.On;
    view.Notice = aids.Notice;
    view.StartLine = aids.StartLine;
    view.ShowsLastTrick = aids.LastOnShow && aids.Last;
    const bool finished =
        view.ShowsLastTrick || (TableAids::TrickFinished(match) && aids.Last.has_value());
    view.TrickCards = view.ShowsLastTrick ? aids.Last->cards : match.Trick;
    for (int position = 0; position < SeatCount; ++position)
        view.TrickSeats[position] = aids.SeatAt(match, position);
    view.TrickWinner = finished ? aids.Last->winner : -1;
    const bool humansTurn = HumansTurn(match, takesPresses);
    view.TurnSeat = aids.TurnSeat(match, humansTurn);
    view.Playable = PlayableSlots(match, takesPresses);
    return view;
}

} // namespace

TableSnapshot SnapshotOf(const Match& match, const TableSide& side) {
    TableSnapshot snapshot;
    snapshot.Contract = match.CurrentGame;
    snapshot.Trick = match.Trick;
    snapshot.Laid = match.Laid;
    snapshot.GameCaption = GameCaptionText(side.Captions);
    snapshot.HandCaption = HandCaptionText(side.Captions);
    const TCards& human = match.Seats[HumanSeat];
    snapshot.HumanName = SeatNameText(human.Name);
    for (int seat = 0; seat < SeatCount; ++seat) {
        snapshot.SeatNames[seat] = SeatNameText(match, seat);
        snapshot.CardCounts[seat] = Match::CardCount(match.Seats[seat]);
    }
    snapshot.Hand = human.Cards;
    snapshot.Shown = SortHand(human.Cards);
    snapshot.FramedPlace = side.FramedPlace;
    // Without the aids nothing of theirs is drawn, and the rules need not be asked.
    if (side.Aids != nullptr && side.Aids->On)
        snapshot.Aids = AidsOf(match, *side.Aids, side.TakesPresses);
    return snapshot;
}

TableSnapshot SnapshotOf(const MavoTable& table, const TableAids& aids, int framedPlace) {
    return SnapshotOf(table, {table.Captions, table.AcceptClicks, &aids, framedPlace});
}

} // namespace mavo
