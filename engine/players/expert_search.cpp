#include "engine/players/expert_search.h"

#include "engine/match/contract_state.h"
#include "engine/players/choice_evidence.h"
#include "engine/players/search_tools.h"
#include "engine/random_source.h"
#include "engine/rules/contracts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace mavo::players {

namespace {

using Hands = std::array<CardSet, SeatCount>;

// A deal and how many of the deals played out are it.
struct WeighedDeal {
    Hands hands{};
    int copies = 0;
};

// `count` deals drawn from `pool` in proportion to their weights (systematic resampling:
// one random offset, evenly spaced draws), returned as distinct deals with their copies.
std::vector<WeighedDeal> Resample(const std::vector<Hands>& pool,
                                  const std::vector<double>& logWeights, int count, Pcg32& random) {
    const double top = *std::max_element(logWeights.begin(), logWeights.end());
    std::vector<double> weights(pool.size());
    double total = 0;
    for (std::size_t i = 0; i < pool.size(); ++i) {
        // With no possible deal at all (the model is wrong somewhere), every deal counts alike.
        weights[i] = top == ImpossibleDeal             ? 1.0
                     : logWeights[i] == ImpossibleDeal ? 0.0
                                                       : std::exp(logWeights[i] - top);
        total += weights[i];
    }
    std::vector<WeighedDeal> drawn;
    const double step = total / count;
    double next = step * (random.Next() / 4294967296.0);
    double reached = 0;
    for (std::size_t i = 0; i < pool.size(); ++i) {
        reached += weights[i];
        int copies = 0;
        while (next < reached) {
            ++copies;
            next += step;
        }
        if (copies > 0)
            drawn.push_back({pool[i], copies});
    }
    return drawn;
}

// The deals to play out for a card decision: as many as the budget allows for `candidates`,
// each drawn from a pool of sampled deals in proportion to how well it explains the play.
std::vector<WeighedDeal> LikelyDeals(const SeatKnowledge& knowledge, const HiddenCards& hidden,
                                     const ExpertBudget& budget, int candidates, Pcg32& random) {
    const int count = std::max(8, budget.cardPlayouts / candidates);
    const CardSet own = HandSet(knowledge.hand);
    // In "Mavo" the play tells who could not lay; in a trick contract the sampler keeps the
    // known voids already, and the cards tell more only with a trick agreement.
    bool othersPlayed = false;
    for (const PlayedCard& played : knowledge.played)
        othersPlayed = othersPlayed || played.seat != knowledge.seat;
    const bool playTells =
        othersPlayed && (knowledge.contract == MavoLayout || budget.model.trickAgreement > 0);
    const bool choiceTells = budget.choice.sharpness != 0 && ChoiceTells(knowledge);
    const bool evidence = playTells || choiceTells;
    const int poolSize = evidence ? count * std::max(1, budget.poolFactor) : count;

    std::vector<Hands> pool(static_cast<std::size_t>(poolSize));
    std::vector<double> logWeights(pool.size(), 0.0);
    for (std::size_t i = 0; i < pool.size(); ++i) {
        pool[i] = SampleHiddenHands(hidden, random);
        pool[i][knowledge.seat] = own;
        if (playTells)
            logWeights[i] = PlayLogLikelihood(knowledge, pool[i], budget.model);
        if (choiceTells && logWeights[i] != ImpossibleDeal)
            logWeights[i] += ChoiceLogLikelihood(knowledge, pool[i], budget.choice);
    }
    if (!evidence) {
        std::vector<WeighedDeal> deals;
        for (const Hands& hands : pool)
            deals.push_back({hands, 1});
        return deals;
    }
    return Resample(pool, logWeights, count, random);
}

// What a playout is worth to the seat: its own points or, playing to win the match, its
// total after the contract less the best total of the others.
std::int64_t Value(const SeatKnowledge& knowledge, const ContractState& game,
                   const ExpertBudget& budget) {
    if (!budget.playToWin)
        return game.Points[knowledge.seat];
    std::int64_t rival = std::numeric_limits<std::int64_t>::min();
    for (int seat = 0; seat < SeatCount; ++seat) {
        if (seat != knowledge.seat)
            rival = std::max<std::int64_t>(rival, std::int64_t{knowledge.scores[seat]} +
                                                      game.Points[seat]);
    }
    return std::int64_t{knowledge.scores[knowledge.seat]} + game.Points[knowledge.seat] - rival;
}

int BestOnWeighedDeals(const SeatKnowledge& knowledge, const HiddenCards& hidden,
                       ContractState start, const ExpertBudget& budget,
                       const std::vector<int>& slots) {
    Pcg32 random(SeedOf(knowledge));
    const std::vector<WeighedDeal> deals =
        LikelyDeals(knowledge, hidden, budget, static_cast<int>(slots.size()), random);
    std::vector<std::int64_t> totals(slots.size(), 0);
    for (const WeighedDeal& deal : deals) {
        start.Hands = deal.hands;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            ContractState game = start;
            game.Play(knowledge.hand[slots[i]]);
            PlayOut(game);
            totals[i] += std::int64_t{deal.copies} * Value(knowledge, game, budget);
        }
    }
    return BestSlot(slots, totals);
}

} // namespace

