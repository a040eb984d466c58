/*
 * Answers a player's questions by reading straight from the table, except for the legal picks,
 * which the constructor works out once and keeps as bits. Legal, FirstLegal and the header's
 * IsLegal and HasChoice all read those bits and so agree with each other. If the table changes
 * later, the other getters show the new state while the picks stay old, so a view serves one
 * question.
 */
#include "engine/seat_view.h"

#include "engine/match/match.h"
#include "engine/rules/layout_rules.h"
#include "engine/rules/trick_rules.h"

#include <bit>

namespace mavo {

// legal_ has to stay declared after table_, seat_ and ask_: members are initialised in declaration
// order, and LegalBits reads those three.
SeatView::SeatView(const Match& table, int seat, Ask ask)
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
    switch (ask_) {
    case Ask::TrickCard:
        return rules::LegalTrickSlots(cards, table_.Trick[0]);
    case Ask::LayoutCard:
        return rules::SlotsHolding(
            cards, rules::LayableCards(rules::HandSet(cards), rules::FlagSet(table_.Laid)));
    case Ask::Contract: {
        unsigned bits = 0;
        for (int contract = 0; contract < ContractCount; ++contract)
            bits |= static_cast<unsigned>(!table_.PlayedGames[seat_][contract]) << contract;
        return bits;
    }
    }
    return 0;
}

SeatView::Choices SeatView::Legal() const {
    Choices choices;
    // Each step clears the lowest set bit, so the picks come out ascending: 0b10100 gives 2, then
    // 4. The array has HandSize entries, so ContractCount must not exceed that.
    for (unsigned bits = legal_; bits != 0; bits &= bits - 1)
        choices.values[choices.count++] = std::countr_zero(bits);
    return choices;
}

int SeatView::FirstLegal() const {
    return legal_ != 0 ? std::countr_zero(legal_) : -1;
}

} // namespace mavo
