#pragma once

#include "engine/mavo_table.h"
#include "engine/players/strong_player.h"
#include "engine/random_source.h"
#include "engine/table_host.h"
#include "engine/table_layout.h"
#include "ui/app_settings.h"
#include "ui/card_images.h"
#include "ui/table_canvas.h"

#include <QAccessible>
#include <QColor>
#include <QFont>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <optional>
#include <string>

class HelpWindow;
class QAction;
class QCloseEvent;
class QMenu;
class TableView;

// The program's one window: the card table under a menu bar. It holds the table state
// and its rules (MavoTable), and it is the table's host: the beeps, boxes, dialogs, the
// pause and the drawing that the rules ask for are done here with Qt.
class TfrmMavo : public QMainWindow, public mavo::TableHost, public mavo::MavoTable {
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
    // A repaint is under way.
    bool Painting = false;

    // --- Drawing (table_drawing.cpp) ---
    void RepaintTable();
    void DrawTable();
    void DrawHand();
    void DrawOpponents();
    // The table must be drawn whole at the next tick.
    void FormPaint();
    void PaintTimerTimer();

    // --- Window events ---
    void FormCreate(const std::string& executablePath);
    // True when the window may close.
    bool FormCloseQuery();
    void FormClose();
    void FormMouseDown(int x, int y);

    // --- Keyboard play and the screen reader's table (table_access.cpp) ---
    // A key on the table: the first shows the focus frame on the hand; then Left, Right,
    // Home and End move it over the cards, and Return, Enter and Space play the framed
    // card as a press at its centre would.
    void FormKeyDown(int key, bool autoRepeat);
    // The hand slot inside the focus frame, or -1 while no frame is shown.
    int FramedSlot() const;

    // --- Menu commands (menu_commands.cpp) ---
    void miNewClick();
    void miExitClick();
    void miPlayerNameClick();
    void miFontClick();
    void miBackgroundClick();
    void miScoreClick();
    void miTopClick();
    void miMavoHelpClick();
    void About1Click();
    // Scale Table to Window: the table grows with the window, or keeps its place.
    void miScaleToWindowClick(bool checked);
    // Options > Trick Pause: the pause after each trick, remembered for the next start.
    void miTrickPauseClick(int milliseconds);
    // Strong Opponents: the computer seats search for their cards and contracts.
    void miStrongOpponentsClick(bool checked);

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

    // --- The table's host ---
    void Beep() override;
    void ShowMessage(mavo::MessageKind kind, const std::string& text) override;
    int ChooseContract() override;
    void ShowScores() override;
    void RecordMatchResult() override;
    void RepaintNow() override;
    void Pause(int milliseconds) override;
    void ClearWholeTable() override;
    void RepaintRequested() override;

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
    // Draws image 0..32 with its top-left corner at a table point.
    void DrawCard(mavo::layout::Point place, int image);
    void BuildMenu();
    void BuildTrickPauseMenu(QMenu* options);
    void HideFocusFrame();
    void DrawFocusFrame();
    // Gives the table its name and description in words for this repaint, and tells the
    // screen reader when they have changed.
    void DescribeTableAloud();
    QAction* AddItem(QMenu* menu, const QString& caption, void (TfrmMavo::*handler)());
    void SetTableColor(const QColor& color);
    void SetWindowFont(const QFont& font);
    // The player's remembered name, font and colour in place of the default start.
    void ApplySettings();
    // Who decides for the three computer seats: the Classic player or the Strong one.
    void SetOpponents(OpponentLevel level);
    void FitOuterSize();

    AppSettings settings_;
    mavo::players::StrongPlayer strong_;
    TableCanvas canvas_;
    TableView* table_ = nullptr;
    // The font and colour dialogs open on their own last choice, not on the table's.
    QFont fontDialogFont_;
    QColor colorDialogColor_ = Qt::black;
    bool fitted_ = false;
    // The help window while it is open.
    QPointer<HelpWindow> helpWindow_;
    // The keyboard's focus frame: shown from a key on the table until the next mouse press,
    // on the slot the keys last moved it to (or the nearest card left there).
    bool frameShown_ = false;
    int frameSlot_ = 0;
};
