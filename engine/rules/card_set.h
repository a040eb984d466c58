#pragma once

#include "engine/cards.h"
#include "engine/rules/slot_lanes.h"

#include <array>
#include <bit>
#include <cstdint>
#include <type_traits>

// Sets of cards as 32 bits, bit n for card n: a suit is one byte and ranks rise with the
// bits, so the rules below are a few shifts and masks. The table keeps its arrays of
// slots and flags; these are how the rules (and the searching players) look at them.
namespace mavo::rules {

using CardSet = std::uint32_t;

inline constexpr CardSet AllCards = 0xFFFFFFFFu;
inline constexpr CardSet QueenCards = 0x20202020u;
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
constexpr bool Contains(CardSet cards, int card) {
    return ((cards >> card) & 1u) != 0;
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

template <typename Visit> constexpr void ForEachCard(CardSet cards, Visit visit) {
    while (cards != 0) {
        visit(LowestCard(cards));
        cards &= cards - 1;
    }
}

// The cards in a seat's slots; empty slots add nothing. Worked out without branching on
// the cards, which a deal makes unpredictable.
constexpr CardSet HandSet(const std::array<int, HandSize>& hand) {
#ifdef MAVO_SLOT_LANES
    if (!std::is_constant_evaluated())
        return lanes::HandSet(hand);
#endif
    CardSet cards = 0;
    for (int card : hand)
        cards |= static_cast<CardSet>(card >= 0) << (card & 31);
    return cards;
}

// The cards marked in a row of 32 flags (the layout). Eight flags at a time: each flag is a
// byte of 0 or 1, and one multiplication gathers the low bits of eight bytes into the top
// byte of the product (bit i from byte i), with no carries between them.
constexpr CardSet FlagSet(const std::array<bool, DeckSize>& flags) {
    const auto words = std::bit_cast<std::array<std::uint64_t, DeckSize / 8>>(flags);
    CardSet cards = 0;
    for (std::size_t word = 0; word < words.size(); ++word)
        cards |= static_cast<CardSet>((words[word] * 0x0102040810204080ULL) >> 56u) << (8 * word);
    return cards;
}

// The slots whose card is in the set, as bits: bit i for slot i.
constexpr unsigned SlotsHolding(const std::array<int, HandSize>& hand, CardSet cards) {
#ifdef MAVO_SLOT_LANES
    if (!std::is_constant_evaluated())
        return lanes::SlotsHolding(hand, cards);
#endif
    unsigned bits = 0;
    for (int slot = 0; slot < HandSize; ++slot) {
        const int card = hand[slot];
        bits |= (static_cast<unsigned>(card >= 0) & (cards >> (card & 31))) << slot;
    }
    return bits;
}

// The slots holding a card, as bits: bit i for slot i.
constexpr unsigned HeldSlots(const std::array<int, HandSize>& hand) {
#ifdef MAVO_SLOT_LANES
    if (!std::is_constant_evaluated())
        return lanes::HeldSlots(hand);
#endif
    unsigned bits = 0;
    for (int slot = 0; slot < HandSize; ++slot)
        bits |= static_cast<unsigned>(hand[slot] >= 0) << slot;
    return bits;
}

// The slots holding a card of the suit, as bits; none for a suit outside 0..3.
constexpr unsigned SlotsOfSuit(const std::array<int, HandSize>& hand, int suit) {
#ifdef MAVO_SLOT_LANES
    if (!std::is_constant_evaluated())
        return lanes::SlotsOfSuit(hand, suit);
#endif
    unsigned bits = 0;
    for (int slot = 0; slot < HandSize; ++slot)
        bits |= static_cast<unsigned>(hand[slot] >= 0 && SuitOf(hand[slot]) == suit) << slot;
    return bits;
}

} // namespace mavo::rules
