#pragma once

#include "history/history_database.h"
#include "history/match_analysis.h"
#include "history/stored_match.h"

#include <vector>

namespace mavo::history {

// What the history keeps of a match's analysis: the decisions weighed so far. Only rows
// that still fit the match are read (the move is the player's choice of that kind, of
// that card or contract), so a history edited by hand shows no analysis it does not
// hold. A file older than AnalysisVersion holds none. Throws HistoryFailure.
MatchAnalysis LoadAnalysis(const HistoryDatabase& database, const StoredMatch& match);

// Adds the decisions to the match's analysis in one write (a decision stored again is
// replaced). The database must be open for writing. Throws HistoryFailure.
void StoreDecisionCosts(const HistoryDatabase& database, qint64 matchId,
                        const std::vector<DecisionCost>& decisions);

} // namespace mavo::history
