#include "engine/players/expert_search.h"

#include "engine/match/contract_state.h"
#include "engine/players/choice_evidence.h"
#include "engine/players/rollout_policy.h"
#include "engine/players/search_tools.h"
#include "engine/random_source.h"
#include "engine/rules/contracts.h"
#include "engine/rules/layout_rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>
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
    const int deals = knowledge.contract == MavoLayout ? budget.cardPlayouts : budget.trickDeals;
    const int count = std::max(8, deals / candidates);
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
// chance of winning in billionths, and where that chance is all but settled either way, its
// margin over the best of the others.
std::int64_t Value(const SeatKnowledge& knowledge, const ContractState& game,
                   const ExpertBudget& budget) {
    if (!budget.playToWin)
        return game.Points[knowledge.seat];
    std::array<std::int64_t, SeatCount> totals{};
    std::int64_t margin = std::numeric_limits<std::int64_t>::max();
    for (int seat = 0; seat < SeatCount; ++seat)
        totals[seat] = std::int64_t{knowledge.scores[seat]} + game.Points[seat];
    for (int seat = 0; seat < SeatCount; ++seat) {
        if (seat != knowledge.seat)
            margin = std::min(margin, totals[knowledge.seat] - totals[seat]);
    }
    const int toCome = ContractsPerMatch - 1 - knowledge.gamesPlayed;
    return std::llround(MatchWinChance(totals, knowledge.seat, toCome, budget.matchSpread) * 1e9) +
           margin;
}

// A candidate card's playouts on one deal. The seat's own next `lookahead` choices of more
// than one card are each tried in turn, keeping the best for the seat, so that the value of
// a card does not rest on the rollout policy playing the seat's own hand well; every other
// card is the rollout policy's.
class CandidatePlayouts {
public:
    CandidatePlayouts(const SeatKnowledge& knowledge, const ExpertBudget& budget)
        : knowledge_(knowledge), budget_(budget) {}

    std::int64_t ValueAfter(ContractState game, int lookahead) {
        for (int seat = game.ToPlay(); seat >= 0; seat = game.ToPlay()) {
            const CardSet choices =
                game.InLayoutContract() ? LayableCards(game.Hands[seat], game.Laid) : game.Legal();
            if (seat == knowledge_.seat && lookahead > 0 && CountOf(choices) > 1) {
                std::int64_t best = std::numeric_limits<std::int64_t>::min();
                ForEachCard(choices, [&](int card) {
                    ContractState next = game;
                    next.Play(card);
                    best = std::max(best, ValueAfter(next, lookahead - 1));
                });
                return best;
            }
            game.Play(game.InLayoutContract() ? LayoutPolicyCard(game, seat, choices)
                                              : TrickPolicyCard(game, seat));
        }
        ++playouts_;
        return Value(knowledge_, game, budget_);
    }

    // The playouts played out to their end so far.
    std::int64_t Playouts() const { return playouts_; }

private:
    const SeatKnowledge& knowledge_;
    const ExpertBudget& budget_;
    std::int64_t playouts_ = 0;
};

int BestOnWeighedDeals(const SeatKnowledge& knowledge, const HiddenCards& hidden,
                       ContractState start, const ExpertBudget& budget,
                       const std::vector<int>& slots) {
    Pcg32 random(SeedOf(knowledge));
    const std::vector<WeighedDeal> deals =
        LikelyDeals(knowledge, hidden, budget, static_cast<int>(slots.size()), random);
    const int lookahead = start.InLayoutContract() ? 0 : budget.trickLookahead;
    CandidatePlayouts playouts(knowledge, budget);
    std::vector<std::int64_t> totals(slots.size(), 0);
    for (const WeighedDeal& deal : deals) {
        // The deals come in the random order they were sampled in, so the ones played out
        // before the playouts run out are as fair a sample as all of them.
        if (playouts.Playouts() >= budget.trickPlayouts)
            break;
        start.Hands = deal.hands;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            ContractState game = start;
            game.Play(knowledge.hand[slots[i]]);
            totals[i] += std::int64_t{deal.copies} * playouts.ValueAfter(game, lookahead);
        }
    }
    return BestSlot(slots, totals);
}

} // namespace

double MatchWinChance(const std::array<std::int64_t, SeatCount>& totals, int seat, int toCome,
                      double spread) {
    // Two seats' totals drift apart by the spread of their difference.
    const double apart = spread * std::sqrt(2.0 * std::max(toCome, 0));
    double chance = 1.0;
    for (int other = 0; other < SeatCount; ++other) {
        if (other == seat)
            continue;
        const double lead = static_cast<double>(totals[seat] - totals[other]);
        // Every seat with the best total wins, so a tie at the end is a win.
        chance *= apart <= 0 ? (lead >= 0 ? 1.0 : 0.0)
                             : 0.5 * std::erfc(-lead / (apart * std::numbers::sqrt2));
    }
    return chance;
}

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
    budget.trickDeals = std::max(1, budget.trickDeals * percent / 100);
    budget.trickPlayouts = std::max<std::int64_t>(1, budget.trickPlayouts * percent / 100);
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
