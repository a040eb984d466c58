#pragma once

#include "engine/mavo_table.h"
#include "engine/table_host.h"
#include "tools/sim/human_player.h"
#include "tools/sim/match_observer.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace mavo::sim {

// The table's host in the simulator: every box and dialog closes at once, pauses take
// no time, the human's contract is picked by the simulated human, and everything that
// happens is told to the observer. At a match's end the human's total goes into the
// records file of the given directory, whose top list the observer then receives; a file
// removed meanwhile is made again with its default record first. A result that cannot be
// written throws std::runtime_error saying why.
class SimHost : public TableHost {
public:
    // recordsDir is the records file's directory with its trailing '/'; empty keeps
    // the records out of the simulation (no file, no top list).
    SimHost(HumanPlayer& human, MatchObserver& observer, std::string recordsDir);

    void Attach(MavoTable& table) { table_ = &table; }
    // Whether the human seat's contract is the simulated presser's pick (the default)
    // rather than its player's.
    void SetHumanPresses(bool presses) { humanPresses_ = presses; }
    // Who says whether a seat's decision must first come from elsewhere (a remote seat);
    // unset, every decision is taken at once.
    void SetDecisionGate(std::function<bool(int seat)> gate) { decisionGate_ = std::move(gate); }

    void Beep() override;
    void Announce(MessageKind kind, const Announcement& announcement) override;
    int ChooseContract() override;
    void ShowScores() override;
    void RecordMatchResult() override;
    void RepaintNow() override;
    bool Pause(int milliseconds) override;
    void ClearWholeTable() override;
    void EventShown(const MatchEvent& event) override;
    void Dealt() override;
    void ContractChosen(int seat, int contract) override;
    void CardPlayed(int seat, int card) override;
    void TrickSettled(int winner, int value) override;
    bool DecisionDue(int seat) override;

    std::int64_t ContractsPlayed() const { return contracts_; }
    std::int64_t TricksPlayed() const { return tricks_; }

private:
    MavoTable& Table();

    HumanPlayer& human_;
    MatchObserver& observer_;
    std::string recordsDir_;
    MavoTable* table_ = nullptr;
    bool humanPresses_ = true;
    std::function<bool(int seat)> decisionGate_;
    std::int64_t contracts_ = 0;
    std::int64_t tricks_ = 0;
};

} // namespace mavo::sim
