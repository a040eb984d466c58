/*
 * Passes a match's events on to a recorder it borrows, holding the chooser and contract back until
 * the scores arrive, so ContractChosen must come before each ScoresShown, and NewCommand before
 * the match's first.
 */
#include "tools/sim/history_writer.h"

#include <utility>

namespace mavo::sim {

HistoryWriter::HistoryWriter(history::MatchRecorder& recorder, std::string player,
                             std::string opponents)
    : recorder_(recorder), player_(std::move(player)), opponents_(std::move(opponents)) {}

void HistoryWriter::NewCommand(int /*match*/) {
    contractsPlayed_ = 0;
}

void HistoryWriter::MatchSeeded(std::uint64_t generatorState) {
    recorder_.StartMatch(generatorState, player_, opponents_);
}

void HistoryWriter::ContractChosen(int seat, int contract) {
    chooser_ = seat;
    contract_ = contract;
    if (seat == HumanSeat)
        recorder_.RecordInput({history::MatchInput::Kind::Contract, contract, {}});
}

void HistoryWriter::CardPlayed(int seat, int card) {
    if (seat == HumanSeat)
        recorder_.RecordInput({history::MatchInput::Kind::Card, card, {}});
}

// The counter is raised before use, so a match's contracts are numbered from 1; NewCommand's reset
// lets the next match begin at 1 again.
void HistoryWriter::ScoresShown(const Scores& scores) {
    recorder_.RecordContract(++contractsPlayed_, chooser_, contract_,
                             {scores[0], scores[1], scores[2], scores[3]});
}

} // namespace mavo::sim
