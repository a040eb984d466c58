#pragma once

#include "engine/mavo_table.h"
#include "engine/players/computer_player.h"
#include "engine/random_source.h"
#include "engine/table_host.h"
#include "geometry/table_layout.h"
#include "ui/app_settings.h"
#include "ui/card_animator.h"
#include "ui/card_images.h"
#include "ui/live_score_sheet.h"
#include "ui/shown_hand.h"
#include "ui/table_aids.h"
#include "ui/table_canvas.h"
#include "ui/table_controller.h"
#include "ui/table_renderer.h"
#include "ui/table_snapshot.h"
#include "ui/window_history.h"

#include <QAccessible>
#include <QColor>
#include <QFont>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class HelpWindow;
class InputWait;
class QAction;
class QShortcut;
class QActionGroup;
class QCloseEvent;
class QMenu;
class TableView;

namespace mavo {
class HistoryDialog;
}
namespace mavo::history {
class ReplayScript;
struct StoredMatch;
} // namespace mavo::history

// The program's one window: the card table under a menu bar. It owns the table (state and
// rules, MavoTable) and is its host: the beeps, boxes, dialogs, the pause and the drawing
// that the rules ask for are done here with Qt. The input on the table is its
// controller's, the drawing its renderer's.
class TfrmMavo : public QMainWindow, public mavo::TableHost {
    Q_OBJECT
public:
    // The outer size of the window as it opens, frame and menu bar included; also the
    // smallest size it can be given.
    static constexpr int OuterWidth = mavo::layout::WindowOuterSize.width;
    static constexpr int OuterHeight = mavo::layout::WindowOuterSize.height;

    // executablePath is the program's own path; its directory holds the records file.
    TfrmMavo(mavo::RandomSource& random, const std::string& executablePath,
             QWidget* parent = nullptr);
    ~TfrmMavo() override;

    // The executable's directory with its trailing '/'.
    std::string ExeDir;
    // The records file's directory with its trailing '/', chosen at start-up: ExeDir when
    // the file is there or can be made there, else the player's data directory.
    std::string RecordsDir;

    CardImages ImageList;
    QTimer PaintTimer;
    // What the table shows has changed since it was last drawn: the next tick draws it.
    bool NeedsPaint = false;
    // A repaint is under way.
    bool Painting = false;

    // The table the window shows and plays on. Drawing and the dialogs read it through
    // the const access; the non-const one is for setting up a table by hand (tests).
    const mavo::MavoTable& CardTable() const { return cardTable_; }
    mavo::MavoTable& CardTable() { return cardTable_; }

    // Continues a match of the history: it is replayed on the table with nothing shown
    // up to the player's next decision, then the table shows it. The match on the table so
    // far stays unfinished in the history. A match whose replay disagrees with the history
    // is marked as not continuable, with a message, and nothing else changes.
    void ContinueMatch(qint64 id);
    // Opens the Watch window on a match of the history file at path, over the History
    // window; a match continued from it closes the History window to be continued.
    void WatchMatch(mavo::HistoryDialog& dialog, const QString& path, qint64 id);

    // Game > Undo (Ctrl+Z, with Table Aids on): takes back the player's last card or
    // contract choice of the contract under way and everything the computer seats did
    // after it. The history loses those moves and counts the undo in one write; the match
    // is then played again from the history to just before that decision, as a continued
    // match is, and the player decides afresh (a contract choice reopens the chooser).
    // Does nothing unless CanUndo.
    void miUndoClick();
    // Game > Host a Table and Join a Table (Table Aids): seats for friends over the network.
    void miHostTableClick();
    void miJoinTableClick();
    // The window closes: hosted tables close for everyone and friends' windows leave,
    // each keeping its match in the history while the history is still there.
    void CloseRemoteTables();
    // Undo can be given now: the aids are on, the table waits for the player's card (no
    // trick pause or step under way), the contract under way holds a decision of the
    // player's, and the history keeps the match's moves.
    bool CanUndo() const;
    // How many times Undo was used in the match on the table.
    int MatchUndos() const { return matchUndos_; }

    // --- Input on the table, as its controller takes it (TableController) ---
    void HandleClick(int x, int y, bool humanDone) { controller_->HandleClick(x, y, humanDone); }
    bool IsLegalClick(int x, int y) const { return controller_->IsLegalClick(x, y); }
    void FormMouseDown(int x, int y) { controller_->Press(x, y); }
    void FormKeyDown(int key, bool autoRepeat) { controller_->Key(key, autoRepeat); }
    int FramedSlot() const { return controller_->FramedSlot(); }
    mavo::ShownHand ShownHand() const { return controller_->ShownHand(); }
    InputWait& Wait() const { return controller_->Wait(); }

