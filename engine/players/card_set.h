#pragma once

#include "engine/cards.h"

#include <bit>
#include <cstdint>

namespace mavo::players {

// A set of cards as 32 bits, bit n for card n: a suit is one byte, ranks rise with the
// bits. The searching player keeps hands in this form so that a rollout costs little.
using CardSet = std::uint32_t;

inline constexpr CardSet AllCards = 0xFFFFFFFFu;
inline constexpr CardSet Queens = 0x20202020u;
inline constexpr CardSet Jacks = 0x10101010u;
inline constexpr CardSet SevensToTens = 0x0F0F0F0Fu;
inline constexpr CardSet QueensToAces = 0xE0E0E0E0u;
inline constexpr CardSet Aces = 0x80808080u;
inline constexpr CardSet Sevens = 0x01010101u;

constexpr CardSet Bit(int card) {
    return CardSet{1} << card;
}
constexpr CardSet SuitCards(int suit) {
    return CardSet{0xFFu} << (8 * suit);
}
constexpr int CountOf(CardSet cards) {
    return std::popcount(cards);
}
// The lowest and highest card numbers of a set that is not empty.
constexpr int LowestCard(CardSet cards) {
    return std::countr_zero(cards);
}
constexpr int HighestCard(CardSet cards) {
    return 31 - std::countl_zero(cards);
}
// The cards of the set strictly above (below) the given card in its own suit.
constexpr CardSet AboveInSuit(CardSet cards, int card) {
    return cards & SuitCards(SuitOf(card)) & ~((Bit(card) << 1) - 1);
}
constexpr CardSet BelowInSuit(CardSet cards, int card) {
    return cards & SuitCards(SuitOf(card)) & (Bit(card) - 1);
}

// In the layout: jacks always, seven to ten above a laid neighbour, queen to ace below
// one. Shifts stay inside a suit for the ranks they apply to.
constexpr CardSet LayableCards(CardSet hand, CardSet laid) {
    return hand & (Jacks | ((laid >> 1) & SevensToTens) | ((laid << 1) & QueensToAces));
}

template <typename Visit> constexpr void ForEachCard(CardSet cards, Visit visit) {
    while (cards != 0) {
        visit(LowestCard(cards));
        cards &= cards - 1;
    }
}

} // namespace mavo::players
