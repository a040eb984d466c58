#include "dialogs/tfrm_game_chooser.h"

#include "dialogs/dialog_fonts.h"
#include "dialogs/table_texts.h"
#include "engine/mavo_table.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>

namespace mavo {

namespace {

constexpr int ItemHeight = 13;
constexpr int ListWidth = 121;

void ShowErrorBox(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Critical, TfrmGameChooser::tr("Error"), text, QMessageBox::Ok,
                    parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

TfrmGameChooser::TfrmGameChooser(const ChooserContent& content, QWidget* owner)
    : GameDialog(tr("Choose a game"), QSize(154, 224), owner) {
    setObjectName(QStringLiteral("frmGameChooser"));
    lblPlayer =
        MakeLabel(this, "lblPlayer", QRect(17, 9, 46, 16), DialogFont(13, true, true), DialogBlue);
    lblPlayer->setText(tr("Player"));
    lblGame = MakeLabel(this, "lblGame", QRect(17, 32, 42, 16), DialogFont(13, true), DialogBlue);
    lblGame->setText(tr("Game"));

    // Created first, the button comes first in the tab order and takes the focus.
    btnOk = MakeOkButton(this, QRect(39, 186, 75, 25));
    clbGames = new QListWidget(this);
    clbGames->setObjectName(QStringLiteral("clbGames"));
    clbGames->setGeometry(16, 59, ListWidth, 108);
    clbGames->setFont(DialogFont(11, true));
    clbGames->setUniformItemSizes(true);
    QPalette palette = clbGames->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    // Disabled items, and the whole list in a computer's turn, keep the greyed text.
    palette.setColor(QPalette::Active, QPalette::Text, DialogBlue);
    palette.setColor(QPalette::Inactive, QPalette::Text, DialogBlue);
    clbGames->setPalette(palette);
    for (int contract = 0; contract < ContractCount; ++contract) {
        auto* item = new QListWidgetItem(ContractNameText(contract));
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
        item->setSizeHint(QSize(ListWidth - 2 * clbGames->frameWidth(), ItemHeight));
        clbGames->addItem(item);
    }

    clbGames->setAccessibleName(tr("Games"));
    clbGames->installEventFilter(this);
    btnOk->installEventFilter(this);
    btnOk->setFocus();

    connect(clbGames, &QListWidget::itemChanged, this, &TfrmGameChooser::clbGamesClickCheck);
    connect(btnOk, &QPushButton::clicked, this, &TfrmGameChooser::btnOkClick);
    FormCreate(content);
}

void TfrmGameChooser::FormCreate(const ChooserContent& content) {
    SetGameCaption(QString());
    for (int item = 0; item < ContractCount; ++item) {
        SetTicked(item, content.Chosen[item]);
        if (IsTicked(item))
            SetItemEnabled(item, false);
    }

    SetPlayerCaption(content.Player);
    if (!content.ComputerChooses) {
        if (content.Hint >= 0 && content.Hint < ContractCount && IsItemEnabled(content.Hint))
            hint_ = content.Hint;
        return;
    }
    clbGames->setEnabled(false);
    const int pick = content.ComputerPick;
    // A full row offers no pick (impossible within a match); then nothing is ticked.
    if (pick < 0 || pick >= ContractCount)
        return;
    SetTicked(pick, true);
    SetGameCaption(ContractNameText(pick));
}

void TfrmGameChooser::TickHint() {
    SetTicked(hint_, true);
    clbGamesClickCheck(clbGames->item(hint_));
}

// Runs after each toggle by the player (the program's own changes are not reported).
void TfrmGameChooser::clbGamesClickCheck(QListWidgetItem* toggled) {
    const int current = clbGames->row(toggled);
    clbGames->setCurrentRow(current);
    for (int item = 0; item < ContractCount; ++item) {
        if (item != current && IsTicked(item) && IsItemEnabled(item))
            SetTicked(item, false);
        else if (item == current && IsTicked(item))
            SetGameCaption(ContractNameText(item));
        else if (item == current)
            SetGameCaption(QString());
    }
}

void TfrmGameChooser::btnOkClick() {
    close();
}

// Enter (through the default button) and any other acceptance go through the close query.
void TfrmGameChooser::accept() {
    close();
}

// There is no cancel: a rejection asks the same close query as every other close.
void TfrmGameChooser::reject() {
    close();
}

void TfrmGameChooser::closeEvent(QCloseEvent* event) {
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    setResult(QDialog::Accepted);
    event->accept();
}

bool TfrmGameChooser::FormCloseQuery() {
    if (ChosenItem() >= 0)
        return true;
    QApplication::beep();
    ShowErrorBox(this, tr("Select a game !!!"));
    return false;
}

void TfrmGameChooser::FormClose() {
    const int chosen = ChosenItem();
    if (chosen >= 0)
        emit ContractChosen(chosen);
}

bool TfrmGameChooser::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !clbGames->isEnabled())
        return GameDialog::eventFilter(watched, event);
    const auto* press = static_cast<QKeyEvent*>(event);
    const int key = press->key();
    // The hint key: the keys reach the list or OK, which between them hold the focus.
    if (hint_ != NoContract && key == Qt::Key_H &&
        press->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)) {
        TickHint();
        return true;
    }
    const bool towardsStart = key == Qt::Key_Home || key == Qt::Key_Up;
    const bool towardsEnd = key == Qt::Key_End || key == Qt::Key_Down;

