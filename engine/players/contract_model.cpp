/*
 * Moves the two rollout models forward one card at a time. A trick game settles itself on the
 * fourth card and hands the lead to the winner. A layout game leaves turn order to its caller,
 * which follows Lay with Advance or another lay.
 */
#include "engine/players/contract_model.h"

#include "engine/rules/trick_rules.h"

namespace mavo::players {

namespace {

// The rules' contract rows in the form a rollout reads fastest.
constexpr std::array<ContractScoring, ContractCount> Scorings = [] {
    std::array<ContractScoring, ContractCount> scorings{};
    for (int contract = 0; contract < ContractCount; ++contract) {
        ContractScoring& scoring = scorings[contract];
        scoring.contract = contract;
        scoring.perTrick = PerTrick(contract);
        scoring.cardPoints = CardPointsTable[contract];
        scoring.scoringCards = ScoringCards(contract);
    }
    return scorings;
}();

} // namespace

const ContractScoring& ScoringOf(int contract) {
    return Scorings[static_cast<std::size_t>(contract)];
}

CardSet TrickGame::Legal() const {
    return LegalTrickCards(hands[ToPlay()], played == 0 ? NoCard : trick[0]);
}

int TrickGame::CurrentWinnerPosition() const {
    return TrickWinnerPosition(trick, played);
}

void TrickGame::Play(int card) {
    // The hand must lose the card before played grows, since ToPlay is computed from played.
    hands[ToPlay()] &= ~Bit(card);
    trick[played++] = card;
    if (played == SeatCount)
        SettleTrick();
}

void TrickGame::SettleTrick() {
    // The position counts from the leader: leader 3 and position 2 give seat 5 & 3 = 1.
    const int winner = (leader + CurrentWinnerPosition()) & 3;
    points[winner] += TrickPoints(scoring->contract, trick);
    trick = {NoCard, NoCard, NoCard, NoCard};
    played = 0;
    leader = winner;
    over =
        TrickContractOver(scoring->contract, hands[0] | hands[1] | hands[2] | hands[3], hands[0]);
}

bool LayoutGame::Lay(int seat, int card) {
    // Worked out before the card leaves the hand, so the count passed still includes it.
    const LayOutcome outcome = AfterLay(card, CountOf(hands[seat]), [this] {
        int seatsWithCards = 0;
        for (CardSet hand : hands)
            seatsWithCards += hand != 0 ? 1 : 0;
        return seatsWithCards;
    });
    skipNext = skipNext || outcome.skipsNext;
    laid |= Bit(card);
    hands[seat] &= ~Bit(card);
    // The bonus is looked up by the count before the increment, 0 for the first seat out.
    if (outcome.finished)
        points[seat] += FinishingBonus(finished++);
    return outcome.extraTurn;
}

void LayoutGame::Advance() {
    if (++step == SeatCount) {
        circuitStart = chooser;
        step = 0;
    }
}

} // namespace mavo::players
