#pragma once

#include "history/match_steps.h"

#include <QString>

namespace mavo {

// A watched match in words, in the player's language: what each step shows, for the
// lines beside the table and for the screen reader.

// A seat's name as the table showed it at the step.
QString WatchSeatName(const history::MatchStep& step, int seat);
// What happened: "Sandra plays the ace of hearts. Sandra wins the trick: 10 points."
QString StepText(const history::MatchStep& step);
// "Contract 5 of 32: Levate, chosen by Sandra."
QString ContractLine(const history::MatchStep& step);
// "Turn: Ben." (or who chooses next, or that the match is over)
QString TurnLine(const history::MatchStep& step);
// The winner of the trick on show or of the last one of the contract.
QString TrickLine(const history::MatchStep& step);
// "Totals: You 120, Jack -40, Sandra 300, Ben 10."
QString TotalsLine(const history::MatchStep& step);
// Why the steps stop short of the history, naming the move that does not fit; empty
// when they show all of it.
QString ProblemText(const history::MatchSteps& steps, const history::StoredMatch& match);

} // namespace mavo