    // --- Drawing (table_drawing.cpp) ---
    // Draws the table as it stands now onto the surface, and describes it aloud.
    void RepaintTable();
    // What the table shows now, as the renderer draws it.
    mavo::TableSnapshot Snapshot() const;
    // The table must be drawn whole at the next tick.
    void FormPaint();
    // Sets NeedsPaint and wakes the repaint tick.
    void RequestPaint();
    void PaintTimerTimer();

    // --- Window events ---
    void FormCreate(const std::string& executablePath);
    // True when the window may close.
    bool FormCloseQuery();
    void FormClose();

    // --- Table Aids (table_aids_window.cpp) ---
    // Options > Table Aids: the table a player can follow, remembered for the next start.
    void miTableAidsClick(bool checked);
    bool TableAidsOn() const { return aids_.On; }
    // Info > Last Trick: the last finished trick in the trick places until a key or press.
    void miLastTrickClick() { controller_->ShowLastTrick(); }
    // Info > Hint: the keyboard's frame on the card the Strong level would play here.
    void miHintClick() { controller_->Hint(); }
    // The aids' own state: the notice, the last trick.
    const TableAids& Aids() const { return aids_; }

    // --- Cards that move (card_motion_window.cpp) ---
    // Options > Animate Cards: played cards, finished tricks and deals move over the
    // table; remembered for the next start.
    void miAnimateCardsClick(bool checked);
    bool AnimateCardsOn() const { return animate_; }
    // The cards in flight, if any.
    CardAnimator& Animator() const { return *animator_; }

    // --- Menu commands (menu_commands.cpp) ---
    void miNewClick();
    // Game > Continue Last Match: the newest unfinished match of the history goes on,
    // without the History window.
    void miContinueLastClick();
    void miExitClick();
    void miPlayerNameClick();
    void miFontClick();
    void miBackgroundClick();
    void miScoreClick();
    void miTopClick();
    // Score Sheet: the contracts of the match on the table, kept up to date while open.
    void miScoreSheetClick();
    // Info > History: the matches of the history; an unfinished one chosen there is
    // continued.
    void miHistoryClick();
    void miMavoHelpClick();
    void About1Click();
    // Scale Table to Window: the table grows with the window, or keeps its place.
    void miScaleToWindowClick(bool checked);
    // Options > Trick Pause: the pause after each trick, remembered for the next start.
    void miTrickPauseClick(int milliseconds);
    // An item of Options > Opponents: the computer seats are players of that kind from
    // here on, and the choice is remembered.
    void miOpponentsClick(std::string_view kind);

    // The table colour, and the font the table's texts take after the Font command.
    QColor TableColor() const;
    QFont WindowFont() const;

    // The window's own size that gives the design's outer size around a frame of this
    // size (frame width and height together), or none while there is no frame.
    static std::optional<QSize> FittedSize(QSize frame);

    // The retained surface the table is drawn on, and the widget that shows it.
    const QImage& Surface() const { return canvas_.Image(); }
    // Where the table lies on the surface, and how large.
    const TableViewport& Viewport() const { return canvas_.Viewport(); }
    TableView* Table() const { return table_; }
    // The player's hand as it lies on the screen (global logical pixels).
    QRect HandOnScreen() const;
    const LiveScoreSheet& ScoreSheet() const { return scoreSheet_; }

