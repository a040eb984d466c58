#include "engine/players/rollout_policy.h"

#include <bit>

namespace mavo::players {

namespace {

constexpr int RankValue(int card) {
    return card & 7;
}

// The cards of one rank in every suit.
constexpr CardSet RankCards(int rank) {
    return Sevens << rank;
}

// The ranks present in the set, as the bits of one byte (bit r for rank r in any suit).
constexpr unsigned RanksOf(CardSet cards) {
    return (cards | cards >> 8 | cards >> 16 | cards >> 24) & 0xFFu;
}

// The card of the set with the fewest points for whoever takes it (the costliest to
// throw away), the higher rank on a tie.
int CostliestCard(const ContractScoring& scoring, CardSet cards) {
    int best = HighestCard(cards);
    ForEachCard(cards, [&](int card) {
        const int points = scoring.cardPoints[card];
        const int bestPoints = scoring.cardPoints[best];
        if (points < bestPoints || (points == bestPoints && RankValue(card) > RankValue(best)))
            best = card;
    });
    return best;
}

// The lowest card by rank, avoiding the cards that cost or pay when there is a choice.
int LowestPlainCard(const ContractScoring& scoring, CardSet cards) {
    const CardSet plain = cards & ~scoring.scoringCards;
    const CardSet from = plain != 0 ? plain : cards;
    // The lowest rank present; of its cards, the first.
    return LowestCard(from & RankCards(std::countr_zero(RanksOf(from))));
}

// The highest rank present: the highest card when it is of that rank, otherwise the first
// card of that rank.
int HighestByRank(CardSet cards) {
    const int highest = HighestCard(cards);
    const CardSet ofRank = cards & RankCards(std::bit_width(RanksOf(cards)) - 1);
    return Contains(ofRank, highest) ? highest : LowestCard(ofRank);
}

int Lead(const ContractState& game, CardSet hand) {
    const ContractScoring& scoring = ScoringOf(game.Contract);
    if (scoring.perTrick > 0)
        return HighestByRank(hand);
    return LowestPlainCard(scoring, hand);
}

int Follow(const ContractState& game, CardSet following) {
    const ContractScoring& scoring = ScoringOf(game.Contract);
    const int best = game.Trick[game.CurrentWinnerPosition()];
    int trickValue = scoring.perTrick;
    for (int position = 0; position < game.Played; ++position)
        trickValue += scoring.cardPoints[game.Trick[position]];
    const CardSet winners = AboveInSuit(following, best);
    const CardSet losers = following & ~winners;
    const bool last = game.Played == SeatCount - 1;

    if (last) {
        // Take the trick when it pays, with the card that adds most to it.
        int bestWinner = NoCard;
        ForEachCard(winners, [&](int card) {
            if (bestWinner == NoCard || scoring.cardPoints[card] > scoring.cardPoints[bestWinner] ||
                (scoring.cardPoints[card] == scoring.cardPoints[bestWinner] && card > bestWinner))
                bestWinner = card;
        });
        if (bestWinner != NoCard &&
            (losers == 0 || trickValue + scoring.cardPoints[bestWinner] > 0))
            return bestWinner;
        return CostliestCard(scoring, losers);
    }
    // Earlier in the trick: tricks worth having are fought for with the top card.
    const bool wanted = scoring.perTrick > 0 || trickValue > 0;
    if (wanted)
        return winners != 0 ? HighestCard(winners) : LowestPlainCard(scoring, losers);
    if (losers != 0)
        return CostliestCard(scoring, losers);
    return LowestPlainCard(scoring, winners);
}

int Discard(const ContractState& game, CardSet hand) {
    const ContractScoring& scoring = ScoringOf(game.Contract);
    if (scoring.perTrick > 0)
        return LowestPlainCard(scoring, hand);
    // A card that pays its taker stays at home; the costliest one goes.
    const int costliest = CostliestCard(scoring, hand);
    if (scoring.cardPoints[costliest] < 0)
        return costliest;
    const CardSet plain = hand & ~scoring.scoringCards;
    return HighestByRank(plain != 0 ? plain : hand);
}

} // namespace

int TrickPolicyCard(const ContractState& game, int seat) {
    const CardSet hand = game.Hands[seat];
    if (game.Played == 0)
        return Lead(game, hand);
    const CardSet following = hand & SuitCards(game.LedSuit());
    if (following != 0)
        return Follow(game, following);
    return Discard(game, hand);
}

int LayoutPolicyCard(const ContractState& game, int seat, CardSet layable) {
    const CardSet hand = game.Hands[seat];
    int bestCard = LowestCard(layable);
    int bestScore = -100;
    ForEachCard(layable, [&](int card) {
        const int rank = RankValue(card);
        int score = 0;
        if (rank == Ace)
            score += 6;
        if (rank == Seven)
            score += 2;
        // The cards this one lets out next: one's own are a gain, the others' a gift.
        CardSet opened = 0;
        if (rank <= JackRank && rank > Seven)
            opened |= Bit(card - 1);
        if (rank >= JackRank && rank < Ace)
            opened |= Bit(card + 1);
        opened &= ~game.Laid;
        score += 3 * CountOf(opened & hand) - 2 * CountOf(opened & ~hand);
        if (score > bestScore) {
            bestScore = score;
            bestCard = card;
        }
    });
    return bestCard;
}

} // namespace mavo::players
