// The layout contract "Mavo" at the table: the turns, passes, skips and extra turns as
// the turn driver runs them, with what may be laid and what a lay leads to as
// engine/rules/ has them.
#include "engine/rules/layout_rules.h"

#include "engine/mavo_table.h"

namespace mavo {

bool MavoTable::CanLay(const TCards& seat, int slot) const {
    const int card = seat.Cards[slot];
    return card != NoCard && rules::LayableCards(rules::Bit(card), rules::FlagSet(Laid)) != 0;
}

bool MavoTable::HumanCannotLay() const {
    if (CurrentGame != MavoLayout)
        return false;
    const rules::CardSet hand = rules::HandSet(Seats[HumanSeat].Cards);
    return rules::LayableCards(hand, rules::FlagSet(Laid)) == 0;
}

PlayResult MavoTable::LayCard(TCards& seat, int slot) {
    const int card = seat.Cards[slot];
    // Counted with the card still in hand.
    const rules::LayOutcome outcome =
        rules::AfterLay(card, CardCount(seat), [this] { return SeatsWithCards(); });
    if (outcome.skipsNext)
        SkipNext = true;
    PlayResult result = PlayResult::LaidOrPassed;
    if (RankOf(card) == Seven)
        result = PlayResult::SevenLaid;
    if (outcome.extraTurn)
        result = PlayResult::AceLaid;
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
    // The human who can lay nothing as the contract opens passes at once: the press that
    // opened the chooser then counts as the human's done turn.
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
    // The human's next turn cannot wait for a press when it holds nothing to play: it is
    // skipped (a seven) or must pass. Then the driver is entered again at once as a
    // continuation call: the human's turn counts as done and the seats after it play on,
    // as a press would have carried them. This repeats, one call deeper each time, until
    // the human can lay a card or the contract is over.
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
    for (std::size_t k = 0; k < rules::FinishingBonuses.size() && k < FinishOrder.size(); ++k) {
        // The human's current name is compared first, then the computer seats'.
        const std::string& name = FinishOrder[k];
        for (int seat = 0; seat < SeatCount; ++seat) {
            const std::string& seatName =
                seat == HumanSeat ? Seats[HumanSeat].Name : ComputerNames[seat];
            if (name == seatName) {
                Seats[seat].Score += rules::FinishingBonus(static_cast<int>(k));
                break;
            }
        }
    }
    FinishOrder.clear();
    ClearTrick();
    SkipNext = false;
}

} // namespace mavo
