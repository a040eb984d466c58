// Options > Animate Cards: the window shows the deals, the cards played and the finished
// tricks moving over the table, derived from the match's events. While cards move the
// runner waits, as it does through the pause after a trick; with the option off nothing
// here runs and the table is the one it always was.
#include "ui/table_view.h"
#include "ui/tfrm_mavo.h"

void TfrmMavo::miAnimateCardsClick(bool checked) {
    // A movement under way runs to its end.
    animate_ = checked;
    settings_.setAnimate(checked);
}

bool TfrmMavo::CardsMove(const mavo::MatchEvent& event) {
    if (!animate_ || replay_ != nullptr)
        return false;
    using Kind = mavo::MatchEvent::Kind;
    const int pause = cardTable_.TrickPauseMs;
    const auto resume = [this] { cardTable_.Resume(); };
    switch (event.kind) {
    case Kind::Dealt:
        // A match's first deal goes out once the table has been cleared for it
        // (MatchStarted). Between contracts the new hand stays face down until the
        // contract is chosen, as the table has always shown it.
        if (cardTable_.ChoosePending)
            return false;
        return StartMovement(mavo::DealMovement(pause, false), resume);
    case Kind::MatchStarted:
        return StartMovement(mavo::DealMovement(pause, true), resume);
    case Kind::CardPlayed:
        return StartMovement(mavo::PlayMovement(mavo::SnapshotOf(cardTable_, aids_, -1), drawnHand_,
                                                event.seat, event.card, pause),
                             resume);
    default:
        return false;
    }
}

void TfrmMavo::GatherTrick() {
    // The runner named the winner in the hand caption before the pause.
    const int winner = cardTable_.Captions.HandSeat;
    if (winner < 0 || !StartMovement(mavo::GatherMovement(mavo::SnapshotOf(cardTable_, aids_, -1),
                                                          winner, cardTable_.TrickPauseMs),
                                     [this] { cardTable_.Resume(); }))
        cardTable_.Resume();
}

bool TfrmMavo::StartMovement(mavo::CardMovement movement, std::function<void()> then) {
    if (movement.flights.empty())
        return false;
    const bool repaint = movement.repaintAtEnd;
    if (!animator_->Start(std::move(movement), [this, repaint, then = std::move(then)] {
            if (repaint)
                RequestPaint();
            then();
        }))
        return false;
    // The table underneath, without the moving cards, drawn once for the whole movement.
    RepaintTable();
    return true;
}
