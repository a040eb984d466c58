#include "engine/players/hidden_deal_sampler.h"

#include <algorithm>

namespace mavo::players {

namespace {

int Below(Pcg32& random, int n) {
    return static_cast<int>((std::uint64_t{random.Next()} * static_cast<std::uint32_t>(n)) >> 32);
}

// One try: the most constrained cards first, each to a seat that may hold it, chosen in
// proportion to the places still free there. False when a card finds no seat.
bool TryDeal(const HiddenCards& hidden, bool respectPossible, Pcg32& random,
             std::array<CardSet, SeatCount>& hands) {
    std::array<int, DeckSize> cards{};
    int count = 0;
    ForEachCard(hidden.unseen, [&](int card) { cards[count++] = card; });
    for (int i = count - 1; i > 0; --i)
        std::swap(cards[i], cards[Below(random, i + 1)]);
    auto placesFor = [&](int card) {
        int places = 0;
        for (int seat = 0; seat < SeatCount; ++seat) {
            if (seat != hidden.seat && (hidden.possible[seat] & Bit(card)) != 0)
                ++places;
        }
        return places;
    };
    bool constrained = false;
    for (int seat = 0; seat < SeatCount; ++seat)
        constrained =
            constrained || (seat != hidden.seat && (hidden.unseen & ~hidden.possible[seat]) != 0);
    // Where every seat may hold every unseen card, all cards have as many places.
    if (respectPossible && constrained) {
        // Fewest places first, the shuffled order kept among cards with as many (a stable
        // sort on a key of 0 to 3, done as one pass per key).
        std::array<int, DeckSize> places{};
        for (int i = 0; i < count; ++i)
            places[i] = placesFor(cards[i]);
        std::array<int, DeckSize> sorted{};
        int next = 0;
        for (int key = 0; key <= SeatCount; ++key) {
            for (int i = 0; i < count; ++i) {
                if (places[i] == key)
                    sorted[next++] = cards[i];
            }
        }
        cards = sorted;
    }

    std::array<int, SeatCount> free = hidden.counts;
    if (hidden.seat >= 0)
        free[hidden.seat] = 0;
    hands = {};
    for (int i = 0; i < count; ++i) {
        const int card = cards[i];
        std::array<int, SeatCount> weight{};
        int total = 0;
        for (int seat = 0; seat < SeatCount; ++seat) {
            const bool allowed = !respectPossible || (hidden.possible[seat] & Bit(card)) != 0;
            weight[seat] = allowed ? free[seat] : 0;
            total += weight[seat];
        }
        if (total == 0)
            return false;
        int pick = Below(random, total);
        int seat = 0;
        while (pick >= weight[seat]) {
            pick -= weight[seat];
            ++seat;
        }
        hands[seat] |= Bit(card);
        --free[seat];
    }
    return true;
}

} // namespace

std::array<CardSet, SeatCount> SampleHiddenHands(const HiddenCards& hidden, Pcg32& random) {
    constexpr int Tries = 20;
    std::array<CardSet, SeatCount> hands{};
    for (int attempt = 0; attempt < Tries; ++attempt) {
        if (TryDeal(hidden, true, random, hands))
            return hands;
    }
    TryDeal(hidden, false, random, hands);
    return hands;
}

} // namespace mavo::players
