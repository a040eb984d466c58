#include "ui/table_description.h"

#include <array>
#include <vector>

namespace mavo {

namespace {

constexpr std::array<const char*, 8> RankWords{"seven", "eight", "nine", "ten",
                                               "jack",  "queen", "king", "ace"};
constexpr std::array<const char*, 4> SuitWords{"hearts", "spades", "diamonds", "clubs"};
constexpr std::array<const char*, 4> RowWords{"Hearts", "Spades", "Diamonds", "Clubs"};

std::string Join(const std::vector<std::string>& parts, const std::string& separator) {
    std::string joined;
    for (const std::string& part : parts) {
        if (!joined.empty())
            joined += separator;
        joined += part;
    }
    return joined;
}

// The human as the table names them; an empty name still has to be said.
std::string SeatName(const MavoTable& table, int seat) {
    if (seat == HumanSeat)
        return table.Seats[HumanSeat].Name.empty() ? "You" : table.Seats[HumanSeat].Name;
    return ComputerNames[seat];
}

std::string Lead(const MavoTable& table) {
    if (table.Leader == HumanSeat)
        return "You have the lead.";
    return SeatName(table, table.Leader) + " has the lead.";
}

std::string Hand(const MavoTable& table) {
    std::vector<std::string> cards;
    for (int card : table.Seats[HumanSeat].Cards) {
        if (card != NoCard)
            cards.push_back(CardName(card));
    }
    if (cards.empty())
        return "Your hand is empty.";
    return "Your hand: " + Join(cards, ", ") + ".";
}

// Play position p holds the card of seat (Leader + p) mod 4: the trick in the order played.
std::string Trick(const MavoTable& table) {
    std::vector<std::string> places;
    for (int position = 0; position < SeatCount; ++position) {
        const int seat = (table.Leader + position) % SeatCount;
        const int card = table.Trick[position];
        places.push_back(SeatName(table, seat) + ", " +
                         (card == NoCard ? std::string("not played yet") : CardName(card)));
    }
    return "Trick: " + Join(places, "; ") + ".";
}

// A row grows outward from its jack, so its laid cards are one run: "nine to queen".
// Each run is named on its own should there ever be more than one.
std::string Row(const MavoTable& table, int suit) {
    std::vector<std::string> runs;
    int rank = Seven;
    while (rank <= Ace) {
        if (!table.Laid[CardOf(suit, rank)]) {
            ++rank;
            continue;
        }
        const int first = rank;
        while (rank + 1 <= Ace && table.Laid[CardOf(suit, rank + 1)])
            ++rank;
        runs.push_back(first == rank ? std::string(RankWords[first])
                                     : std::string(RankWords[first]) + " to " + RankWords[rank]);
        ++rank;
    }
    return std::string(RowWords[suit]) + " row: " + (runs.empty() ? "empty" : Join(runs, ", ")) +
           ".";
}

} // namespace

std::string CardName(int card) {
    if (card < 0 || card >= DeckSize)
        return {};
    return std::string(RankWords[RankOf(card)]) + " of " + SuitWords[SuitOf(card)];
}

TableWords DescribeTable(const MavoTable& table, int framedSlot) {
    if (table.CurrentGame < MavoLayout)
        return {"Card table, no match under way", "No match under way."};

    // A new match shows its hand while the first contract is being chosen.
    if (table.ChoosePending)
        return {"Card table, choosing a game", "No game chosen yet. " + Hand(table)};

    const std::string contract = MavoTable::GameName(table.CurrentGame);
    std::vector<std::string> sentences;
    if (table.MatchOver())
        sentences.push_back("The match is over.");
    if (!table.GameCaption.empty())
        sentences.push_back(table.GameCaption + ".");
    if (table.CurrentGame > MavoLayout && !table.HandCaption.empty())
        sentences.push_back(table.HandCaption + ".");
    sentences.push_back(Lead(table));
    sentences.push_back(Hand(table));
    if (table.CurrentGame > MavoLayout) {
        sentences.push_back(Trick(table));
    } else {
        for (int suit = Hearts; suit <= Clubs; ++suit)
            sentences.push_back(Row(table, suit));
    }
    if (framedSlot >= 0 && framedSlot < HandSize) {
        const int card = table.Seats[HumanSeat].Cards[framedSlot];
        if (card != NoCard)
            sentences.push_back("Framed card: " + CardName(card) + ".");
    }
    return {"Card table, " + contract, Join(sentences, " ")};
}

} // namespace mavo
