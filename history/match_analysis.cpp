/*
 * Replays a stored match on a fresh table and weighs the player's decisions that have no result
 * yet. The table says which decision comes next, the stored moves say what was done, and the two
 * must agree at each step. A review is made before its move is applied, so it sees the position
 * the player faced. Results leave through a callback one at a time, while the returned text is
 * only for a replay that could not go on.
 */
#include "history/match_analysis.h"

#include "engine/match/match.h"
#include "engine/players/decision_review.h"
#include "engine/players/seat_knowledge.h"
#include "engine/seat_view.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>
#include <set>
#include <stdexcept>

namespace mavo::history {

namespace {

QString MoveDoesNotFit(std::size_t number) {
    return QCoreApplication::translate("MatchAnalysis",
                                       "move %1 of the history does not fit the match")
        .arg(number);
}

// The slot of the seat's hand that holds the card, or NoSlot.
int SlotOf(const TCards& hand, int card) {
    // The table takes a card by its slot in the hand, while the history stores the card's number.
    const auto found = std::find(hand.Cards.begin(), hand.Cards.end(), card);
    return found == hand.Cards.end() ? NoSlot : static_cast<int>(found - hand.Cards.begin());
}

} // namespace

// The pointer refers into `decisions`, so it lasts only until that vector changes.
const DecisionCost* MatchAnalysis::Of(int move) const {
    const auto found = std::find_if(decisions.begin(), decisions.end(),
                                    [move](const DecisionCost& cost) { return cost.move == move; });
    return found == decisions.end() ? nullptr : &*found;
}

std::vector<DecisionCost> MatchAnalysis::Costly() const {
    std::vector<DecisionCost> costly;
    // The comparison is strict: a cost of exactly 20.0 is not costly.
    std::copy_if(decisions.begin(), decisions.end(), std::back_inserter(costly),
                 [](const DecisionCost& cost) { return cost.Cost() > CostlyDecisionPoints; });
    return costly;
}

players::SearchBudget AnalysisBudget() {
    return {.trickSamples = 5000, .laySamples = 5000, .contractSamples = 5000};
}

// The numbers are positions among all stored moves, changes included: a name change, the player's
// card, seat 1's card and the player's card give 1 and 3.
std::vector<int> PlayerDecisions(const StoredMatch& match) {
    std::vector<int> decisions;
    for (std::size_t number = 0; number < match.moves.size(); ++number) {
        const MatchMove& move = match.moves[number];
        if (move.seat == HumanSeat && move.IsPlay())
            decisions.push_back(static_cast<int>(number));
    }
    return decisions;
}

QString AnalyseMatch(const StoredMatch& match, const MatchAnalysis& done,
                     const players::SearchBudget& budget,
                     const std::function<void(const DecisionCost&, int done, int total)>& found,
                     std::stop_token stop) {
    if (!match.KeepsMoves())
        return QCoreApplication::translate(
            "MatchAnalysis", "the match was stored before every seat's moves were kept");
    for (const DealtHands& deal : match.deals) {
        if (!IsWholeDeck(deal))
            return QCoreApplication::translate("MatchAnalysis",
                                               "a deal of the history is not a whole deck");
    }
    std::set<int> weighed;
    for (const DecisionCost& cost : done.decisions)
        weighed.insert(cost.move);
    // Only decisions still to be weighed count: with 30 decisions and 10 of them done, progress
    // runs from 1 to 20 of 20.
    int total = 0;
    for (int move : PlayerDecisions(match))
        total += weighed.count(move) == 0 ? 1 : 0;

    // Nothing of the table but its own deals: the stored ones, in order.
    SeededRandom random(0);
    Match table(random);
    table.GiveDeals(match.deals);
    table.NewMatch();
    int analysed = 0;
    std::size_t number = 0;
    // Ends with the last missing decision, so later moves are neither replayed nor checked; with
    // nothing missing, no move is read.
    while (analysed < total && !stop.stop_requested()) {
        const Decision decision = table.NextDecision();
        if (decision.kind == Decision::Kind::Continue) {
            table.Advance();
            continue;
        }
        // Name and player changes are passed over, since the replay takes each seat's move from
        // the history whoever made it.
        while (number < match.moves.size() && !match.moves[number].IsPlay())
            ++number;
        // Decisions are still missing here, so a table with nothing to ask, or moves that have run
        // out, means the two disagree.
        if (decision.kind == Decision::Kind::Nothing || number == match.moves.size())
            return MoveDoesNotFit(number);
        const MatchMove& move = match.moves[number];
        const bool contract = decision.kind == Decision::Kind::Contract;
        // Seat and kind are compared first, because `value` is a contract or a card depending on
        // the kind.
        if (move.seat != decision.seat ||
            move.kind != (contract ? MatchMove::Kind::Contract : MatchMove::Kind::Card))
            return MoveDoesNotFit(number);
        const int action = contract ? move.value : SlotOf(table.Seats[move.seat], move.value);
        if (!table.IsLegalAction(action))
            return MoveDoesNotFit(number);

        // A decision weighed earlier skips the review but is still applied below, as later
        // positions depend on it.
        if (move.seat == HumanSeat && weighed.count(static_cast<int>(number)) == 0) {
            // What the player saw then, and nothing more.
            const SeatView view(table, HumanSeat,
                                contract                   ? SeatView::Ask::Contract
                                : table.InLayoutContract() ? SeatView::Ask::LayoutCard
                                                           : SeatView::Ask::TrickCard);
            players::DecisionReview review;
            try {
                review = players::ReviewDecision(players::KnowledgeOf(view), move.value, budget);
            } catch (const std::invalid_argument&) {
                return MoveDoesNotFit(number);
            }
            DecisionCost cost;
            cost.move = static_cast<int>(number);
            cost.contractChoice = contract;
            cost.contractNumber = table.GamesPlayed + 1;
            // A choice is not applied yet, so its contract comes from the move and not from the
            // table.
            cost.contract = contract ? move.value : table.CurrentGame;
            cost.chosen = review.chosen;
            cost.best = review.best;
            cost.chosenPoints = review.chosenPoints;
            cost.bestPoints = review.bestPoints;
            cost.choices = review.choices;
            ++analysed;
            found(cost, analysed, total);
        }
        table.ApplyAction(action);
        ++number;
    }
    // Also reached after a stop request, so an empty text alone does not mean every decision was
    // weighed.
    return {};
}

} // namespace mavo::history
