#include "engine/seat_view.h"

#include "engine/mavo_table.h"

namespace mavo {

int SeatView::Contract() const {
    return ask_ == Ask::Contract ? NoContract : table_.CurrentGame;
}

int SeatView::Chooser() const {
    return table_.Chooser;
}

int SeatView::Leader() const {
    return table_.Leader;
}

const std::array<int, HandSize>& SeatView::Hand() const {
    return table_.Seats[seat_].Cards;
}

const std::array<int, SeatCount>& SeatView::Trick() const {
    return table_.Trick;
}

std::span<const PlayedCard> SeatView::Played() const {
    return table_.PlayedThisContract();
}

const std::array<bool, DeckSize>& SeatView::Laid() const {
    return table_.Laid;
}

std::int32_t SeatView::Score(int seat) const {
    return table_.Seats[seat].Score;
}

bool SeatView::Chosen(int seat, int contract) const {
    return table_.PlayedGames[seat][contract];
}

int SeatView::GamesPlayed() const {
    return table_.GamesPlayed;
}

SeatView::Choices SeatView::Legal() const {
    Choices choices;
    const TCards& record = table_.Seats[seat_];
    switch (ask_) {
    case Ask::TrickCard: {
        const bool leads = table_.Trick[0] == NoCard;
        const int ledSuit = leads ? -1 : SuitOf(table_.Trick[0]);
        const bool mustFollow = !leads && MavoTable::HasSuit(record, ledSuit);
        for (int slot = 0; slot < HandSize; ++slot) {
            const int card = record.Cards[slot];
            if (card != NoCard && (!mustFollow || SuitOf(card) == ledSuit))
                choices.values[choices.count++] = slot;
        }
        break;
    }
    case Ask::LayoutCard:
        for (int slot = 0; slot < HandSize; ++slot) {
            if (table_.CanLay(record, slot))
                choices.values[choices.count++] = slot;
        }
        break;
    case Ask::Contract:
        for (int contract = 0; contract < ContractCount; ++contract) {
            if (!table_.PlayedGames[seat_][contract])
                choices.values[choices.count++] = contract;
        }
        break;
    }
    return choices;
}

} // namespace mavo
