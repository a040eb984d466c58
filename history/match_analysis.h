#pragma once

#include "engine/cards.h"
#include "engine/players/strong_search.h"
#include "history/stored_match.h"

#include <QString>

#include <functional>
#include <stop_token>
#include <vector>

namespace mavo::history {

// One of the player's decisions weighed afterwards: a card played or a contract chosen,
// against the best the Strong level's search found for the same view, in expected points.
struct DecisionCost {
    // The stored move the decision is (its number in the match's moves).
    int move = -1;
    // A contract choice; otherwise a card.
    bool contractChoice = false;
    // The contract's number 1..32, and the contract (for a choice, the one chosen).
    int contractNumber = 0;
    int contract = NoContract;
    // What the player chose and what was best: cards' numbers, or contracts.
    int chosen = -1;
    int best = -1;
    double chosenPoints = 0.0;
    double bestPoints = 0.0;
    // How many cards (or contracts) the player could choose from.
    int choices = 0;

    double Cost() const { return bestPoints - chosenPoints; }
    bool operator==(const DecisionCost&) const = default;
};

// Decisions that cost more than this many expected points are marked.
inline constexpr double CostlyDecisionPoints = 20.0;

// What an analysis found, decision by decision in the order of the moves.
struct MatchAnalysis {
    std::vector<DecisionCost> decisions;

    const DecisionCost* Of(int move) const;
    // The decisions that cost more than CostlyDecisionPoints.
    std::vector<DecisionCost> Costly() const;
};

// How many deals the analysis samples for each decision: the Strong level's search with
// far more deals than it takes at the table (where it must answer at once), so that a
// cost of CostlyDecisionPoints stands well clear of the sampling's noise.
players::SearchBudget AnalysisBudget();

// The player's decisions among the stored moves (their numbers), in order: what a whole
// analysis covers.
std::vector<int> PlayerDecisions(const StoredMatch& match);

// Plays the stored match again from its deals and moves and weighs each of the player's
// decisions that `done` does not hold yet, from the player's own view at that moment
// (SeatView: its hand, the cards played, the trick, the layout, the scores). Each new
// result is handed to `found` as soon as it is known, with how many of the decisions to
// weigh are done. A stop request ends it after the decision under way. Returns why the
// analysis could not go on, empty when it went as far as it was asked to: a match that
// does not keep every seat's moves, or a move that does not fit. Never throws for what
// the history holds.
QString AnalyseMatch(const StoredMatch& match, const MatchAnalysis& done,
                     const players::SearchBudget& budget,
                     const std::function<void(const DecisionCost&, int done, int total)>& found,
                     std::stop_token stop = {});

} // namespace mavo::history
