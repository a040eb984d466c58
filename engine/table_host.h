#pragma once

#include <string>

namespace mavo {

enum class MessageKind { Information, Error, Confirmation };

// Everything the table needs from the world outside the rules. The window answers
// these with Qt; tests and the simulator answer them with scripts. Each call that
// opens something modal returns only once it has closed.
class TableHost {
public:
    virtual ~TableHost() = default;

    virtual void Beep() = 0;
    virtual void ShowMessage(MessageKind kind, const std::string& text) = 0;

    // Opens the contract chooser for the table's Chooser and returns the chosen contract,
    // one the Chooser has not chosen before in this match. The table records it; the
    // host writes nothing into the table.
    virtual int ChooseContract() = 0;
    // Shows the four seats' standings.
    virtual void ShowScores() = 0;
    // Enters the human's total into the records and shows the top list. Never throws.
    virtual void RecordMatchResult() = 0;

    // Draws the whole table now and puts it on the screen (the repaint before the
    // trick pause); a repaint requested before is done with it.
    virtual void RepaintNow() = 0;
    // Blocks for the given time; nothing is drawn or handled meanwhile.
    virtual void Pause(int milliseconds) = 0;
    // Fills the whole table with the background colour.
    virtual void ClearWholeTable() = 0;
    // What the table shows has changed: the next repaint tick must draw the table.
    virtual void RepaintRequested() {}

    // Notifications for observers such as the simulator's trace.
    virtual void Dealt() {}
    // The Chooser's contract has been recorded as the one under way.
    virtual void ContractChosen(int /*seat*/, int /*contract*/) {}
    // A computer seat's turn is about to begin (it may still pass or be skipped).
    virtual void ComputerTurnBegins(int /*seat*/) {}
    virtual void CardPlayed(int /*seat*/, int /*card*/) {}
    virtual void TrickSettled(int /*winner*/, int /*value*/) {}
};

} // namespace mavo
