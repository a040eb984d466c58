#pragma once

#include "engine/match/announcement.h"
#include "engine/match/match_event.h"

namespace mavo {

// Everything the table's runner needs from the world outside the rules: the beeps, boxes,
// dialogs and paint orders with which a match is shown. The window answers these with Qt;
// tests and the simulator answer them with scripts. Each call that opens something modal
// returns only once it has closed. A call that may take time (the pause after a trick, a
// step of the table's aids) may instead hand the time back to its caller: it answers true,
// and the host calls MavoTable::Resume once the time is up.
class TableHost {
public:
    virtual ~TableHost() = default;

    virtual void Beep() = 0;
    // A box (information, error or confirmation) with the announcement in words.
    virtual void Announce(MessageKind kind, const Announcement& announcement) = 0;

    // Opens the contract chooser for the table's Chooser and returns the chosen contract,
    // one the Chooser has not chosen before in this match; NoContract when the chooser
    // was closed without a choice because the program is quitting (the match then stops
    // where it is). The table records the contract; the host writes nothing into it.
    virtual int ChooseContract() = 0;
    // Shows the four seats' standings.
    virtual void ShowScores() = 0;
    // Enters the human's total into the records and shows the top list. Never throws.
    virtual void RecordMatchResult() = 0;

    // Draws the whole table now and puts it on the screen (the repaint before the
    // trick pause); a repaint requested before is done with it.
    virtual void RepaintNow() = 0;
    // The completed trick stays on show for the given time, nothing else happening at the
    // table meanwhile. True: the host resumes the table when the time is up.
    virtual bool Pause(int milliseconds) = 0;
    // Fills the whole table with the background colour.
    virtual void ClearWholeTable() = 0;
    // What the table shows has changed: the next repaint tick must draw the table.
    virtual void RepaintRequested() {}

    // Every event of the match as the table shows it, before it is shown: for whoever
    // keeps the match (the history). A deal's hands and a finished contract's number and
    // chooser are still on the table then.
    virtual void EventShown(const MatchEvent& /*event*/) {}
    // Notifications for observers such as the simulator's trace.
    virtual void Dealt() {}
    // The Chooser's contract has been recorded as the one under way.
    virtual void ContractChosen(int /*seat*/, int /*contract*/) {}
    // A computer seat's turn is about to begin (it may still pass or be skipped). True:
    // the host shows a step first and resumes the table afterwards.
    virtual bool ComputerTurnBegins(int /*seat*/) { return false; }
    virtual void CardPlayed(int /*seat*/, int /*card*/) {}
    // A deal (Dealt, or MatchStarted for a match's first deal) or a card played
    // (CardPlayed) has just been shown. True: the host shows the cards moving and resumes
    // the table once they are at rest.
    virtual bool CardsMove(const MatchEvent& /*event*/) { return false; }
    virtual void TrickSettled(int /*winner*/, int /*value*/) {}
    // The table waits for the human's move (or the match is over): it takes presses again.
    virtual void WaitingForPlayer() {}
    // The seat's player is about to be asked for a decision (the Chooser's contract, or a
    // computer seat's card). True: the decision comes from elsewhere (a player far away)
    // and is not ready yet; the host resumes the table once it is, and is asked again.
    virtual bool DecisionDue(int /*seat*/) { return false; }
};

} // namespace mavo
