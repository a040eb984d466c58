#pragma once

#include "engine/cards.h"
#include "engine/match/match.h"
#include "engine/players/classic_player.h"
#include "engine/players/computer_player.h"
#include "engine/random_source.h"
#include "engine/seat_view.h"
#include "engine/table_captions.h"
#include "engine/table_host.h"
#include "engine/trick_pauses.h"

#include <array>
#include <cstddef>

namespace mavo {

// The card table: a match and the runner that plays it through a host. The runner asks
// the computer seats for their moves, takes the human's from the host's presses and
// contract chooser, and shows every event of the match through the host in the order the
// game has always shown them: beeps, boxes, the score dialog, the pause after a trick.
// It never waits by itself: a host that takes time (the window's pause) hands control
// back and calls Resume when the time is up.
//
// A host drives a whole match with NewMatch, then PlaySlot until MatchOver; it reads the
// table through a const reference and writes nothing into it.
class MavoTable : public Match {
public:
    MavoTable(TableHost& host, RandomSource& random);
    MavoTable(const MavoTable&) = delete;
    MavoTable& operator=(const MavoTable&) = delete;

    // --- What the table shows beside the match ---
    // The contract and the trick winner the captions name.
    TableCaptions Captions;
    // The table takes the human's presses: the runner waits for the human's move.
    bool AcceptClicks = false;
    // The pause after each completed trick; only its length is the player's to choose.
    int TrickPauseMs = mavo::DefaultTrickPauseMs;

    // --- Who decides for each seat (the Classic player unless told otherwise) ---
    // nullptr gives the seat back to the Classic player. The table does not own players.
    void SetComputerPlayer(int seat, ComputerPlayer* player);
    ComputerPlayer& PlayerOf(int seat) { return *players_[seat]; }
    // The contract the Chooser's player picks, one it has not chosen yet; NoContract when
    // the Chooser has chosen every contract already. Nothing is marked: the table records
    // the contract once its host's chooser returns it.
    int PickComputerContract();

    // --- Starting a match ---
    // The table state a New command starts a match from (flags, hands, scores, a deal).
    void StartMatch();
    // The New command as a whole: match start, table cleared, the first chooser.
    void NewMatch();

    // --- The human's moves ---
    // The human plays the card in hand slot `slot` (the window's press on it). A card the
    // rules refuse is announced as an illegal move and nothing else happens; an empty slot
    // or NoSlot plays nothing. Either way the table takes the next move afterwards.
    void PlaySlot(int slot) { HandleMove(slot, false); }
    // A continuation call: the human's turn has gone by without a card, and the seats
    // after the human play on.
    void PassTurn() { HandleMove(NoSlot, true); }
    // One move of the human carried through everything after it, up to the human's next
    // move. humanDone: the human's part of this circuit is over already.
    void HandleMove(int slot, bool humanDone);
    // Goes on after the host took time for a pause or a step.
    void Resume();
    // The runner is between a pause or step and its Resume.
    bool Suspended() const { return suspended_; }
    // The runner has stopped for good in the middle of a match (the program is quitting).
    bool Abandoned() const { return abandoned_; }

    // --- Single turns, shown at once (for tests of one rule at a time) ---
    PlayResult HumanPlay(int slot, int position);
    PlayResult ComputerPlay(TCards& seat, int position);

    // How long a completed trick stays on show unless the player chooses a shorter pause.
    static constexpr int DefaultTrickPauseMs = mavo::DefaultTrickPauseMs;

private:
    // Shows the match's events and asks its seats until the human's move is wanted, the
    // match is over, or the host takes time.
    void Drive();
    // Shows one event; true when the host takes time and will resume the table.
    bool Present(const MatchEvent& event);
    // Shows the events not shown yet, with no pause taken.
    void PresentAll();
    // Asks the host for the Chooser's contract; false when the chooser closed without one.
    bool AskForContract();
    // The slot the seat's player picks, checked against the rules.
    int AskForCard(int seat);
    void AnnounceSeat(Announcement::What what, int seat);
    void SetGameCaption();
    void RequestPaint() { host_.RepaintRequested(); }
    void WaitForPlayer();

    TableHost& host_;
    ClassicPlayer classic_;
    std::array<ComputerPlayer*, SeatCount> players_;
    MatchEvents events_;
    std::size_t shown_ = 0;
    bool suspended_ = false;
    bool abandoned_ = false;
    // The opening contract's caption waits until the human's opening pass has been shown.
    bool captionOwed_ = false;
};

} // namespace mavo