    // The dialog opens with the focus on OK; an arrow (or Home, End) takes the keys into
    // the list, at its first or last open contract, so the player can go on with the
    // arrows and tick with Space.
    if (watched == btnOk && (towardsStart || towardsEnd)) {
        const int item =
            key == Qt::Key_Down || key == Qt::Key_Home ? FirstEnabledItem(1) : FirstEnabledItem(-1);
        clbGames->setFocus(Qt::OtherFocusReason);
        if (item >= 0)
            clbGames->setCurrentRow(item);
        return true;
    }
    // Home and End go to the first and last contract still open; Qt's own Home and End
    // stop short when that end of the list is locked.
    if (watched == clbGames && (key == Qt::Key_Home || key == Qt::Key_End)) {
        const int item = key == Qt::Key_Home ? FirstEnabledItem(1) : FirstEnabledItem(-1);
        if (item >= 0)
            clbGames->setCurrentRow(item);
        return true;
    }
    return GameDialog::eventFilter(watched, event);
}

void TfrmGameChooser::SetPlayerCaption(const QString& caption) {
    SetAutoSizedCaption(*lblPlayer, caption);
    lblPlayer->setAccessibleName(tr("Player: %1").arg(caption));
}

void TfrmGameChooser::SetGameCaption(const QString& caption) {
    SetAutoSizedCaption(*lblGame, caption);
    lblGame->setAccessibleName(tr("Game: %1").arg(caption.isEmpty() ? tr("none chosen") : caption));
}

int TfrmGameChooser::FirstEnabledItem(int step) const {
    for (int item = step > 0 ? 0 : ContractCount - 1; item >= 0 && item < ContractCount;
         item += step) {
        if (IsItemEnabled(item))
            return item;
    }
    return -1;
}

bool TfrmGameChooser::IsTicked(int item) const {
    return clbGames->item(item)->checkState() == Qt::Checked;
}

bool TfrmGameChooser::IsItemEnabled(int item) const {
    return clbGames->item(item)->flags().testFlag(Qt::ItemIsEnabled);
}

void TfrmGameChooser::SetTicked(int item, bool ticked) {
    const QSignalBlocker programChange(clbGames);
    clbGames->item(item)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

void TfrmGameChooser::SetItemEnabled(int item, bool enabled) {
    const QSignalBlocker programChange(clbGames);
    QListWidgetItem* entry = clbGames->item(item);
    entry->setFlags(entry->flags().setFlag(Qt::ItemIsEnabled, enabled));
}

int TfrmGameChooser::ChosenItem() const {
    for (int item = 0; item < ContractCount; ++item) {
        if (IsTicked(item) && IsItemEnabled(item))
            return item;
    }
    return -1;
}

int RunContractChooser(const ChooserContent& content, QWidget* owner) {
    // The dialog deletes itself as it closes, so its answer is taken as it goes.
    auto* chooser = new TfrmGameChooser(content, owner);
    int chosen = NoContract;
    QObject::connect(chooser, &TfrmGameChooser::ContractChosen,
                     [&chosen](int contract) { chosen = contract; });
    const QPointer<TfrmGameChooser> open(chooser);
    chooser->exec();
    // The event loop ended without the dialog's own close (the application is quitting):
    // there is no answer, and the dialog goes now.
    if (chosen == NoContract)
        delete open.data();
    return chosen;
}

} // namespace mavo
