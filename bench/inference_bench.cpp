// How well the Expert level's reading of the table finds the hidden hands: whole matches
// of four Strong seats, and at each of seat 1's trick and layout decisions the unseen cards
// are dealt many times, as the known voids allow, then weighed by each reading of the
// plays (PlayLogLikelihood at several agreements with the rules of thumb, or a model of a
// searching seat: each legal card played out once on the sampled deal, and chosen in
// proportion to exp(its points / a temperature)) together with a reading of the contract
// choice (ChoiceLogLikelihood at several sharpnesses). A reading is scored by the log of the weight
// it gives each hidden card's true seat (at least 1/1000), averaged over cards and decisions, for
// trick cards and cards to lay apart; dealing alike (no reading) is the baseline, and higher is
// better.
//
//   inference_bench [MATCHES] [SEED] [DEALS]   (defaults: 20 matches, seed 1, 400 deals)
#include "bench/silent_table.h"
#include "engine/match/contract_state.h"
#include "engine/players/choice_evidence.h"
#include "engine/players/deal_inference.h"
#include "engine/players/expert_search.h"
#include "engine/players/search_tools.h"
#include "engine/players/seat_knowledge.h"
#include "engine/players/strong_player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using namespace mavo;
using namespace mavo::players;
using Hands = std::array<CardSet, SeatCount>;

// A reading of the plays: by the rules of thumb at an agreement, or by playouts at a
// temperature.
struct PlayReading {
    const char* name;
    bool playouts;
    double parameter;
};
constexpr std::array<PlayReading, 6> Agreements{{
    {"voids and passes only", false, 0.0},
    {"rules of thumb, 0.5", false, 0.5},
    {"rules of thumb, 0.7", false, 0.7},
    {"playouts, 50 points", true, 50},
    {"playouts, 100 points", true, 100},
    {"playouts, 200 points", true, 200},
}};

// How likely a searching seat was to play the cards the others played, had the cards lain
// as in `hands`: at each of their cards with a choice, every legal card is played out once
// on this deal, and each is chosen in proportion to exp(points / temperature).
double PlayoutLogLikelihood(const SeatKnowledge& knowledge, const Hands& hands,
                            double temperature) {
    ContractState game;
    game.Contract = knowledge.contract;
    game.Chooser = knowledge.chooser;
    game.Hands = hands;
    for (const PlayedCard& played : knowledge.played)
        game.Hands[played.seat] |= Bit(played.card);
    game.Start();
    double logLikelihood = 0;
    for (const PlayedCard& played : knowledge.played) {
        const CardSet legal = game.Legal();
        if (game.ToPlay() != played.seat || !Contains(legal, played.card))
            return ImpossibleDeal;
        if (played.seat != knowledge.seat && CountOf(legal) > 1) {
            std::vector<double> values;
            double top = -1e300, chosen = 0;
            ForEachCard(legal, [&](int card) {
                ContractState copy = game;
                copy.Play(card);
                PlayOut(copy);
                values.push_back(copy.Points[played.seat] / temperature);
                top = std::max(top, values.back());
                chosen = card == played.card ? values.back() : chosen;
            });
            double sum = 0;
            for (double value : values)
                sum += std::exp(value - top);
            logLikelihood += chosen - top - std::log(sum);
        }
        game.Play(played.card);
    }
    return logLikelihood;
}
constexpr std::array<double, 6> Sharpnesses{0.0, 0.005, 0.01, 0.015, 0.02, 0.03};

// A Strong seat that, before each card, scores the readings against the true hands.
class ProbePlayer : public StrongPlayer {
public:
    ProbePlayer(const MavoTable& table, int deals) : table_(table), deals_(deals) {}

    // By kind of decision (0 a card to lay, 1 a trick card): the summed log scores,
    // [reading of the plays][sharpness], and the baseline's, over `decisions`; and how often the
    // true deal itself was ruled out (a fault in the reading).
    std::array<std::array<std::array<double, Sharpnesses.size()>, Agreements.size()>, 2> scores{};
    std::array<double, 2> baseline{};
    std::array<int, 2> decisions{}, truthRuledOut{};

