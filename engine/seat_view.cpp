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
    // Worked out without branches on the cards: a deal makes them unpredictable.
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
            const unsigned present = static_cast<unsigned>(card >= 0);
            held |= present << slot;
            following |= (present & static_cast<unsigned>((card >> 3) == ledSuit)) << slot;
        }
        bits = following != 0 ? following : held;
        break;
    }
    case Ask::LayoutCard: {
        // The layout as bits, then the cards next to it (see CanLay).
        std::uint32_t laid = 0;
        for (int card = 0; card < DeckSize; ++card)
            laid |= static_cast<std::uint32_t>(table_.Laid[card]) << card;
        constexpr std::uint32_t jacks = 0x10101010u;
        constexpr std::uint32_t sevensToTens = 0x0F0F0F0Fu;
        constexpr std::uint32_t queensToAces = 0xE0E0E0E0u;
        const std::uint32_t layable =
            jacks | ((laid >> 1) & sevensToTens) | ((laid << 1) & queensToAces);
        for (int slot = 0; slot < HandSize; ++slot) {
            const int card = cards[slot];
            const unsigned present = static_cast<unsigned>(card >= 0);
            bits |= (present & (layable >> (card & 31))) << slot;
        }
        bits &= 0xFFu;
        break;
    }
    case Ask::Contract:
        for (int contract = 0; contract < ContractCount; ++contract)
            bits |= static_cast<unsigned>(!table_.PlayedGames[seat_][contract]) << contract;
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
