#pragma once

#include "history/match_recorder.h"
#include "tools/sim/match_observer.h"

#include <string>

namespace mavo::sim {

// Writes every simulated match into the history as the game writes the player's: the
// match with its generator state as it starts, the human seat's contracts and cards as
// its inputs, and each finished contract. A failed write throws HistoryFailure.
class HistoryWriter : public MatchObserver {
public:
    // opponents: the kind of the three computer seats ("mixed" when they differ).
    HistoryWriter(history::MatchRecorder& recorder, std::string player, std::string opponents);

    void NewCommand(int match) override;
    void MatchSeeded(std::uint64_t generatorState) override;
    void ContractChosen(int seat, int contract) override;
    void CardPlayed(int seat, int card) override;
    void ScoresShown(const Scores& scores) override;

private:
    history::MatchRecorder& recorder_;
    std::string player_;
    std::string opponents_;
    int contractsPlayed_ = 0;
    int chooser_ = 0;
    int contract_ = NoContract;
};

} // namespace mavo::sim