    int TrickCard(const SeatView& view) override {
        Probe(view, true);
        return StrongPlayer::TrickCard(view);
    }
    int LayoutCard(const SeatView& view) override {
        Probe(view, false);
        return StrongPlayer::LayoutCard(view);
    }

private:
    void Probe(const SeatView& view, bool tricks) {
        const SeatKnowledge knowledge = KnowledgeOf(view);
        const HiddenCards hidden = HiddenCardsOf(knowledge, tricks);
        if (CountOf(hidden.unseen) == 0)
            return;
        Hands truth{};
        for (int seat = 0; seat < SeatCount; ++seat)
            truth[seat] = HandSet(table_.Seats[seat].Cards);
        if (PlayLogLikelihood(knowledge, truth, PlayModel{0.5, 0.5}) == ImpossibleDeal)
            ++truthRuledOut[tricks];
        Pcg32 random(SeedOf(knowledge));
        std::vector<Hands> pool(static_cast<std::size_t>(deals_));
        // Per deal: how many hidden cards it puts where they are.
        std::vector<std::array<int, DeckSize>> right(pool.size());
        std::vector<std::array<double, Agreements.size()>> play(pool.size());
        std::vector<std::array<double, Sharpnesses.size()>> choice(pool.size());
        for (std::size_t i = 0; i < pool.size(); ++i) {
            pool[i] = SampleHiddenHands(hidden, random);
            pool[i][knowledge.seat] = truth[knowledge.seat];
            for (int seat = 0; seat < SeatCount; ++seat)
                ForEachCard(pool[i][seat] & hidden.unseen,
                            [&](int card) { right[i][card] = (truth[seat] & Bit(card)) != 0; });
            for (std::size_t a = 0; a < Agreements.size(); ++a) {
                const PlayReading& reading = Agreements[a];
                play[i][a] =
                    reading.playouts
                        ? PlayoutLogLikelihood(knowledge, pool[i], reading.parameter)
                        : PlayLogLikelihood(knowledge, pool[i],
                                            PlayModel{reading.parameter, reading.parameter});
            }
            for (std::size_t s = 0; s < Sharpnesses.size(); ++s)
                choice[i][s] = ChoiceLogLikelihood(knowledge, pool[i], ChoiceModel{Sharpnesses[s]});
        }
        auto score = [&](auto logWeight) {
            std::vector<double> weights(pool.size());
            double top = ImpossibleDeal;
            for (std::size_t i = 0; i < pool.size(); ++i)
                top = std::max(top, weights[i] = logWeight(i));
            double total = 0;
            for (double& weight : weights)
                total += weight = top == ImpossibleDeal ? 1.0 : std::exp(weight - top);
            double sum = 0;
            ForEachCard(hidden.unseen, [&](int card) {
                double p = 0;
                for (std::size_t i = 0; i < pool.size(); ++i)
                    p += weights[i] * right[i][card];
                sum += std::log(std::max(p / total, 1e-3));
            });
            return sum / CountOf(hidden.unseen);
        };
        baseline[tricks] += score([](std::size_t) { return 0.0; });
        for (std::size_t a = 0; a < Agreements.size(); ++a) {
            for (std::size_t s = 0; s < Sharpnesses.size(); ++s) {
                scores[tricks][a][s] += score([&](std::size_t i) {
                    return play[i][a] == ImpossibleDeal ? ImpossibleDeal
                                                        : play[i][a] + choice[i][s];
                });
            }
        }
        ++decisions[tricks];
    }

    const MavoTable& table_;
    int deals_;
};

} // namespace

int main(int argc, char** argv) {
    const int matches = argc > 1 ? std::atoi(argv[1]) : 20;
    const auto seed = static_cast<std::uint32_t>(argc > 2 ? std::atoi(argv[2]) : 1);
    const int deals = argc > 3 ? std::max(1, std::atoi(argv[3])) : 400;
    bench::SilentHost host;
    SeededRandom random(seed);
    MavoTable table(host, random);
    host.table = &table;
    ProbePlayer probe(table, deals);
    StrongPlayer others[2];
    table.SetComputerPlayer(1, &probe);
    table.SetComputerPlayer(2, &others[0]);
    table.SetComputerPlayer(3, &others[1]);
    for (int match = 0; match < matches; ++match)
        bench::PlayMatchPressingFirstLegal(table);

    std::printf("seat 1 among Strong seats (the human seat presses its first legal card), %d "
                "matches, seed %u, %d deals\n",
                matches, seed, deals);
    for (int kind : {1, 0}) {
        std::printf("%s, %d decisions; the true deal ruled out in %d\n",
                    kind ? "trick cards" : "cards to lay", probe.decisions[kind],
                    probe.truthRuledOut[kind]);
        std::printf("mean log weight of each hidden card's true seat, dealing alike: %.4f\n",
                    probe.baseline[kind] / probe.decisions[kind]);
        std::printf("gain over dealing alike, by reading of the plays (rows) and sharpness "
                    "(columns):\n%22s",
                    "");
        for (double sharpness : Sharpnesses)
            std::printf("  %7.3f", sharpness);
        std::printf("\n");
        for (std::size_t a = 0; a < Agreements.size(); ++a) {
            std::printf("%-22s", Agreements[a].name);
            for (std::size_t s = 0; s < Sharpnesses.size(); ++s)
                std::printf("  %+7.4f", (probe.scores[kind][a][s] - probe.baseline[kind]) /
                                            probe.decisions[kind]);
            std::printf("\n");
        }
    }
    return 0;
}
