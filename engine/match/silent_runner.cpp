// The silent runner: a match carried from decision to decision by its seats' players.
#include "engine/match/silent_runner.h"

#include "engine/seat_view.h"

#include <stdexcept>
#include <string>

namespace mavo {

// Runs a match as a loop: NextDecision says what is due, and the loop either advances past a stop
// or applies the answer of the seat's player. It ends when a seat without a player must decide or
// nothing is left to do. Each step's events gather in one buffer, which is handed to the listener
// and emptied before the match moves again, so the listener sees the table as that step left it.
Decision SilentRunner::NewMatch() {
    match_.NewMatch(Events());
    Tell();
    return Run();
}

void SilentRunner::PlayMatch() {
    if (NewMatch().kind != Decision::Kind::Nothing)
        throw std::logic_error("a silent match stopped at a seat that has no player");
}

Decision SilentRunner::Run() {
    for (;;) {
        const Decision decision = match_.NextDecision();
        switch (decision.kind) {
        case Decision::Kind::Continue:
            match_.Advance(Events());
            break;
        case Decision::Kind::Contract:
        case Decision::Kind::Card:
            if (players_[decision.seat] == nullptr)
                return decision;
            // Ask throws on a move the rules refuse, so the move goes in without a second check;
            // Play takes an unchecked move and uses ApplyAction.
            match_.ApplyLegalAction(Ask(decision), Events());
            break;
        case Decision::Kind::Nothing:
            return decision;
        }
        Tell();
    }
}

bool SilentRunner::Play(int action) {
    if (!match_.ApplyAction(action, Events()))
        return false;
    Tell();
    // The decision Run stops at is dropped here; the match's NextDecision still gives it.
    Run();
    return true;
}

int SilentRunner::Ask(const Decision& decision) const {
    ComputerPlayer& player = *players_[decision.seat];
    if (decision.kind == Decision::Kind::Contract) {
        const SeatView view(match_, decision.seat, SeatView::Ask::Contract);
        const int contract = player.Contract(view);
        if (!view.IsLegal(contract))
            throw std::logic_error("seat " + std::to_string(decision.seat) + " picked contract " +
                                   std::to_string(contract) + ", which it cannot choose");
        return contract;
    }
    const bool laying = match_.InLayoutContract();
    const SeatView view(match_, decision.seat,
                        laying ? SeatView::Ask::LayoutCard : SeatView::Ask::TrickCard);
    const int slot = laying ? player.LayoutCard(view) : player.TrickCard(view);
    if (!view.IsLegal(slot))
        throw std::logic_error("seat " + std::to_string(decision.seat) + " picked slot " +
                               std::to_string(slot) + ", which it may not play");
    return slot;
}

void SilentRunner::Tell() {
    if (!listener_)
        return;
    for (const MatchEvent& event : events_)
        listener_(match_, event);
    // Without this the next step would tell these events again.
    events_.clear();
}

} // namespace mavo
