#pragma once

#include "engine/players/seat_knowledge.h"

#include <cstdint>
#include <vector>

namespace mavo::players {

// How much the searching player looks ahead: unseen cards dealt anew this many times
// for each decision, every candidate played out in each of those deals.
struct SearchBudget {
    int trickSamples = 40;
    int laySamples = 40;
    int contractSamples = 120;
};

// What the search found for one decision: every candidate (a slot, or a contract) with the
// sum over the sampled deals of what it brought the seat. All candidates are played out in
// the same deals, so their sums compare fairly. A contract's sum is measured against what
// an average hand gets from that contract (see Contract).
struct CandidateValues {
    std::vector<int> candidates;
    std::vector<std::int64_t> totals;
    int samples = 0;

    // The seat's expected points from candidate i.
    double Expected(std::size_t i) const {
        return samples > 0 ? static_cast<double>(totals[i]) / samples : 0.0;
    }
};

// The Strong level's three decisions. Each is a function of what the seat sees alone:
// the unseen cards are dealt many times, consistently with what is known, by a generator
// seeded from the visible state, so the same view always gives the same decision.
// Every candidate is played out to the contract's end in each deal by the rollout
// policy, and the one best for the seat's own score on average is taken.
class StrongSearch {
public:
    explicit StrongSearch(SearchBudget budget = {}) : budget_(budget) {}

    // A slot from LegalTrickSlots (which must not be empty).
    int TrickSlot(const SeatKnowledge& knowledge) const;
    // A slot from LegalLaySlots (which must not be empty).
    int LaySlot(const SeatKnowledge& knowledge) const;
    // One of the open contracts: the one this hand expects to do best in, measured
    // against what an average hand gets from it.
    int Contract(const SeatKnowledge& knowledge) const;

    // The values behind each decision: every legal candidate, sampled even when there is
    // only one. The decision above is the candidate with the best total, the first on a tie.
    CandidateValues TrickValues(const SeatKnowledge& knowledge) const;
    CandidateValues LayValues(const SeatKnowledge& knowledge) const;
    CandidateValues ContractValues(const SeatKnowledge& knowledge) const;

private:
    SearchBudget budget_;
};

} // namespace mavo::players
