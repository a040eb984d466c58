#include "engine/players/contract_model.h"

namespace mavo::players {

namespace {

constexpr CardSet DiamondCards = SuitCards(Diamonds);

// Builds a contract's table from the points of a trick and of its scoring cards.
constexpr ContractScoring MakeScoring(int perTrick, int perQueen, int kingOfHearts, int tenOfClubs,
                                      int perDiamond, bool endsEarly) {
    ContractScoring scoring;
    scoring.perTrick = perTrick;
    scoring.endsEarly = endsEarly;
    for (int card = 0; card < DeckSize; ++card) {
        int points = 0;
        if ((Queens & Bit(card)) != 0)
            points += perQueen;
        if ((DiamondCards & Bit(card)) != 0)
            points += perDiamond;
        if (card == KingOfHearts)
            points += kingOfHearts;
        if (card == TenOfClubs)
            points += tenOfClubs;
        scoring.cardPoints[card] = points;
        const bool scored = ((Queens & Bit(card)) != 0 && perQueen != 0) ||
                            ((DiamondCards & Bit(card)) != 0 && perDiamond != 0) ||
                            (card == KingOfHearts && kingOfHearts != 0) ||
                            (card == TenOfClubs && tenOfClubs != 0);
        if (scored)
            scoring.scoringCards |= Bit(card);
    }
    return scoring;
}

constexpr std::array<ContractScoring, ContractCount> Scorings{
    ContractScoring{},                            // Mavo: no tricks
    MakeScoring(50, 0, 0, 0, 0, false),           // Wist
    MakeScoring(-50, 0, 0, 0, 0, false),          // Levate
    MakeScoring(-50, -40, -200, 200, -30, false), // Total
    MakeScoring(0, -40, 0, 0, 0, true),           // Queens
    MakeScoring(0, 0, -200, 0, 0, true),          // Heart King
    MakeScoring(0, 0, 0, 200, 0, true),           // Club 10
    MakeScoring(0, 0, 0, 0, -30, true),           // Diamonds
};

constexpr std::array<int, ContractCount> Totals{700, 400, -400, -800, -160, -200, 200, -240};

constexpr std::array<int, 3> FinishingBonus{400, 200, 100};

} // namespace

const ContractScoring& ScoringOf(int contract) {
    return Scorings[static_cast<std::size_t>(contract)];
}

int ContractTotal(int contract) {
    return Totals[static_cast<std::size_t>(contract)];
}

CardSet TrickGame::Legal() const {
    const CardSet hand = hands[ToPlay()];
    if (played == 0)
        return hand;
    const CardSet following = hand & SuitCards(LedSuit());
    return following != 0 ? following : hand;
}

int TrickGame::CurrentWinnerPosition() const {
    int best = 0;
    for (int position = 1; position < played; ++position) {
        if (SuitOf(trick[position]) == LedSuit() && trick[position] > trick[best])
            best = position;
    }
    return best;
}

void TrickGame::Play(int card) {
    hands[ToPlay()] &= ~Bit(card);
    trick[played++] = card;
    if (played == SeatCount)
        SettleTrick();
}

void TrickGame::SettleTrick() {
    const int winner = (leader + CurrentWinnerPosition()) & 3;
    int value = scoring->perTrick;
    for (int card : trick)
        value += scoring->cardPoints[card];
    points[winner] += value;
    trick = {NoCard, NoCard, NoCard, NoCard};
    played = 0;
    leader = winner;
    const CardSet left = hands[0] | hands[1] | hands[2] | hands[3];
    over = scoring->endsEarly ? (left & scoring->scoringCards) == 0 : left == 0;
}

bool LayoutGame::Lay(int seat, int card) {
    const int holding = CountOf(hands[seat]);
    if ((Bit(card) & Sevens) != 0) {
        int seatsWithCards = 0;
        for (CardSet hand : hands)
            seatsWithCards += hand != 0 ? 1 : 0;
        if (seatsWithCards > 2 || (seatsWithCards > 1 && holding > 1))
            skipNext = true;
    }
    laid |= Bit(card);
    hands[seat] &= ~Bit(card);
    if (hands[seat] == 0) {
        if (finished < static_cast<int>(FinishingBonus.size()))
            points[seat] += FinishingBonus[static_cast<std::size_t>(finished)];
        ++finished;
        return false;
    }
    return (Bit(card) & Aces) != 0;
}

void LayoutGame::Advance() {
    if (++step == SeatCount) {
        circuitStart = chooser;
        step = 0;
    }
}

} // namespace mavo::players
