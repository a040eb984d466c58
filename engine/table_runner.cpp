// The runner of the table: one move of the human carried through the match, the computer
// seats asked in turn, and every event shown through the host as the game shows it.
#include "engine/mavo_table.h"

#include <algorithm>
#include <stdexcept>

namespace mavo {

// Each seat's entry in players_ starts out pointing at this object's own classic_, so a player can
// be asked before SetComputerPlayer is ever called.
MavoTable::MavoTable(TableHost& host, RandomSource& random)
    : Match(random), host_(host),
      classic_(random), players_{&classic_, &classic_, &classic_, &classic_} {
    AcceptClicks = true;
    events_.reserve(16);
}

// A null player puts the seat back on classic_. Only the pointer is kept, so the player must
// outlive its use here; seat is used as an index unchecked.
void MavoTable::SetComputerPlayer(int seat, ComputerPlayer* player) {
    players_[seat] = player != nullptr ? player : &classic_;
}

// Only picks: the contract is marked as chosen later, when AskForContract applies the host's
// answer. A full row gives NoContract, which AskForContract takes as a chooser closed without a
// choice.
int MavoTable::PickComputerContract() {
    const auto& row = PlayedGames[Chooser];
    if (std::all_of(row.begin(), row.end(), [](bool chosen) { return chosen; }))
        return NoContract; // nothing left to choose
    const SeatView view(*this, Chooser, SeatView::Ask::Contract);
    const int contract = players_[Chooser]->Contract(view);
    if (contract < 0 || contract >= ContractCount || PlayedGames[Chooser][contract])
        throw std::logic_error("seat " + std::to_string(Chooser) + " picked contract " +
                               std::to_string(contract) + ", which it cannot choose");
    return contract;
}

// Sets up a match without driving it. The events are dropped unshown and the host hears only
// Dealt, so the contract is still to be asked for when HandleMove finds ChoosePending.
void MavoTable::StartMatch() {
    events_.clear();
    shown_ = 0;
    suspended_ = false;
    abandoned_ = false;
    Match::NewMatch(&events_);
    // Only the deal is shown here; the New command shows the rest.
    host_.Dealt();
    events_.clear();
}

void MavoTable::NewMatch() {
    events_.clear();
    shown_ = 0;
    suspended_ = false;
    abandoned_ = false;
    AcceptClicks = false;
    Match::NewMatch(&events_);
    Drive();
}

// With humanDone the slot is ignored and the human's turn is passed. Otherwise an illegal card
// brings a beep and a box, while a press on an empty or missing slot is neither legal nor illegal
// and just returns the table to waiting.
void MavoTable::HandleMove(int slot, bool humanDone) {
    // Between the end of a match and the next New the table stays as it is; a move while
    // the runner is under way belongs to nobody.
    if (MatchOver() || suspended_)
        return;
    AcceptClicks = false;
    // The press that gets here only opens the chooser; its slot is not played afterwards.
    if (ChoosePending) {
        // The opening contract is still to be chosen (a match set up by hand).
        Drive();
        return;
    }
    if (!humanDone && !IsLegalSlot(slot)) {
        if (IsIllegalSlot(slot)) {
            host_.Beep();
            host_.Announce(MessageKind::Error, {Announcement::What::IllegalMove, HumanSeat});
        }
        WaitForPlayer();
        return;
    }
    // Whatever the table was set to, the human is the one to move now.
    AwaitHumanCard();
    events_.clear();
    shown_ = 0;
    if (humanDone)
        PassHumanTurn(&events_);
    else
        ApplyLegalAction(slot, &events_);
    Drive();
}

void MavoTable::Resume() {
    if (!suspended_)
        return;
    // Cleared before driving on, because Drive may suspend again and set it anew.
    suspended_ = false;
    Drive();
}

// Alternates between showing the queued events and taking the next decision, which queues more. It
// leaves the loop when the host takes over the time, when no contract is chosen, or when the table
// waits for the human. The place reached is held in events_ and shown_, so a later call carries on
// from there.
void MavoTable::Drive() {
    for (;;) {
        while (shown_ < events_.size()) {
            // shown_ moves on before the event is presented: after a suspension Resume goes on
            // with the next event instead of repeating this one, and Present can look ahead at
            // events_[shown_].
            const MatchEvent event = events_[shown_++];
            if (Present(event)) {
                suspended_ = true;
                return;
            }
        }
        events_.clear();
        shown_ = 0;
        const Decision decision = NextDecision();
        switch (decision.kind) {
        case Decision::Kind::Continue:
            Advance(&events_);
            break;
        case Decision::Kind::Contract:
            // Nothing has been applied yet, so after Resume the loop comes back to NextDecision
            // and asks the host again.
            if (host_.DecisionDue(decision.seat)) {
                suspended_ = true;
                return;
            }
            if (!AskForContract()) {
                abandoned_ = true;
                return;
            }
            break;
        case Decision::Kind::Card:
            if (decision.seat == HumanSeat) {
                WaitForPlayer();
                return;
            }
            if (host_.DecisionDue(decision.seat)) {
                suspended_ = true;
                return;
            }
            ApplyLegalAction(AskForCard(decision.seat), &events_);
            break;
        case Decision::Kind::Nothing:
            WaitForPlayer();
            return;
        }
    }
}

void MavoTable::WaitForPlayer() {
    RequestPaint();
    AcceptClicks = true;
    host_.WaitingForPlayer();
}

// Until ApplyLegalAction records the answer, CurrentGame still names the contract before this one;
// that is why the clearing test comes first. False means nothing was chosen and nothing recorded.
bool MavoTable::AskForContract() {
    // The chooser of a contract after the first: the table is cleared after the layout
    // contract, before the beep.
    if (!ChoosePending && CurrentGame == MavoLayout)
        host_.ClearWholeTable();
    host_.Beep();
    const int contract = host_.ChooseContract();
    if (contract == NoContract)
        return false;
    if (contract < 0 || contract >= ContractCount || PlayedGames[Chooser][contract])
        throw std::logic_error("seat " + std::to_string(Chooser) + " was given contract " +
                               std::to_string(contract) + ", which it cannot choose");
    ApplyLegalAction(contract, &events_);
    return true;
}

// The view is built for the same question the player is asked, and its answer is checked against
// that view before anything on the table changes.
int MavoTable::AskForCard(int seat) {
    const SeatView view(*this, seat,
                        InLayoutContract() ? SeatView::Ask::LayoutCard : SeatView::Ask::TrickCard);
    const int slot =
        InLayoutContract() ? players_[seat]->LayoutCard(view) : players_[seat]->TrickCard(view);
    if (!view.IsLegal(slot))
        throw std::logic_error("seat " + std::to_string(seat) + " picked slot " +
                               std::to_string(slot) + ", which it may not play");
    return slot;
}

// True means the host has taken over and will call Resume; Drive then stops with the remaining
// events still queued.
bool MavoTable::Present(const MatchEvent& event) {
    using Kind = MatchEvent::Kind;
    host_.EventShown(event);
    switch (event.kind) {
    case Kind::Dealt:
        host_.Dealt();
        return host_.CardsMove(event);
    case Kind::MatchStarted:
        host_.ClearWholeTable();
        RequestPaint();
        return host_.CardsMove(event);
    case Kind::ContractChosen:
        host_.ContractChosen(event.seat, event.contract);
        if (event.flag) {
            // The opening contract: an opening pass is shown under the old captions.
            captionOwed_ = shown_ < events_.size() && events_[shown_].kind == Kind::Passed;
            if (!captionOwed_) {
                SetGameCaption();
                RequestPaint();
            }
            return false;
        }
        if (event.contract == MavoLayout)
            host_.ClearWholeTable();
        SetGameCaption();
        return false;
    case Kind::TurnBegins:
        return host_.ComputerTurnBegins(event.seat);
    case Kind::CardPlayed:
        host_.CardPlayed(event.seat, event.card);
        return host_.CardsMove(event);
    case Kind::TrickWon: {
        // The caption keeps the name the winner has now, whatever it is called later.
        Captions.HandSeat = event.seat;
        Captions.HandName = Seats[event.seat].Name;
        host_.TrickSettled(event.seat, event.value);
        RequestPaint();
        // Painted before the pause, so that the completed trick is on the screen while the time
        // runs.
        host_.RepaintNow();
        return host_.Pause(TrickPauseMs);
    }
    case Kind::Passed:
    case Kind::Skipped:
    case Kind::Finished:
        if (event.flag)
            RequestPaint();
        AnnounceSeat(event.kind == Kind::Passed    ? Announcement::What::Passed
                     : event.kind == Kind::Skipped ? Announcement::What::Skipped
                                                   : Announcement::What::Finished,
                     event.seat);
        if (captionOwed_) {
            captionOwed_ = false;
            SetGameCaption();
            RequestPaint();
        }
        return false;
    case Kind::ContractEnded:
        RequestPaint();
        host_.ShowScores();
        return false;
    case Kind::MatchEnded:
        RequestPaint();
        host_.Beep();
        host_.Announce(MessageKind::Confirmation, {Announcement::What::GameOver, -1});
        host_.RecordMatchResult();
        return false;
    }
    return false;
}

// Shows everything in one go: the answers of Present are ignored and suspended_ stays unset, so a
// Resume from the host does nothing here.
void MavoTable::PresentAll() {
    while (shown_ < events_.size())
        Present(events_[shown_++]);
    events_.clear();
    shown_ = 0;
}

void MavoTable::AnnounceSeat(Announcement::What what, int seat) {
    host_.Beep();
    host_.Announce(MessageKind::Information, {what, seat});
}

// CurrentGame must already be the new contract. The last trick's winner goes too, as it belongs to
// the contract before.
void MavoTable::SetGameCaption() {
    Captions.Game = CurrentGame;
    Captions.HandSeat = -1;
    Captions.HandName.clear();
}

PlayResult MavoTable::HumanPlay(int slot, int position) {
    const PlayResult result = Match::HumanPlay(slot, position, &events_);
    PresentAll();
    return result;
}

PlayResult MavoTable::ComputerPlay(TCards& seat, int position) {
    // The index comes from the address, so seat must be an element of Seats itself, not a copy:
    // &Seats[2] gives 2.
    const int index = static_cast<int>(&seat - Seats.data());
    PlayResult result = PlayResult::NoCards;
    switch (BeginComputerTurn(index, &events_)) {
    case TurnStart::PicksCard:
        result = ComputerPlaySlot(index, AskForCard(index), position, &events_);
        break;
    case TurnStart::NoCards:
        // A seat with an empty hand counts as having played in a trick contract, but reports
        // NoCards in the layout contract.
        result = InLayoutContract() ? PlayResult::NoCards : PlayResult::TrickCard;
        break;
    case TurnStart::Skipped:
        result = PlayResult::NoCards;
        break;
    case TurnStart::Passed:
        result = PlayResult::LaidOrPassed;
        break;
    }
    PresentAll();
    return result;
}

} // namespace mavo
