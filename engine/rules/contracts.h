#pragma once

#include "engine/cards.h"
#include "engine/rules/card_set.h"

#include <array>
#include <string_view>

// The eight contracts as data: each one's name, what its tricks score, whether it ends
// early, and the layout contract's finishing bonuses. Everything else about a contract's
// points is worked out from these rows.
namespace mavo::rules {

// The points a trick is worth: so much for the trick itself and so much for each scoring
// card in it.
struct TrickScoring {
    int perTrick = 0;
    int perQueen = 0;
    int kingOfHearts = 0;
    int tenOfClubs = 0;
    int perDiamond = 0;

    constexpr TrickScoring operator+(const TrickScoring& other) const {
        return {perTrick + other.perTrick, perQueen + other.perQueen,
                kingOfHearts + other.kingOfHearts, tenOfClubs + other.tenOfClubs,
                perDiamond + other.perDiamond};
    }
};

inline constexpr TrickScoring WistScoring{.perTrick = 50};
inline constexpr TrickScoring LevateScoring{.perTrick = -50};
inline constexpr TrickScoring QueensScoring{.perQueen = -40};
inline constexpr TrickScoring HeartKingScoring{.kingOfHearts = -200};
inline constexpr TrickScoring Club10Scoring{.tenOfClubs = 200};
inline constexpr TrickScoring DiamondsScoring{.perDiamond = -30};
// "Total" scores everything the other five penalty contracts score, all at once.
inline constexpr TrickScoring TotalScoring =
    LevateScoring + QueensScoring + HeartKingScoring + Club10Scoring + DiamondsScoring;

// The layout contract: the first three seats to empty their hands earn these.
inline constexpr std::array<int, 3> FinishingBonuses{400, 200, 100};

struct ContractRule {
    std::string_view name;
    bool isLayout = false;
    TrickScoring scoring; // trick contracts only
    // A trick contract that ends as soon as no seat holds a card it scores (otherwise it
    // lasts all eight tricks).
    bool endsWhenScoringCardsGone = false;
};

inline constexpr std::array<ContractRule, ContractCount> Contracts{{
    {"Mavo", true, {}, false},
    {"Wist", false, WistScoring, false},
    {"Levate", false, LevateScoring, false},
    {"Total", false, TotalScoring, false},
    {"Queens", false, QueensScoring, true},
    {"Heart King", false, HeartKingScoring, true},
    {"Club 10", false, Club10Scoring, true},
    {"Diamonds", false, DiamondsScoring, true},
}};

constexpr bool IsContract(int contract) {
    return contract >= 0 && contract < ContractCount;
}
constexpr bool IsTrickContract(int contract) {
    return IsContract(contract) && !Contracts[contract].isLayout;
}

// The points one card adds to a trick under this scoring (the trick's own not included).
constexpr int CardPoints(const TrickScoring& scoring, int card) {
    return (Contains(QueenCards, card) ? scoring.perQueen : 0) +
           (card == KingOfHearts ? scoring.kingOfHearts : 0) +
           (card == TenOfClubs ? scoring.tenOfClubs : 0) +
           (SuitOf(card) == Diamonds ? scoring.perDiamond : 0);
}

// Each contract's points per card, worked out once: the form the rules read fastest.
inline constexpr std::array<std::array<int, DeckSize>, ContractCount> CardPointsTable = [] {
    std::array<std::array<int, DeckSize>, ContractCount> table{};
    for (int contract = 0; contract < ContractCount; ++contract) {
        for (int card = 0; card < DeckSize; ++card)
            table[contract][card] = CardPoints(Contracts[contract].scoring, card);
    }
    return table;
}();

// Whether this scoring counts the card at all.
constexpr bool IsScoringCard(const TrickScoring& scoring, int card) {
    return (Contains(QueenCards, card) && scoring.perQueen != 0) ||
           (card == KingOfHearts && scoring.kingOfHearts != 0) ||
           (card == TenOfClubs && scoring.tenOfClubs != 0) ||
           (SuitOf(card) == Diamonds && scoring.perDiamond != 0);
}

// The cards each contract scores at all.
inline constexpr std::array<CardSet, ContractCount> ScoringCardsTable = [] {
    std::array<CardSet, ContractCount> sets{};
    for (int contract = 0; contract < ContractCount; ++contract) {
        for (int card = 0; card < DeckSize; ++card)
            sets[contract] |= IsScoringCard(Contracts[contract].scoring, card) ? Bit(card) : 0;
    }
    return sets;
}();

constexpr int PerTrick(int contract) {
    return Contracts[contract].scoring.perTrick;
}
constexpr CardSet ScoringCards(int contract) {
    return ScoringCardsTable[contract];
}

// The points a whole contract hands out: the layout contract's bonuses, or eight tricks
// and every card of the deck.
constexpr int ContractTotal(int contract) {
    int total = 0;
    if (Contracts[contract].isLayout) {
        for (int bonus : FinishingBonuses)
            total += bonus;
        return total;
    }
    total = PerTrick(contract) * (DeckSize / SeatCount);
    for (int points : CardPointsTable[contract])
        total += points;
    return total;
}

} // namespace mavo::rules
