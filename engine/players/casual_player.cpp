/*
 * Plays by rules of thumb, at times swapping a lead or layout card for another legal one;
 * contracts come from a sampled search.
 */
#include "engine/players/casual_player.h"

#include "engine/players/seat_knowledge.h"
#include "engine/players/strong_search.h"
#include "engine/seat_view.h"

namespace mavo::players {

namespace {

int Below(Pcg32& random, int n) {
    // The high half of the product lies in 0..n-1: for n = 4, a draw of 0x80000000 gives 2.
    return static_cast<int>((std::uint64_t{random.Next()} * static_cast<std::uint32_t>(n)) >> 32);
}

} // namespace

int CasualPlayer::MaybeMisjudged(const SeatView& view, int ruleOfThumb, int percent) {
    const SeatView::Choices legal = view.Legal();
    // A lone legal card returns before any draw, so the range drawn from below is at least 1.
    if (legal.count < 2 || Below(random_, 100) >= percent)
        return ruleOfThumb;
    // Any of the other legal cards, as a player who did not think it through would.
    int pick = Below(random_, legal.count - 1);
    for (int i = 0; i < legal.count; ++i) {
        if (legal.values[i] == ruleOfThumb)
            continue;
        // With legal cards 3, 5, 9, rule of thumb 5 and pick 1, this returns 9.
        if (pick-- == 0)
            return legal.values[i];
    }
    return ruleOfThumb;
}

int CasualPlayer::TrickCard(const SeatView& view) {
    const int ruleOfThumb = rulesOfThumb_.TrickCard(view);
    // Play position 0 still empty means this seat leads.
    const bool leading = view.Trick()[0] == NoCard;
    return leading ? MaybeMisjudged(view, ruleOfThumb, MisjudgedLeadPercent) : ruleOfThumb;
}

int CasualPlayer::LayoutCard(const SeatView& view) {
    return MaybeMisjudged(view, rulesOfThumb_.LayoutCard(view), MisjudgedLayPercent);
}

int CasualPlayer::Contract(const SeatView& view) {
    SearchBudget quickLook;
    quickLook.contractSamples = ContractDeals;
    return StrongSearch(quickLook).Contract(KnowledgeOf(view));
}

} // namespace mavo::players