    // --- The table's host ---
    void Beep() override;
    void Announce(mavo::MessageKind kind, const mavo::Announcement& announcement) override;
    int ChooseContract() override;
    void ShowScores() override;
    void RecordMatchResult() override;
    void RepaintNow() override;
    bool Pause(int milliseconds) override;
    void ClearWholeTable() override;
    void RepaintRequested() override;
    bool ComputerTurnBegins(int seat) override;
    void EventShown(const mavo::MatchEvent& event) override;
    void CardPlayed(int seat, int card) override;
    bool CardsMove(const mavo::MatchEvent& event) override;
    void TrickSettled(int winner, int value) override;
    void WaitingForPlayer() override;

protected:
    // Tells assistive technology that the table's name or description has changed.
    virtual void TableAccessibilityChanged(QAccessible::Event change);
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // The platform has invalidated the table: it is erased in the table colour and drawn
    // anew at the next tick.
    void EraseInvalidatedTable();
    void BuildMenu();
    void BuildTrickPauseMenu(QMenu* options);
    void BuildOpponentsMenu(QMenu* options);
    void HideFocusFrame() { controller_->HideFocusFrame(); }
    void SetTableAids(bool on);
    void BuildAidsMenu(QMenu* info);
    // Table Aids' access keys on the menus and F10 for the first menu, on or off.
    void ShowAccessKeys(bool on);
    // Starts a movement over the table drawn underneath without the moving cards; `then`
    // runs once they are at rest. False when none could start.
    bool StartMovement(mavo::CardMovement movement, std::function<void()> then);
    // The pause after a trick's end: the trick goes to its winner, then the table goes on.
    void GatherTrick();
    AidsScene Scene(const mavo::ShownHand& hand) const;
    // The text of a box, with the winner of the match after "Game Over !!!" with the aids.
    QString BoxText(const mavo::Announcement& announcement) const;
    // A close asked for while the match was under way is carried out once the table waits
    // for the player again.
    void CloseIfOwed();
    // The table is between a pause or a step and the rest of the move.
    bool TableBusy() const;
    // Gives the table its name and description in words for this repaint, and tells the
    // screen reader when they have changed.
    void DescribeTableAloud();
    QAction* AddItem(QMenu* menu, const QString& caption, void (TfrmMavo::*handler)());
    void SetTableColor(const QColor& color);
    void SetWindowFont(const QFont& font);
    // The player's remembered name, font and colour in place of the default start.
    void ApplySettings();
    // Who decides for the three computer seats: one player of the named kind.
    void SetOpponents(std::string_view kind);
    void FitOuterSize();
    // The Options menu shows the computer seats' kind as it plays now.
    void ShowOpponentsChecked();
    // Continue Last Match is greyed while the history has no unfinished match besides the
    // one on the table; with the aids, the empty table before the first match says how
    // to continue one.
    void ShowContinueLast();
    // Plays a stored match on the table from its start with nothing shown, to the
    // player's next decision, as Continue and Undo do; the history writes it already.
    // The aids' notice line then shows `notice`.
    void PlayStoredMatch(const mavo::history::StoredMatch& match, const QString& notice);
    // Undo is offered (greyed or not) as CanUndo says; only with the aids.
    void ShowUndo();
    // A replay has reached the player's next decision inside a driver call: from here on
    // the table is shown and the host acts as in play.
    void EndReplayHere();

    AppSettings settings_;
    mavo::RandomSource& random_;
    mavo::MavoTable cardTable_;
    // The player of the computer seats' kind; none while they are the table's own Classic.
    std::unique_ptr<mavo::ComputerPlayer> opponents_;
    std::string opponentsKind_;
    QActionGroup* opponentsItems_ = nullptr;
    // The history of every match, opened at its first use.
    WindowHistory history_;
    // While a continued match is replayed: its inputs. The host then shows nothing and
    // answers the player's chooser from them.
    mavo::history::ReplayScript* replay_ = nullptr;
    TableCanvas canvas_;
    TableRenderer renderer_;
    TableView* table_ = nullptr;
    // The colour dialog opens on its own last choice, not on the table's colour.
    QColor colorDialogColor_ = Qt::black;
    // The program is quitting: the window closes without asking.
    bool quitting_ = false;
    bool fitted_ = false;
    // The window took its place and size from the settings (Table Aids on).
    bool geometryRestored_ = false;
    // The help window while it is open.
    QPointer<HelpWindow> helpWindow_;
    LiveScoreSheet scoreSheet_;
    // Kept by the host answers as the match goes on; read by the drawing and the input.
    TableAids aids_;
    std::unique_ptr<TableController> controller_;
    CardAnimator* animator_ = nullptr;
    bool animate_ = false;
    // The player's hand as last drawn, place by place: where a played card leaves from.
    std::array<int, mavo::HandSize> drawnHand_{};
    QAction* miLastTrick_ = nullptr;
    QAction* miHint_ = nullptr;
    QAction* miContinueLast_ = nullptr;
    QShortcut* menuKey_ = nullptr;
    QAction* miUndo_ = nullptr;
    QAction* miHostTable_ = nullptr;
    QAction* miJoinTable_ = nullptr;
    // Undo was used this many times in the match on the table.
    int matchUndos_ = 0;
    // A match has been started or continued in this window.
    bool matchBegun_ = false;
    bool shownOnce_ = false;
    bool closeOwed_ = false;
};
