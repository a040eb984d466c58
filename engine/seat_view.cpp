#include "engine/seat_view.h"

#include "engine/mavo_table.h"

#include <bit>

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

unsigned SeatView::LegalBits() const {
    unsigned bits = 0;
    const TCards& record = table_.Seats[seat_];
    switch (ask_) {
    case Ask::TrickCard: {
        // Any card when leading or when holding none of the led suit; else that suit.
        unsigned held = 0;
        unsigned following = 0;
        const int led = table_.Trick[0];
        for (int slot = 0; slot < HandSize; ++slot) {
            const int card = record.Cards[slot];
            if (card == NoCard)
                continue;
            held |= 1u << slot;
            if (led != NoCard && SuitOf(card) == SuitOf(led))
                following |= 1u << slot;
        }
        bits = following != 0 ? following : held;
        break;
    }
    case Ask::LayoutCard:
        for (int slot = 0; slot < HandSize; ++slot)
            bits |= table_.CanLay(record, slot) ? 1u << slot : 0u;
        break;
    case Ask::Contract:
        for (int contract = 0; contract < ContractCount; ++contract)
            bits |= table_.PlayedGames[seat_][contract] ? 0u : 1u << contract;
        break;
    }
    return bits;
}

SeatView::Choices SeatView::Legal() const {
    Choices choices;
    for (unsigned bits = LegalBits(); bits != 0; bits &= bits - 1)
        choices.values[choices.count++] = std::countr_zero(bits);
    return choices;
}

int SeatView::FirstLegal() const {
    const unsigned bits = LegalBits();
    return bits != 0 ? std::countr_zero(bits) : -1;
}

bool SeatView::IsLegal(int choice) const {
    return choice >= 0 && choice < 32 && ((LegalBits() >> choice) & 1u) != 0;
}

} // namespace mavo
