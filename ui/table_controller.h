#pragma once

#include "engine/mavo_table.h"
#include "engine/players/strong_player.h"
#include "ui/playable_cards.h"
#include "ui/shown_hand.h"

#include <QCoreApplication>

#include <functional>

class InputWait;
class QWidget;
class TableAids;

// The player's input on the table: presses and keys, the keyboard's focus frame over the
// hand, and what Table Aids adds to them (a refused card's notice, Last Trick, Hint) with
// the waits of the pause and the aids' steps. The window owns it and forwards the table's
// input to it; it plays the human's moves on the table and asks the window to show them.
class TableController {
    // Its texts are the window's, and the translations know them under its name.
    Q_DECLARE_TR_FUNCTIONS(TfrmMavo)
public:
    // What the controller asks of the window around the table.
    struct Window {
        std::function<void()> beep;
        // The table must be drawn at the next tick.
        std::function<void()> requestPaint;
        // The table must be drawn and shown before the controller goes on.
        std::function<void()> repaintNow;
        // The last trick has left the table: whatever the window held off may go ahead.
        std::function<void()> lastTrickEnded;
    };

    // Presses and keys on `view` (or inside it) end the waits that input may end. The
    // aids' state is the window's, which its host answers keep up to date.
    TableController(mavo::MavoTable& table, TableAids& aids, QWidget* view, Window window);
    TableController(const TableController&) = delete;
    TableController& operator=(const TableController&) = delete;

    // --- Presses ---
    // A press at a table point: the focus frame goes, and with the aids on the card shown
    // under the point is played; without them the hand slot under it.
    void Press(int x, int y);
    // The hand slot under a table point is the human's move. humanDone as
    // MavoTable::HandleMove takes it.
    void HandleClick(int x, int y, bool humanDone);
    // Whether a press at this table point would play a card now.
    bool IsLegalClick(int x, int y) const;
    // Whether a press at this table point is on a card the rules refuse now.
    bool IsIllegalClick(int x, int y) const;

    // --- The keyboard's focus frame ---
    // A key on the table: the first shows the focus frame on the hand; then Left, Right,
    // Home and End move it over the cards, and Return, Enter and Space play the framed
    // card as a press at its centre would.
    void Key(int key, bool autoRepeat);
    // The hand slot inside the focus frame, or -1 while no frame is shown.
    int FramedSlot() const;
    // The place of the drawn hand inside the focus frame (a shown place with the aids
    // on), or -1.
    int FramedPlace() const;
    void HideFocusFrame();

    // --- Table Aids ---
    // Turns the aids on or off, the frame staying on the same card.
    void SetAidsOn(bool on);
    // Info > Last Trick: the last finished trick in the trick places until a key or press.
    void ShowLastTrick();
    // Info > Hint: the focus frame on the card the Strong level would play here.
    void Hint();
    // The contract the Strong level would choose in the human's place.
    int HintContract();
    // The aids' notice for a card the rules refuse: "Follow suit: hearts", ...
    static QString RefusalText(const mavo::CardRefusal& refusal);
    // The hand as the table shows it with the aids on: sorted and closed up.
    mavo::ShownHand ShownHand() const;
    // The hand the keyboard's frame walks over, by the places it is drawn at.
    mavo::TCards KeyHand() const;

    // --- The waits of the table ---
    // The pause after a trick: the trick stays on show while the window repaints, and
    // presses and menu commands do nothing meanwhile; with the aids a key or a press ends
    // it early. The table resumes when it ends, or `then` runs in its place (to show the
    // trick going to its winner first). False when no wait could start.
    bool PauseAfterTrick(int milliseconds, std::function<void()> then = {});
    // With the aids, before a computer seat plays: what has just happened stays on show for
    // a step, with the pointer at that seat, and the table resumes when it ends. False when
    // no step is owed.
    bool StepBefore(int seat);
    // The wait under way (pause, step or Last Trick), which a key or press may cut short.
    InputWait& Wait() const { return *wait_; }

private:
    // The human's card from this slot, as a press on it plays it; with the aids on, a card
    // that may not be played is refused on the table, with a beep and the reason.
    void PlaySlot(int slot);
    // A press on the table with the aids on: the card shown under it.
    void PressWithAids(int x, int y);

    mavo::MavoTable& table_;
    TableAids& aids_;
    Window window_;
    // Belongs to the view, as the presses it watches do.
    InputWait* wait_ = nullptr;
    // The Strong level's own player for the hint, so that asking never touches the
    // computer seats' players.
    mavo::players::StrongPlayer hintPlayer_;
    // The keyboard's focus frame: shown from a key on the table until the next mouse press,
    // on the slot the keys last moved it to (or the nearest card left there).
    bool frameShown_ = false;
    // With the aids on, a place of the shown hand.
    int frameSlot_ = 0;
};
