// The movements of the cards, worked out as plain values from the table and its events.
#include "ui/card_movement.h"

#include "engine/trick_pauses.h"

#include <algorithm>

namespace mavo {

namespace {

// Slow off and slow in, as a hand moves a card.
double Eased(double t) {
    // For t from 0 to 1 the result also runs from 0 to 1, with no speed at either end: 0.25 gives
    // 0.156, 0.5 gives 0.5 and 0.75 gives 0.844.
    return t * t * (3.0 - 2.0 * t);
}

} // namespace

// The latest end counts, whatever the order of the flights; no flights give 0. In a deal at the
// default pause the last of 32 cards sets off at 31 * 48 = 1488 ms and lands 240 ms later, at
// 1728.
int CardMovement::DurationMs() const {
    int end = 0;
    for (const CardFlight& flight : flights)
        end = std::max(end, flight.startMs + flight.durationMs);
    return end;
}

QPointF CardMovement::PlaceAt(const CardFlight& flight, double elapsedMs) {
    // A flight without length jumps to its end at startMs, which also avoids dividing by zero. The
    // clamp holds a card at its start before it sets off and at its end afterwards.
    const double t = flight.durationMs <= 0
                         ? (elapsedMs >= flight.startMs ? 1.0 : 0.0)
                         : std::clamp((elapsedMs - flight.startMs) / flight.durationMs, 0.0, 1.0);
    const double e = Eased(t);
    return {flight.from.x + (flight.to.x - flight.from.x) * e,
            flight.from.y + (flight.to.y - flight.from.y) * e};
}

void CardMovement::HideUnder(TableSnapshot& table) const {
    if (hiddenTrickPosition >= 0)
        table.Trick[static_cast<std::size_t>(hiddenTrickPosition)] = NoCard;
    if (hiddenLaidCard != NoCard)
        table.Laid[static_cast<std::size_t>(hiddenLaidCard)] = false;
    if (hidesTrick)
        table.Trick.fill(NoCard);
    if (hidesHand) {
        table.Hand.fill(NoCard);
        // Shown is derived from Hand, so it is worked out again from the emptied hand.
        table.Shown = SortHand(table.Hand);
        table.FramedPlace = -1;
    }
}

int MovementMs(int defaultPauseMs, int trickPauseMs) {
    // Multiplied before the integer division, which would otherwise lose the fraction: 360 ms at a
    // pause of 1500 instead of 3000 gives 540000 / 3000 = 180. A pause of 0 still gives 1 ms.
    return std::max(1, defaultPauseMs * trickPauseMs / DefaultTrickPauseMs);
}

layout::Point SeatCardPlace(int seat) {
    for (const layout::OpponentPlace& place : layout::OpponentPlaces) {
        if (place.seat == seat)
            return place.back;
    }
    // A seat that is not among the opponents' places ends up here, halfway between the first and
    // the last hand slot.
    const layout::Point first = layout::HandSlotPlace(0);
    return {first.x + (HandSize - 1) * layout::HandPitch / 2, first.y};
}

CardMovement PlayMovement(const TableSnapshot& now, const std::array<int, HandSize>& drawnHand,
                          int seat, int card, int trickPauseMs) {
    CardMovement movement;
    movement.kind = CardMovement::Kind::Play;
    CardFlight flight;
    flight.image = card + 1;
    flight.from = SeatCardPlace(seat);
    if (seat == HumanSeat) {
        // If the card is not in the hand as last drawn, the flight keeps the middle of the hand as
        // its start.
        const auto place = std::ranges::find(drawnHand, card);
        if (place != drawnHand.end())
            flight.from = layout::HandSlotPlace(static_cast<int>(place - drawnHand.begin()));
    }
    flight.durationMs = MovementMs(PlayFlightMs, trickPauseMs);
    if (now.Contract == MavoLayout) {
        flight.to = layout::LaidCardPlace(card);
        movement.hiddenLaidCard = card;
    } else {
        // The card already lies in `now`, so its position there is the target and is hidden until
        // it lands. If it is not found, the card flies to the first trick place and nothing is
        // hidden.
        const auto position = std::ranges::find(now.Trick, card);
        const int index =
            position != now.Trick.end() ? static_cast<int>(position - now.Trick.begin()) : 0;
        flight.to = layout::TrickPlace(index);
        movement.hiddenTrickPosition = position != now.Trick.end() ? index : -1;
    }
    movement.flights.push_back(flight);
    return movement;
}

CardMovement GatherMovement(const TableSnapshot& now, int winner, int trickPauseMs) {
    CardMovement movement;
    movement.kind = CardMovement::Kind::Gather;
    movement.hidesTrick = true;
    for (int position = 0; position < SeatCount; ++position) {
        const int card = now.Trick[static_cast<std::size_t>(position)];
        // Empty places make no flight. A trick without cards gives a movement without flights,
        // which StartMovement turns down, and GatherTrick then resumes at once.
        if (card == NoCard)
            continue;
        movement.flights.push_back({card + 1, layout::TrickPlace(position), SeatCardPlace(winner),
                                    0, MovementMs(GatherFlightMs, trickPauseMs)});
    }
    return movement;
}

CardMovement DealMovement(int trickPauseMs, bool repaintAtEnd) {
    CardMovement movement;
    movement.kind = CardMovement::Kind::Deal;
    movement.hidesHand = true;
    movement.repaintAtEnd = repaintAtEnd;
    const int interval = MovementMs(DealIntervalMs, trickPauseMs);
    const int flight = MovementMs(DealFlightMs, trickPauseMs);
    // Cards drawn later lie on top: the last card dealt is drawn last.
    for (int dealt = 0; dealt < DeckSize; ++dealt) {
        // With four seats, the card with dealt 5 goes to seat 1, slot 1, and at the default pause
        // sets off at 5 * 48 = 240 ms.
        const int seat = dealt % SeatCount;
        const int slot = dealt / SeatCount;
        const layout::Point to =
            seat == HumanSeat ? layout::HandSlotPlace(slot) : SeatCardPlace(seat);
        movement.flights.push_back({0, DeckPlace, to, dealt * interval, flight});
    }
    return movement;
}

} // namespace mavo
