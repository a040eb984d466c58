#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace mavo {

// A card is a number 0..31: suit = number / 8, rank = number % 8. -1 is "no card"
// (an empty hand slot, or a trick position not played yet). C++ division truncates
// toward zero, so -1 has suit 0 and rank -1: every suit test must exclude -1 first.
inline constexpr int NoCard = -1;
inline constexpr int DeckSize = 32;
inline constexpr int HandSize = 8;
inline constexpr int SeatCount = 4;
inline constexpr int ContractCount = 8;
inline constexpr int ContractsPerMatch = 32;
// No hand slot: the human's move when the human plays no card (a press beside the hand,
// a pass or a skip).
inline constexpr int NoSlot = -1;

enum Suit : int { Hearts = 0, Spades = 1, Diamonds = 2, Clubs = 3 };
enum Rank : int { Seven = 0, Eight, Nine, Ten, JackRank, Queen, King, Ace };

constexpr int SuitOf(int card) {
    return card / 8;
}
constexpr int RankOf(int card) {
    return card % 8;
}
constexpr int CardOf(int suit, int rank) {
    return suit * 8 + rank;
}

// The contracts, by index. 0 is the layout game, 1..7 the trick games.
enum Contract : int {
    NoContract = -1,
    MavoLayout = 0,
    Wist,
    Levate,
    Total,
    Queens,
    HeartKing,
    Club10,
    DiamondsGame,
};

// The cards some contracts score.
inline constexpr int KingOfHearts = CardOf(Hearts, King); // 6
inline constexpr int TenOfClubs = CardOf(Clubs, Ten);     // 27

// One seat: its name, its eight slots (cards never move between slots) and its
// running score over the match.
struct TCards {
    std::string Name;
    std::array<int, HandSize> Cards{NoCard, NoCard, NoCard, NoCard, NoCard, NoCard, NoCard, NoCard};
    std::int32_t Score = 0;
};

// The seats: 0 is the human, 1..3 the computer players.
inline constexpr int HumanSeat = 0;
inline const std::array<std::string, SeatCount> ComputerNames{"", "Jack", "Sandra", "Ben"};
inline const std::string DefaultHumanName = "You";

} // namespace mavo
