// The layout game "Mavo": suit rows grow outward from the jacks; an ace earns another
// turn, a seven costs the next seat holding cards its turn, and the first three seats
// to empty their hands earn 400, 200 and 100.
#include "engine/mavo_table.h"

namespace mavo {

namespace {

constexpr std::array<int, 3> FinishingBonus{400, 200, 100};

} // namespace

PlayResult MavoTable::LayCard(TCards& seat, int slot) {
    const int card = seat.Cards[slot];
    PlayResult result = PlayResult::LaidOrPassed;
    if (RankOf(card) == Ace)
        result = PlayResult::AceLaid;
    if (RankOf(card) == Seven) {
        result = PlayResult::SevenLaid;
        // Counted with the seven still in hand: skip only if two seats keep cards after it.
        if (SeatsWithCards() > 2 || (SeatsWithCards() > 1 && CardCount(seat) > 1))
            SkipNext = true;
    }
    Laid[card] = true;
    seat.Cards[slot] = NoCard;
    RecordPlayed(SeatOf(seat), card);
    host_.CardPlayed(SeatOf(seat), card);
    return result;
}

void MavoTable::FinishHand(TCards& seat) {
    FinishOrder.push_back(seat.Name);
    RequestPaint();
    AnnounceSeat(seat.Name, " finished the game");
}

PlayResult MavoTable::HumanLay(int slot) {
    TCards& human = Seats[HumanSeat];
    if (CardCount(human) == 0)
        return PlayResult::NoCards;
    PlayResult result = PlayResult::LaidOrPassed;
    if (slot >= 0 && slot < HandSize && CanLay(human, slot))
        result = LayCard(human, slot);
    if (CardCount(human) == 0) {
        FinishHand(human);
        result = PlayResult::Finished;
    }
    return result;
}

PlayResult MavoTable::ComputerLay(TCards& seat) {
    if (CardCount(seat) == 0)
        return PlayResult::NoCards; // an empty hand neither plays nor uses up a skip
    if (SkipNext) {
        RequestPaint();
        SkipNext = false;
        AnnounceSeat(seat.Name, " skipped");
        return PlayResult::NoCards;
    }
    // When something can be laid, which card is the seat's player's choice.
    const int slot = AskForCard(SeatOf(seat), SeatView::Ask::LayoutCard);
    if (slot >= 0) {
        const PlayResult result = LayCard(seat, slot);
        if (CardCount(seat) == 0) {
            FinishHand(seat);
            return PlayResult::Finished;
        }
        return result;
    }
    RequestPaint();
    AnnounceSeat(seat.Name, " passed");
    return PlayResult::LaidOrPassed;
}

void MavoTable::OpeningPass(bool& humanDone) {
    SkipNext = false;
    if (HumanCannotLay()) {
        RequestPaint();
        humanDone = true;
        AnnounceSeat(Seats[HumanSeat].Name, " passed");
    }
}

bool MavoTable::ExtraTurn() {
    if (HumanCannotLay()) {
        if (Leader == HumanSeat)
            RequestPaint();
        AnnounceSeat(Seats[HumanSeat].Name, " passed");
        return false;
    }
    // The human plays again with the next press, in a circuit led by the human.
    Leader = HumanSeat;
    AcceptClicks = true;
    RequestPaint();
    return true;
}

void MavoTable::TurnCheck() {
    TCards& human = Seats[HumanSeat];
    if (SkipNext) {
        if (CardCount(human) > 0) {
            RequestPaint();
            SkipNext = false;
            AnnounceSeat(human.Name, " skipped");
        }
        PassTurn();
    } else if (HumanCannotLay()) {
        if (CardCount(human) > 0) {
            RequestPaint();
            AnnounceSeat(human.Name, " passed");
        }
        PassTurn();
    }
}

void MavoTable::AwardFinishingBonuses() {
    for (std::size_t k = 0; k < FinishingBonus.size() && k < FinishOrder.size(); ++k) {
        // The human's current name is compared first, then the computer seats'.
        const std::string& name = FinishOrder[k];
        for (int seat = 0; seat < SeatCount; ++seat) {
            const std::string& seatName =
                seat == HumanSeat ? Seats[HumanSeat].Name : ComputerNames[seat];
            if (name == seatName) {
                Seats[seat].Score += FinishingBonus[k];
                break;
            }
        }
    }
    FinishOrder.clear();
    ClearTrick();
    SkipNext = false;
}

} // namespace mavo