ExpertBudget ExpertBudgetFromEnvironment() {
    ExpertBudget budget;
    const char* text = std::getenv("MAVO_EXPERT_BUDGET");
    if (text == nullptr)
        return budget;
    const std::string_view value(text);
    int percent = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), percent);
    if (error != std::errc{} || end != value.data() + value.size() || percent < 1 ||
        percent > 10000)
        return budget;
    budget.cardPlayouts = std::max(1, budget.cardPlayouts * percent / 100);
    budget.contractSamples = std::max(1, budget.contractSamples * percent / 100);
    return budget;
}

ExpertSearch::ExpertSearch(ExpertBudget budget) : budget_(budget) {
    // The hand values are fitted once, on first use: here, so that no decision waits for it.
    HandValueSpread(MavoLayout);
}

int ExpertSearch::TrickSlot(const SeatKnowledge& knowledge) const {
    const std::vector<int> slots = LegalTrickSlots(knowledge);
    if (slots.size() == 1)
        return slots.front();
    return BestOnWeighedDeals(knowledge, HiddenCardsOf(knowledge, true), TrickStart(knowledge),
                              budget_, slots);
}

int ExpertSearch::LaySlot(const SeatKnowledge& knowledge) const {
    const std::vector<int> slots = LegalLaySlots(knowledge);
    if (slots.size() == 1)
        return slots.front();
    const HiddenCards hidden = HiddenCardsOf(knowledge, false);
    return BestOnWeighedDeals(knowledge, hidden, LayStart(knowledge, hidden), budget_, slots);
}

int ExpertSearch::Contract(const SeatKnowledge& knowledge) const {
    const std::vector<int> open = OpenContracts(knowledge);
    if (open.size() == 1)
        return open.front();

    // What this hand scores in each open contract, over deals of the other cards.
    HiddenCards hidden;
    hidden.seat = knowledge.seat;
    hidden.counts = {HandSize, HandSize, HandSize, HandSize};
    const CardSet own = HandSet(knowledge.hand);
    hidden.unseen = AllCards & ~own;
    Pcg32 random(SeedOf(knowledge));
    std::vector<std::int64_t> totals(open.size(), 0);
    for (int sample = 0; sample < budget_.contractSamples; ++sample) {
        std::array<CardSet, SeatCount> hands = SampleHiddenHands(hidden, random);
        hands[knowledge.seat] = own;
        for (std::size_t i = 0; i < open.size(); ++i) {
            ContractState game;
            game.Contract = open[i];
            game.Hands = hands;
            game.Chooser = knowledge.seat;
            game.Start();
            PlayOut(game);
            totals[i] += game.Points[knowledge.seat];
        }
    }
    // Every open contract is chosen once with some hand anyway: a contract is worth taking
    // now by how much better this hand does in it than a later hand is likely to, and a
    // contract whose value swings much from hand to hand is worth keeping for a hand that
    // fits it, the more so the more choices are still to come.
    const double later = static_cast<double>(open.size() - 1) / (ContractCount - 1);
    std::size_t best = 0;
    double bestWorth = 0;
    for (std::size_t i = 0; i < open.size(); ++i) {
        const ValueSpread spread = HandValueSpread(open[i]);
        const double worth = static_cast<double>(totals[i]) / budget_.contractSamples -
                             static_cast<double>(ContractTotal(open[i])) / SeatCount - spread.mean -
                             budget_.keepForLater * later * spread.deviation;
        if (i == 0 || worth > bestWorth) {
            best = i;
            bestWorth = worth;
        }
    }
    return open[best];
}

} // namespace mavo::players
