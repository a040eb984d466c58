/*
 * Turns a chooser's contract into evidence about the hand it was dealt. The first request for a
 * card figure plays random deals out in each contract and fits the figures to the chooser's
 * results; they are then kept for the rest of the run. A hand's value is the sum of its cards'
 * figures. The likelihood taking a SeatKnowledge works out the dealt hand and the contracts then
 * open, and passes both to the general form, which weighs the hand's values against each other.
 */
#include "engine/players/choice_evidence.h"

#include "engine/match/contract_state.h"
#include "engine/players/search_tools.h"
#include "engine/random_source.h"
#include "engine/rules/contracts.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>
#include <vector>

namespace mavo::players {

namespace {

using CardFigures = std::array<double, DeckSize>;

// Solves `a` x = `b` for a symmetric positive definite `a` (Gaussian elimination; the
// system is small and well conditioned by the ridge term).
CardFigures Solve(std::array<std::array<double, DeckSize>, DeckSize> a, CardFigures b) {
    // No rows are swapped: a positive definite matrix keeps its pivots above zero, so the division
    // is sound. Both arguments are copies, and the caller's sums stay intact.
    for (int column = 0; column < DeckSize; ++column) {
        for (int row = column + 1; row < DeckSize; ++row) {
            const double factor = a[row][column] / a[column][column];
            for (int k = column; k < DeckSize; ++k)
                a[row][k] -= factor * a[column][k];
            b[row] -= factor * b[column];
        }
    }
    CardFigures x{};
    // Runs from the last row up, as each row needs the x of the later columns.
    for (int row = DeckSize - 1; row >= 0; --row) {
        double sum = b[row];
        for (int k = row + 1; k < DeckSize; ++k)
            sum -= a[row][k] * x[k];
        x[row] = sum / a[row][row];
    }
    return x;
}

// Each contract's card figures: ridge regression of the chooser's points (less an average
// hand's share) on the cards it holds, over deals played out by the rollout policy. The
// deals come from a fixed seed, so the figures are the same in every run.
struct Fit {
    std::array<CardFigures, ContractCount> figures{};
    std::array<ValueSpread, ContractCount> spreads{};
};

Fit FitFigures() {
    constexpr int Deals = 3000;
    constexpr double Ridge = 1.0;
    constexpr int Chooser = 1;
    std::array<std::array<std::array<double, DeckSize>, DeckSize>, ContractCount> normal{};
    std::array<CardFigures, ContractCount> moments{};
    HiddenCards everything;
    // No seat looks on, so the whole deck counts as unseen and each sample deals four full hands.
    everything.seat = -1;
    everything.unseen = AllCards;
    everything.counts = {HandSize, HandSize, HandSize, HandSize};
    Pcg32 random(0x6d61766f63686f69ULL);
    std::vector<CardSet> chooserHands(Deals);
    for (int deal = 0; deal < Deals; ++deal) {
        const std::array<CardSet, SeatCount> hands = SampleHiddenHands(everything, random);
        chooserHands[deal] = hands[Chooser];
        std::array<int, HandSize> held{};
        int count = 0;
        ForEachCard(hands[Chooser], [&](int card) { held[count++] = card; });
        // Each deal is played in all contracts with the same hands, so the contracts are fitted on
        // equal evidence.
        for (int contract = 0; contract < ContractCount; ++contract) {
            ContractState game;
            game.Contract = contract;
            game.Hands = hands;
            game.Chooser = Chooser;
            game.Start();
            PlayOut(game);
            // Were a contract worth 100 in all, an average share would be 25 and a chooser with 40
            // points would count as 15. The cast keeps the fraction that integer division would
            // drop.
            const double points =
                game.Points[Chooser] - static_cast<double>(ContractTotal(contract)) / SeatCount;
            // A deal is one equation whose unknowns are the figures of the eight held cards: it
            // adds to eight moments and to 64 cells, one for each ordered pair.
            for (int i = 0; i < HandSize; ++i) {
                moments[contract][held[i]] += points;
                for (int j = 0; j < HandSize; ++j)
                    normal[contract][held[i]][held[j]] += 1;
            }
        }
    }
    Fit fit;
    for (int contract = 0; contract < ContractCount; ++contract) {
        // The ridge makes the matrix positive definite, as Solve requires. A card the chooser
        // never held would get the pivot 1 and the figure 0.
        for (int card = 0; card < DeckSize; ++card)
            normal[contract][card][card] += Ridge;
        const CardFigures& figures = fit.figures[contract] =
            Solve(normal[contract], moments[contract]);
        double sum = 0, squares = 0;
        for (CardSet hand : chooserHands) {
            double value = 0;
            ForEachCard(hand, [&](int card) { value += figures[card]; });
            sum += value;
            squares += value * value;
        }
        const double mean = sum / Deals;
        // Rounding can leave a tiny negative variance, whose square root would be NaN; hence the
        // floor at zero.
        fit.spreads[contract] = {mean, std::sqrt(std::max(0.0, squares / Deals - mean * mean))};
    }
    return fit;
}

const Fit& Fitted() {
    // Built on the first call and only once, even with several threads: the others wait until the
    // fit is done. That first call bears the whole cost.
    static const Fit fit = FitFigures();
    return fit;
}

} // namespace

double HandValue(int contract, CardSet hand) {
    const CardFigures& figures = Fitted().figures[static_cast<std::size_t>(contract)];
    double value = 0;
    ForEachCard(hand, [&](int card) { value += figures[card]; });
    return value;
}

ValueSpread HandValueSpread(int contract) {
    return Fitted().spreads[static_cast<std::size_t>(contract)];
}

double ChoiceLogLikelihood(int contract, unsigned open, CardSet chooserHand,
                           const ChoiceModel& model) {
    // log(exp(s v_c) / sum over open of exp(s v_k)), computed from the largest term.
    std::array<double, ContractCount> scaled{};
    double top = -1e300;
    for (int k = 0; k < ContractCount; ++k) {
        if (((open >> k) & 1u) == 0)
            continue;
        scaled[k] = model.sharpness * HandValue(k, chooserHand);
        top = std::max(top, scaled[k]);
    }
    double sum = 0;
    for (int k = 0; k < ContractCount; ++k) {
        if (((open >> k) & 1u) != 0)
            sum += std::exp(scaled[k] - top);
    }
    // With the largest term taken out, the sum is at least 1 and exp cannot overflow. For scaled
    // values 2 and 1, the second contract gets 1 - 2 - log(1 + 0.368) = -1.313, a probability of
    // about 0.27. `contract` must be in `open`, or its scaled value was never filled in.
    return scaled[contract] - top - std::log(sum);
}

namespace {

// The contracts open to the chooser when it chose the one being played.
unsigned OpenAtChoice(const SeatKnowledge& knowledge) {
    // The contract under way may be marked as chosen by now, so its bit is set outright. If it is
    // 2 and only contract 0 is unchosen, the mask is 5.
    unsigned open = 1u << knowledge.contract;
    for (int k = 0; k < ContractCount; ++k)
        open |= knowledge.chosen[knowledge.chooser][k] ? 0u : 1u << k;
    return open;
}

} // namespace

bool ChoiceTells(const SeatKnowledge& knowledge) {
    // IsContract comes before OpenAtChoice, which shifts by the contract's number.
    return knowledge.chooser != knowledge.seat && IsContract(knowledge.contract) &&
           std::popcount(OpenAtChoice(knowledge)) > 1;
}

double ChoiceLogLikelihood(const SeatKnowledge& knowledge,
                           const std::array<CardSet, SeatCount>& hands, const ChoiceModel& model) {
    // A sharpness of 0 would give the same value for any hand, so 0 serves as well and spares the
    // fit.
    if (model.sharpness == 0 || !ChoiceTells(knowledge))
        return 0;
    const int chooser = knowledge.chooser;
    CardSet dealt = hands[chooser];
    // The figures were fitted on full hands; a played card left out would count as worth nothing.
    for (const PlayedCard& played : knowledge.played)
        dealt |= played.seat == chooser ? Bit(played.card) : 0;
    return ChoiceLogLikelihood(knowledge.contract, OpenAtChoice(knowledge), dealt, model);
}

} // namespace mavo::players
