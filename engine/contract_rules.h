#pragma once

#include "engine/cards.h"

#include <array>
#include <cstdint>

namespace mavo {

// What one turn of play led to. A trick contract always answers TrickCard; the layout
// contract answers one of the others, and only AceLaid (another turn) changes what the
// turn driver does next.
enum class PlayResult : int {
    NoCards = -1,     // nothing to play; for a computer seat also: skipped
    TrickCard = 0,    // a card put into the trick
    LaidOrPassed = 1, // an ordinary card laid, or a pass
    AceLaid = 3,      // an ace laid with cards left: another turn
    SevenLaid = 4,    // the next seat holding cards may lose its turn
    Finished = 5,     // the seat laid its last card
};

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

// One trick contract: its scoring and whether it ends as soon as no seat holds a card it
// scores (otherwise it lasts all eight tricks).
struct TrickContractRule {
    TrickScoring scoring;
    bool endsWhenScoringCardsGone = false;
};

namespace rules {

inline constexpr TrickScoring WistScoring{.perTrick = 50};
inline constexpr TrickScoring LevateScoring{.perTrick = -50};
inline constexpr TrickScoring QueensScoring{.perQueen = -40};
inline constexpr TrickScoring HeartKingScoring{.kingOfHearts = -200};
inline constexpr TrickScoring Club10Scoring{.tenOfClubs = 200};
inline constexpr TrickScoring DiamondsScoring{.perDiamond = -30};
// "Total" scores everything the other five penalty contracts score, all at once.
inline constexpr TrickScoring TotalScoring =
    LevateScoring + QueensScoring + HeartKingScoring + Club10Scoring + DiamondsScoring;

} // namespace rules

// The rows of the seven trick contracts, by contract index (row 0, the layout contract,
// has no tricks and scores nothing).
inline constexpr std::array<TrickContractRule, ContractCount> TrickContractRules{{
    {},                              // Mavo
    {rules::WistScoring, false},     // Wist
    {rules::LevateScoring, false},   // Levate
    {rules::TotalScoring, false},    // Total
    {rules::QueensScoring, true},    // Queens
    {rules::HeartKingScoring, true}, // Heart King
    {rules::Club10Scoring, true},    // Club 10
    {rules::DiamondsScoring, true},  // Diamonds
}};

constexpr bool IsQueen(int card) {
    return card >= 0 && RankOf(card) == Queen;
}
constexpr bool IsDiamond(int card) {
    return card >= 0 && SuitOf(card) == Diamonds;
}

// The points one card adds to its trick (the trick's own points not included).
constexpr int CardPoints(const TrickScoring& scoring, int card) {
    return (IsQueen(card) ? scoring.perQueen : 0) +
           (card == KingOfHearts ? scoring.kingOfHearts : 0) +
           (card == TenOfClubs ? scoring.tenOfClubs : 0) +
           (IsDiamond(card) ? scoring.perDiamond : 0);
}

// A card that the contract scores at all.
constexpr bool IsScoringCard(const TrickScoring& scoring, int card) {
    return (IsQueen(card) && scoring.perQueen != 0) ||
           (card == KingOfHearts && scoring.kingOfHearts != 0) ||
           (card == TenOfClubs && scoring.tenOfClubs != 0) ||
           (IsDiamond(card) && scoring.perDiamond != 0);
}

// The cards the contract scores at all, as bits: bit n for card n.
constexpr std::uint32_t ScoringCards(const TrickScoring& scoring) {
    std::uint32_t cards = 0;
    for (int card = 0; card < DeckSize; ++card)
        cards |= IsScoringCard(scoring, card) ? std::uint32_t{1} << card : 0u;
    return cards;
}

constexpr int TrickPoints(const TrickScoring& scoring, const std::array<int, SeatCount>& trick) {
    int points = scoring.perTrick;
    for (int card : trick)
        points += CardPoints(scoring, card);
    return points;
}

// The scoring cards of each contract's row, worked out once, for the test of an early end.
inline constexpr std::array<std::uint32_t, ContractCount> ScoringCardSets = [] {
    std::array<std::uint32_t, ContractCount> sets{};
    for (int contract = 0; contract < ContractCount; ++contract)
        sets[contract] = ScoringCards(TrickContractRules[contract].scoring);
    return sets;
}();

} // namespace mavo
