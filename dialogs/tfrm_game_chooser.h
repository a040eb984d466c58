#pragma once

#include "dialogs/game_dialog.h"
#include "engine/cards.h"

#include <QRect>
#include <QString>

#include <array>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace mavo {

// What the chooser shows: who chooses, the contracts that player has chosen already in
// this match, and for a computer seat the contract it has picked.
struct ChooserContent {
    QString Player;
    std::array<bool, ContractCount> Chosen{};
    bool ComputerChooses = false;
    // The computer's pick; NoContract ticks nothing (a full row, impossible in a match).
    int ComputerPick = NoContract;
    // For the player's own choice, the contract the hint key (Ctrl+Shift+H) ticks;
    // NoContract, no hint key.
    int Hint = NoContract;
    // With Table Aids: a click on a name ticks it, a line under the list says what the
    // ticked contract pays, and the dialog keeps clear of Avoid (the hand's cards, in
    // screen coordinates) when that is not empty.
    bool TableAids = false;
    QRect Avoid;
};

// What a contract pays, in words, from its scoring rules.
QString ContractPaysText(int contract);

// The choice of the next contract by the table's Chooser. The human ticks one contract
// not chosen yet; for a computer seat the dialog shows its pick and only waits for OK.
// It closes only with a contract chosen: OK, Enter and the close box all ask the same
// close query, and Escape does nothing. It knows no table: it is given what it shows and
// hands the chosen contract out.
class TfrmGameChooser : public GameDialog {
    Q_OBJECT
public:
    TfrmGameChooser(const ChooserContent& content, QWidget* owner);

signals:
    // The dialog is closing with this contract chosen.
    void ContractChosen(int contract);

public slots:
    void accept() override;
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate(const ChooserContent& content);
    // The hint key ticks the hinted contract as the player's own tick would.
    void TickHint();
    void clbGamesClickCheck(QListWidgetItem* toggled);
    // With the aids, a click on a name ticks it (a click on the tick box toggles as ever).
    void clbGamesClick(QListWidgetItem* clicked);
    // A double-click on an open contract ticks it and answers OK.
    void clbGamesDblClick(QListWidgetItem* clicked);
    void ShowPays(int contract);
    void btnOkClick();
    bool FormCloseQuery();
    void FormClose();

    // The two captions, with the names a screen reader gives them.
    void SetPlayerCaption(const QString& caption);
    void SetGameCaption(const QString& caption);
    // The first enabled item from the top (step 1) or from the bottom (step -1), or -1.
    int FirstEnabledItem(int step) const;
    bool IsTicked(int item) const;
    bool IsItemEnabled(int item) const;
    void SetTicked(int item, bool ticked);
    void SetItemEnabled(int item, bool enabled);
    // The first item that is ticked and enabled, or -1: the human's (or computer's) choice.
    int ChosenItem() const;

    QLabel* lblPlayer;
    QLabel* lblGame;
    QListWidget* clbGames;
    QPushButton* btnOk;
    // What the ticked contract pays; only with the aids.
    QLabel* lblPays = nullptr;
    QRect avoid_;
    bool aids_ = false;
    // Whether the press being handled toggled a tick box itself.
    bool toggledByPress_ = false;
    // The contract the hint key ticks, or NoContract.
    int hint_ = NoContract;
};

// Opens the chooser modally over owner; returns the chosen contract once the dialog has
// closed.
int RunContractChooser(const ChooserContent& content, QWidget* owner);

} // namespace mavo
