#include "engine/players/rollout_policy.h"

namespace mavo::players {

namespace {

constexpr int RankValue(int card) {
    return card & 7;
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
    int best = LowestCard(from);
    ForEachCard(from, [&](int card) {
        if (RankValue(card) < RankValue(best))
            best = card;
    });
    return best;
}

int HighestByRank(CardSet cards) {
    int best = HighestCard(cards);
    ForEachCard(cards, [&](int card) {
        if (RankValue(card) > RankValue(best))
            best = card;
    });
    return best;
}

int Lead(const TrickGame& game, CardSet hand) {
    const ContractScoring& scoring = *game.scoring;
    if (scoring.perTrick > 0)
        return HighestByRank(hand);
    return LowestPlainCard(scoring, hand);
}

int Follow(const TrickGame& game, CardSet following) {
    const ContractScoring& scoring = *game.scoring;
    const int best = game.trick[game.CurrentWinnerPosition()];
    int trickValue = scoring.perTrick;
    for (int position = 0; position < game.played; ++position)
        trickValue += scoring.cardPoints[game.trick[position]];
    const CardSet winners = AboveInSuit(following, best);
    const CardSet losers = following & ~winners;
    const bool last = game.played == SeatCount - 1;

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

int Discard(const TrickGame& game, CardSet hand) {
    const ContractScoring& scoring = *game.scoring;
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

int TrickPolicyCard(const TrickGame& game) {
    const CardSet hand = game.hands[game.ToPlay()];
    if (game.played == 0)
        return Lead(game, hand);
    const CardSet following = hand & SuitCards(game.LedSuit());
    if (following != 0)
        return Follow(game, following);
    return Discard(game, hand);
}

int LayoutPolicyCard(const LayoutGame& game, int seat, CardSet layable) {
    const CardSet hand = game.hands[seat];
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
        opened &= ~game.laid;
        score += 3 * CountOf(opened & hand) - 2 * CountOf(opened & ~hand);
        if (score > bestScore) {
            bestScore = score;
            bestCard = card;
        }
    });
    return bestCard;
}

} // namespace mavo::players
