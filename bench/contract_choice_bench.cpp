// The contract choice, read and made by the fitted hand values (choice_evidence.h).
//
// First, how well the choice model foresees the Strong level's choices: random hands with
// random sets of open contracts, each chosen by the Strong search, and the mean log
// probability the model gives that choice at several sharpnesses (0 is every open contract
// alike); higher is better.
//
// Then the choosing alone, over whole matches of eight hands each: a chooser that takes the
// contract its hand is best in against a later hand (greedy) or keeps a contract whose
// value swings widely for a hand that fits it (keep-for-later strengths), scored by the
// sum of the fitted values of its eight choices; higher is better.
//
//   contract_choice_bench [HANDS] [SEED]   (defaults: 1500 hands, seed 1)
#include "engine/players/choice_evidence.h"
#include "engine/players/hidden_deal_sampler.h"
#include "engine/players/strong_search.h"
#include "engine/random_source.h"

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using namespace mavo;
using namespace mavo::players;

std::array<CardSet, SeatCount> RandomDeal(Pcg32& random) {
    HiddenCards everything;
    everything.seat = -1;
    everything.unseen = AllCards;
    everything.counts = {HandSize, HandSize, HandSize, HandSize};
    return SampleHiddenHands(everything, random);
}

struct StrongChoice {
    int contract;
    unsigned open;
    CardSet hand;
};

void ForeseeStrong(int hands, Pcg32& random) {
    std::vector<StrongChoice> choices;
    for (int i = 0; i < hands; ++i) {
        const CardSet hand = RandomDeal(random)[1];
        SeatKnowledge knowledge;
        knowledge.seat = knowledge.chooser = 1;
        int slot = 0;
        ForEachCard(hand, [&](int card) { knowledge.hand[slot++] = card; });
        unsigned open = 0;
        while (std::popcount(open) < 2)
            open = random.Next() & ((1u << ContractCount) - 1);
        for (int contract = 0; contract < ContractCount; ++contract)
            knowledge.chosen[1][contract] = ((open >> contract) & 1u) == 0;
        choices.push_back({StrongSearch().Contract(knowledge), open, hand});
    }
    std::printf("Strong's choices foreseen, %d hands: mean log probability by sharpness\n", hands);
    for (double sharpness : {0.0, 0.005, 0.01, 0.015, 0.02, 0.03, 0.05}) {
        double sum = 0;
        for (const StrongChoice& choice : choices)
            sum += ChoiceLogLikelihood(choice.contract, choice.open, choice.hand,
                                       ChoiceModel{sharpness});
        std::printf("  %.3f  %.4f\n", sharpness, sum / hands);
    }
}

void ChooseAlone(int matches, Pcg32& random) {
    std::printf("the choosing alone, %d matches of eight hands: mean sum of the values chosen\n",
                matches);
    for (double keep : {0.0, 0.3, 0.6, 0.9, 1.2}) {
        Pcg32 deals = random; // the same hands for every strength
        double total = 0;
        for (int match = 0; match < matches; ++match) {
            unsigned open = (1u << ContractCount) - 1;
            for (int choice = 0; choice < ContractCount; ++choice) {
                const CardSet hand = RandomDeal(deals)[1];
                const double later =
                    static_cast<double>(std::popcount(open) - 1) / (ContractCount - 1);
                int best = -1;
                double bestWorth = 0;
                for (int contract = 0; contract < ContractCount; ++contract) {
                    if (((open >> contract) & 1u) == 0)
                        continue;
                    const ValueSpread spread = HandValueSpread(contract);
                    const double worth =
                        HandValue(contract, hand) - spread.mean - keep * later * spread.deviation;
                    if (best < 0 || worth > bestWorth) {
                        best = contract;
                        bestWorth = worth;
                    }
                }
                total += HandValue(best, hand);
                open &= ~(1u << best);
            }
        }
        std::printf("  keep for later %.1f%s  %.1f\n", keep, keep == 0 ? " (greedy)" : "         ",
                    total / matches);
    }
}

} // namespace

int main(int argc, char** argv) {
    const int hands = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1500;
    const auto seed = static_cast<std::uint64_t>(argc > 2 ? std::atoi(argv[2]) : 1);
    Pcg32 random(seed);
    ForeseeStrong(hands, random);
    ChooseAlone(hands * 4, random);
    return 0;
}
