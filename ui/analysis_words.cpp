/*
 * Puts the costs found by a match's analysis into translated sentences, for one decision or for
 * the match as a whole. A decision's chosen and best values are contracts when contractChoice is
 * set and cards otherwise, so each text tests that flag before it names them. Costs stay
 * fractional while they are added up and become whole points only when they are put into words.
 */
#include "ui/analysis_words.h"

#include "dialogs/table_texts.h"
#include "ui/table_description.h"

#include <QCoreApplication>

#include <array>
#include <cmath>

namespace mavo {

namespace {

// The translators' context of the analysis's words.
struct AnalysisWords {
    Q_DECLARE_TR_FUNCTIONS(AnalysisWords)
};

QString Card(int card) {
    return QString::fromStdString(CardName(card));
}

// Expected points as whole points.
int Points(double points) {
    // Halves round away from zero: 44.5 gives 45, 0.4 gives 0.
    return static_cast<int>(std::lround(points));
}

// A cost that rounds to nothing is the best choice.
bool Best(const history::DecisionCost& cost) {
    // Without the second test, a different card costing 0.4 would be reported as a mistake that
    // cost 0 points.
    return cost.best == cost.chosen || Points(cost.Cost()) == 0;
}

} // namespace

QString CostlyDecisionText(const history::DecisionCost& cost) {
    if (cost.contractChoice)
        return AnalysisWords::tr("Contract %1: choosing %2 cost %3 expected points; %4 was better.")
            .arg(cost.contractNumber)
            .arg(ContractNameText(cost.chosen))
            .arg(Points(cost.Cost()))
            .arg(ContractNameText(cost.best));
    // Each arg() fills the lowest-numbered marker left, so the values must follow the numbers; a
    // translation may still move the markers about.
    return AnalysisWords::tr("Contract %1, %2: the %3 cost %4 expected points; the %5 was better.")
        .arg(cost.contractNumber)
        .arg(ContractNameText(cost.contract), Card(cost.chosen))
        .arg(Points(cost.Cost()))
        .arg(Card(cost.best));
}

QString VerdictText(const history::DecisionCost& cost) {
    if (cost.contractChoice) {
        if (Best(cost))
            return AnalysisWords::tr("Analysis: the best contract to choose.");
        return AnalysisWords::tr("Analysis: choosing %1 cost %2 expected points; %3 was better.")
            .arg(ContractNameText(cost.chosen))
            .arg(Points(cost.Cost()))
            .arg(ContractNameText(cost.best));
    }
    if (Best(cost))
        return AnalysisWords::tr("Analysis: the best card to play.");
    return AnalysisWords::tr("Analysis: the %1 cost %2 expected points; the %3 was better.")
        .arg(Card(cost.chosen))
        .arg(Points(cost.Cost()))
        .arg(Card(cost.best));
}

QString AnalysisSummaryText(const history::MatchAnalysis& analysis, int decisions) {
    const std::vector<history::DecisionCost> costly = analysis.Costly();
    double lost = 0.0;
    std::array<double, ContractCount> byContract{};
    for (const history::DecisionCost& cost : costly) {
        lost += cost.Cost();
        // A decision with a contract outside the table still counts in the total, but in no
        // contract's share.
        if (cost.contract >= 0 && cost.contract < ContractCount)
            byContract[static_cast<std::size_t>(cost.contract)] += cost.Cost();
    }
    int most = 0;
    for (int contract = 1; contract < ContractCount; ++contract) {
        // Only a strictly larger sum takes over, so on a tie the lower-numbered contract is named.
        if (byContract[static_cast<std::size_t>(contract)] >
            byContract[static_cast<std::size_t>(most)])
            most = contract;
    }
    QString summary;
    if (costly.empty())
        summary = AnalysisWords::tr("No decision cost more than %1 expected points.")
                      .arg(Points(history::CostlyDecisionPoints));
    else if (costly.size() == 1)
        summary = AnalysisWords::tr("1 decision cost %1 expected points, in %2.")
                      .arg(Points(lost))
                      .arg(ContractNameText(most));
    else
        summary = AnalysisWords::tr("%1 decisions cost %2 expected points; most in %3.")
                      .arg(costly.size())
                      .arg(Points(lost))
                      .arg(ContractNameText(most));
    // While the analysis is incomplete, the summary covers only the decisions weighed so far and
    // says so first, as in "12 of 30 decisions analysed."
    const int weighed = static_cast<int>(analysis.decisions.size());
    if (weighed < decisions)
        summary = AnalysisWords::tr("%1 of %2 decisions analysed.").arg(weighed).arg(decisions) +
                  QLatin1Char(' ') + summary;
    return summary;
}

QString NotAnalysableText(const history::MatchSteps& steps, bool historyRead) {
    // An empty text here means only that there is no reason to give yet, not that the steps were
    // checked.
    if (!historyRead)
        return {};
    // Tested before the replay, so a match that fails both tests is given this reason.
    if (steps.fromSeed)
        return AnalysisWords::tr("This match was stored before every seat's moves were kept: "
                                 "it cannot be analysed.");
    if (!steps.Agrees())
        return AnalysisWords::tr("This match cannot be analysed: its stored moves do not all "
                                 "replay.");
    return {};
}

} // namespace mavo
