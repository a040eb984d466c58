#pragma once

#include "history/match_analysis.h"
#include "history/match_steps.h"

#include <QString>

namespace mavo {

// A match's analysis in words, in the player's language.

// A costly decision as the list of them shows it: "Contract 5, Levate: the queen of
// spades cost 45 expected points; the seven of spades was better."
QString CostlyDecisionText(const history::DecisionCost& cost);
// The analysis of the decision on show: the best one, or what it cost and what was better.
QString VerdictText(const history::DecisionCost& cost);
// The match's summary: how many decisions cost more than the threshold, how much in all,
// and in which contract most; with how many of them are weighed while some are not.
QString AnalysisSummaryText(const history::MatchAnalysis& analysis, int decisions);
// Why a match cannot be analysed, when it cannot; empty when it can.
QString NotAnalysableText(const history::MatchSteps& steps, bool historyRead);

} // namespace mavo
