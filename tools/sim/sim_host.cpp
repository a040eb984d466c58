/*
 * Answers the table's calls during a simulated match and passes most of them on to the observer.
 * Scores and settled tricks also drive the two running totals, and a finished match goes through
 * the records file before the observer sees the top list. Attach must come before any call that
 * reads the table, because Table() throws SimFault without one.
 */
#include "tools/sim/sim_host.h"

#include "records/records_file.h"
#include "tools/sim/sim_fault.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace mavo::sim {

// The human and the observer are held by reference, so both must outlive the host.
SimHost::SimHost(HumanPlayer& human, MatchObserver& observer, std::string recordsDir)
    : human_(human), observer_(observer), recordsDir_(std::move(recordsDir)) {}

MavoTable& SimHost::Table() {
    if (table_ == nullptr)
        throw SimFault("the simulator's host has no table attached");
    return *table_;
}

void SimHost::Beep() {
    observer_.Beeped();
}

void SimHost::Announce(MessageKind kind, const Announcement& announcement) {
    observer_.MessageShown(kind, EnglishText(Table(), announcement));
}

int SimHost::ChooseContract() {
    MavoTable& table = Table();
    // The chooser's own row of PlayedGames is what the simulated human picks from; the table's
    // pick takes no row.
    const auto& row = table.PlayedGames[table.Chooser];
    // The human ticks one of its open contracts; a computer seat's pick is the table's own.
    const int contract = table.Chooser == HumanSeat && humanPresses_ ? human_.PickContract(row)
                                                                     : table.PickComputerContract();
    // Ends the match with a fault instead of handing NoContract back to the table as if it were a
    // choice.
    if (contract == NoContract)
        throw SimFault("seat " + std::to_string(table.Chooser) + " has no contract left to choose");
    return contract;
}

void SimHost::ContractChosen(int seat, int contract) {
    observer_.ContractChosen(seat, contract);
}

void SimHost::ShowScores() {
    const MavoTable& table = Table();
    Scores scores{};
    for (int seat = 0; seat < SeatCount; ++seat)
        scores[seat] = table.Seats[seat].Score;
    // Showing the scores is what counts a contract, not choosing it, so a contract broken off
    // before its scores is missing from ContractsPlayed().
    ++contracts_;
    observer_.ScoresShown(scores);
}

void SimHost::RecordMatchResult() {
    if (recordsDir_.empty())
        return;
    const TCards& human = Table().Seats[HumanSeat];
    // A lambda because it may have to run twice. Its result has three cases: a failure text, shown
    // set, or neither, which means the records file was not there. The inner callback reads the
    // top list back from the file for the observer.
    const auto record = [&] {
        return mavo::RecordMatchResult(recordsDir_, human.Name, human.Score, [this] {
            std::vector<TopEntry> entries;
            LoadTopList(recordsDir_, [&entries](const TScoreEntry& entry) {
                entries.push_back({entry.Name(), entry.Score});
            });
            observer_.TopListShown(entries);
        });
    };
    RecordsUpdate update = record();
    // The game takes a records file removed while it runs for the player's wish; a run
    // that is to count its results makes it again, as at its start, and records the
    // result there; one that is gone again at once ends the run.
    if (update.failure.empty() && !update.shown) {
        try {
            EnsureRecordsFile(recordsDir_);
        } catch (const std::exception& error) {
            throw std::runtime_error(
                "the match result was not recorded: the records file was removed and cannot "
                "be made again: " +
                std::string(error.what()));
        }
        // Tried once more only, so a file that keeps vanishing cannot hold the run in a loop.
        update = record();
        if (update.failure.empty() && !update.shown)
            throw std::runtime_error("the match result was not recorded: the records file " +
                                     RecordsPath(recordsDir_) + " was removed");
    }
    // Checked last so that it covers a failure of the first attempt as well as of the second.
    if (!update.failure.empty())
        throw std::runtime_error("the match result was not recorded: " + update.failure);
}

void SimHost::RepaintNow() {}

bool SimHost::Pause(int milliseconds) {
    observer_.Paused(milliseconds);
    return false;
}

void SimHost::ClearWholeTable() {
    observer_.TableErased();
}

void SimHost::EventShown(const MatchEvent& event) {
    observer_.EventShown(Table(), event);
}

void SimHost::Dealt() {
    const MavoTable& table = Table();
    Hands hands{};
    // Copies the cards, so the observer gets the hands as dealt and not a view of the table's own
    // arrays.
    for (int seat = 0; seat < SeatCount; ++seat)
        hands[seat] = table.Seats[seat].Cards;
    observer_.Dealt(hands);
}

void SimHost::CardPlayed(int seat, int card) {
    observer_.CardPlayed(seat, card);
}

void SimHost::TrickSettled(int winner, int value) {
    // Counted before the observer is told, so TricksPlayed() already includes this trick during
    // that call.
    ++tricks_;
    observer_.TrickSettled(winner, value);
}

bool SimHost::DecisionDue(int seat) {
    // The gate is tested first because calling an empty std::function throws; with no gate the
    // answer is false.
    return decisionGate_ && decisionGate_(seat);
}

} // namespace mavo::sim
