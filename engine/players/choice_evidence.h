#pragma once

#include "engine/players/seat_knowledge.h"
#include "engine/rules/card_set.h"

#include <array>

namespace mavo::players {

using namespace mavo::rules;

// What a chooser's contract says about its hand. A chooser is taken to value each open
// contract by what its hand is likely to score there against an average hand's share (as
// the Strong level does), and to pick among them in proportion to exp(sharpness * value).
// A hand's value in a contract is a sum over its cards, one figure a card, fitted once by
// least squares to the chooser's points over many deals played out by the rollout policy.
struct ChoiceModel {
    // Per point of value: 0 makes the choice say nothing. Strong's choices alone are
    // foreseen best near 0.03 (bench/contract_choice_bench.cpp); the hidden cards are placed
    // best near 0.015 (bench/inference_bench.cpp), what the Expert level reads by.
    double sharpness = 0.015;
};

// The chooser's expected points over an average hand's share in `contract`, holding
// `hand` (eight cards), by the fitted card figures.
double HandValue(int contract, CardSet hand);

// How hand values spread over the deals the figures were fitted on: the mean and the
// standard deviation of HandValue for a random hand in `contract`.
struct ValueSpread {
    double mean = 0;
    double deviation = 0;
};
ValueSpread HandValueSpread(int contract);

// The logarithm of the probability that the chooser, dealt `chooserHand`, picks `contract`
// when `open` (a bit per contract, `contract`'s among them) were still open to it.
double ChoiceLogLikelihood(int contract, unsigned open, CardSet chooserHand,
                           const ChoiceModel& model);

// Whether the contract being played says anything the seat does not know: another seat
// chose it, and had more than one contract open.
bool ChoiceTells(const SeatKnowledge& knowledge);

// The same for the contract being played, had the cards lain as in `hands` (the hands as
// they are now; the chooser's cards played so far are added back). Zero when the seat
// itself chose, or the chooser had no other contract left.
double ChoiceLogLikelihood(const SeatKnowledge& knowledge,
                           const std::array<CardSet, SeatCount>& hands, const ChoiceModel& model);

} // namespace mavo::players
