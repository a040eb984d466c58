#include "engine/seat_view.h"

#include "engine/mavo_table.h"

#include <bit>

namespace mavo {

SeatView::SeatView(const MavoTable& table, int seat, Ask ask)
    : table_(table), seat_(seat), ask_(ask), legal_(LegalBits()) {}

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
    const std::array<int, HandSize>& cards = table_.Seats[seat_].Cards;
    unsigned bits = 0;
    switch (ask_) {
    case Ask::TrickCard: {
        // Any card when leading or when holding none of the led suit; else that suit.
        // Card numbers held are never negative, so a shift gives the suit.
        const int ledSuit = table_.Trick[0] == NoCard ? -1 : table_.Trick[0] >> 3;
        unsigned held = 0;
        unsigned following = 0;
        for (int slot = 0; slot < HandSize; ++slot) {
            const int card = cards[slot];
            held |= card >= 0 ? 1u << slot : 0u;
            following |= card >= 0 && (card >> 3) == ledSuit ? 1u << slot : 0u;
        }
        bits = following != 0 ? following : held;
        break;
    }
    case Ask::LayoutCard:
        for (int slot = 0; slot < HandSize; ++slot)
            bits |= table_.CanLay(table_.Seats[seat_], slot) ? 1u << slot : 0u;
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
    for (unsigned bits = legal_; bits != 0; bits &= bits - 1)
        choices.values[choices.count++] = std::countr_zero(bits);
    return choices;
}

int SeatView::FirstLegal() const {
    return legal_ != 0 ? std::countr_zero(legal_) : -1;
}

} // namespace mavo
