#pragma once

// A hand's eight slots, four at a time in SSE2 lanes: the table asks "which cards does this
// hand hold" and "which slots hold these cards" at every card of a match, and eight slots
// done one by one cost more than the rest of the question. Every x86-64 processor has SSE2;
// elsewhere the callers keep their one-by-one loops.
#if defined(__SSE2__)
#define MAVO_SLOT_LANES 1

#include "engine/cards.h"

#include <array>
#include <cstdint>
#include <emmintrin.h>

namespace mavo::rules::lanes {

struct HandLanes {
    __m128i low;  // slots 0..3
    __m128i high; // slots 4..7
};

inline HandLanes Load(const std::array<int, HandSize>& hand) {
    static_assert(HandSize == 8 && sizeof(int) == 4, "a hand is two lanes of four slots");
    return {_mm_loadu_si128(reinterpret_cast<const __m128i*>(hand.data())),
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(hand.data() + 4))};
}

// One bit per slot (bit i for slot i) from lanes that are all ones or all zeros.
inline unsigned SlotBits(__m128i low, __m128i high) {
    return static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(low))) |
           (static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(high))) << 4u);
}

// 1 << card in every lane, 0 for an empty slot (-1). The power of two is built as a float
// (exponent card + 127) and converted: 2^-1 truncates to 0, and 2^31, out of an int's
// range, converts to 0x80000000, which is bit 31.
inline __m128i CardBits(__m128i cards) {
    const __m128i exponent = _mm_slli_epi32(_mm_add_epi32(cards, _mm_set1_epi32(127)), 23);
    return _mm_cvttps_epi32(_mm_castsi128_ps(exponent));
}

inline std::uint32_t OrAcross(__m128i bits) {
    bits = _mm_or_si128(bits, _mm_shuffle_epi32(bits, _MM_SHUFFLE(1, 0, 3, 2)));
    bits = _mm_or_si128(bits, _mm_shuffle_epi32(bits, _MM_SHUFFLE(2, 3, 0, 1)));
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(bits));
}

// The cards in the slots, as a card set.
inline std::uint32_t HandSet(const std::array<int, HandSize>& hand) {
    const HandLanes hand4 = Load(hand);
    return OrAcross(_mm_or_si128(CardBits(hand4.low), CardBits(hand4.high)));
}

// The slots holding a card (bit i for slot i).
inline unsigned HeldSlots(const std::array<int, HandSize>& hand) {
    const HandLanes hand4 = Load(hand);
    const __m128i empty = _mm_set1_epi32(-1);
    return SlotBits(_mm_cmpgt_epi32(hand4.low, empty), _mm_cmpgt_epi32(hand4.high, empty));
}

// The slots whose card is in the set.
inline unsigned SlotsHolding(const std::array<int, HandSize>& hand, std::uint32_t cards) {
    const HandLanes hand4 = Load(hand);
    const __m128i set = _mm_set1_epi32(static_cast<int>(cards));
    const auto inSet = [&set](__m128i lane) {
        const __m128i bits = CardBits(lane);
        // Empty slots have no bit, and "no bit in the set" must not count as a match.
        const __m128i held = _mm_cmpgt_epi32(lane, _mm_set1_epi32(-1));
        return _mm_and_si128(held, _mm_cmpeq_epi32(_mm_and_si128(bits, set), bits));
    };
    return SlotBits(inSet(hand4.low), inSet(hand4.high));
}

// The slots holding a card of the suit; none for a suit outside 0..3.
inline unsigned SlotsOfSuit(const std::array<int, HandSize>& hand, int suit) {
    const HandLanes hand4 = Load(hand);
    const __m128i wanted = _mm_set1_epi32(suit);
    const __m128i empty = _mm_set1_epi32(-1);
    // An empty slot (-1) shifts to -1, which only the suit -1 would match.
    const auto ofSuit = [&](__m128i lane) {
        return _mm_and_si128(_mm_cmpgt_epi32(lane, empty),
                             _mm_cmpeq_epi32(_mm_srai_epi32(lane, 3), wanted));
    };
    return SlotBits(ofSuit(hand4.low), ofSuit(hand4.high));
}

} // namespace mavo::rules::lanes

#endif
