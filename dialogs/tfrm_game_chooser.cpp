#include "dialogs/tfrm_game_chooser.h"

#include "dialogs/dialog_fonts.h"
#include "dialogs/table_texts.h"
#include "dialogs/title_width.h"
#include "engine/mavo_table.h"
#include "engine/rules/contracts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStringList>

#include <algorithm>

namespace mavo {

namespace {

constexpr int ItemHeight = 13;
constexpr int ListWidth = 121;
constexpr QSize FormSize(154, 224);
// Room between the dialog and the hand it keeps clear of.
constexpr int HandGap = 8;

QString SignedPoints(int points) {
    return points > 0 ? QStringLiteral("+%1").arg(points) : QString::number(points);
}

void ShowErrorBox(QWidget* parent, const QString& text) {
    ShowPlainErrorBox(parent, TfrmGameChooser::tr("Error"), text);
}

} // namespace

TfrmGameChooser::TfrmGameChooser(const ChooserContent& content, QWidget* owner)
    : GameDialog(tr("Choose a game"), FormSize, owner) {
    setObjectName(QStringLiteral("frmGameChooser"));
    aids_ = content.TableAids;
    avoid_ = content.Avoid;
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
    clbGames->viewport()->installEventFilter(this);
    btnOk->installEventFilter(this);
    btnOk->setFocus();

    // With the aids, a line under the list says what the ticked contract pays; the OK
    // button moves down below it. Its height is that of the longest of the lines, so the
    // dialog does not change as the tick moves.
    int grown = 0;
    if (aids_) {
        lblPays =
            MakeLabel(this, "lblPays", QRect(16, 172, ListWidth, 0), DialogFont(11), DialogBlue);
        lblPays->setWordWrap(true);
        lblPays->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        int tallest = 0;
        for (int contract = 0; contract < ContractCount; ++contract) {
            lblPays->setText(ContractPaysText(contract));
            tallest = std::max(tallest, lblPays->heightForWidth(ListWidth));
        }
        lblPays->setText(QString());
        lblPays->resize(ListWidth, tallest);
        grown = tallest + 6;
        btnOk->move(btnOk->x(), btnOk->y() + grown);
    }
    // A title longer than the designed width (in some languages) widens the dialog, its
    // controls centred in it.
    const int width = std::max(FormSize.width(), TitleBarWidth(windowTitle()));
    const int shift = (width - FormSize.width()) / 2;
    if (shift > 0) {
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            child->move(child->x() + shift, child->y());
    }
    if (width != FormSize.width() || grown != 0)
        setFixedSize(width, FormSize.height() + grown);

    connect(clbGames, &QListWidget::itemChanged, this, &TfrmGameChooser::clbGamesClickCheck);
    connect(clbGames, &QListWidget::itemClicked, this, &TfrmGameChooser::clbGamesClick);
    connect(clbGames, &QListWidget::itemDoubleClicked, this, &TfrmGameChooser::clbGamesDblClick);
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
    ShowPays(pick);
}

QString ContractPaysText(int contract) {
    if (!rules::IsContract(contract))
        return QString();
    const rules::ContractRule& rule = rules::Contracts[contract];
    if (rule.isLayout)
        return TfrmGameChooser::tr("The first three to play out their cards earn %1, %2 and %3.")
            .arg(SignedPoints(rules::FinishingBonuses[0]), SignedPoints(rules::FinishingBonuses[1]),
                 SignedPoints(rules::FinishingBonuses[2]));
    const rules::TrickScoring& scoring = rule.scoring;
    QStringList parts;
    if (scoring.perTrick != 0)
        parts.append(TfrmGameChooser::tr("%1 a trick").arg(SignedPoints(scoring.perTrick)));
    if (scoring.perQueen != 0)
        parts.append(TfrmGameChooser::tr("%1 a queen").arg(SignedPoints(scoring.perQueen)));
    if (scoring.kingOfHearts != 0)
        parts.append(TfrmGameChooser::tr("%1 for the king of hearts")
                         .arg(SignedPoints(scoring.kingOfHearts)));
    if (scoring.tenOfClubs != 0)
        parts.append(
            TfrmGameChooser::tr("%1 for the ten of clubs").arg(SignedPoints(scoring.tenOfClubs)));
    if (scoring.perDiamond != 0)
        parts.append(TfrmGameChooser::tr("%1 a diamond").arg(SignedPoints(scoring.perDiamond)));
    return TfrmGameChooser::tr("Pays %1.").arg(parts.join(TfrmGameChooser::tr(", ")));
}

void TfrmGameChooser::ShowPays(int contract) {
    if (lblPays != nullptr)
        lblPays->setText(ContractPaysText(contract));
}

void TfrmGameChooser::TickHint() {
    SetTicked(hint_, true);
    clbGamesClickCheck(clbGames->item(hint_));
}

// Runs after each toggle by the player (the program's own changes are not reported).
void TfrmGameChooser::clbGamesClickCheck(QListWidgetItem* toggled) {
    const int current = clbGames->row(toggled);
    toggledByPress_ = true;
    clbGames->setCurrentRow(current);
    for (int item = 0; item < ContractCount; ++item) {
        if (item != current && IsTicked(item) && IsItemEnabled(item))
            SetTicked(item, false);
        else if (item == current && IsTicked(item))
            SetGameCaption(ContractNameText(item));
        else if (item == current)
            SetGameCaption(QString());
    }
    ShowPays(ChosenItem());
}

void TfrmGameChooser::clbGamesClick(QListWidgetItem* clicked) {
    const int item = clbGames->row(clicked);
    // A click on the tick box has toggled it already.
    if (!aids_ || toggledByPress_ || item < 0 || !IsItemEnabled(item) || IsTicked(item))
        return;
    SetTicked(item, true);
    clbGamesClickCheck(clicked);
}

void TfrmGameChooser::clbGamesDblClick(QListWidgetItem* clicked) {
    const int item = clbGames->row(clicked);
    if (item < 0 || !clbGames->isEnabled() || !IsItemEnabled(item))
        return;
    if (!IsTicked(item)) {
        SetTicked(item, true);
        clbGamesClickCheck(clicked);
    }
    close();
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

void TfrmGameChooser::showEvent(QShowEvent* event) {
    GameDialog::showEvent(event);
    if (event->spontaneous() || !aids_ || avoid_.isEmpty())
        return;
    // Centred on the screen the dialog may lie over the hand the player chooses from: it
    // goes below the hand then, or above it where there is no room below.
    const QSize frame = frameGeometry().size().expandedTo(size());
    QRect placed(frameGeometry().topLeft(), frame);
    if (!placed.intersects(avoid_))
        return;
    const QScreen* screen = this->screen();
    const QRect area = screen != nullptr ? screen->availableGeometry() : QRect();
    placed.moveTop(avoid_.bottom() + 1 + HandGap);
    if (area.isValid() && placed.bottom() > area.bottom()) {
        placed.moveBottom(avoid_.top() - 1 - HandGap);
        if (placed.top() < area.top()) {
            // No room above or below: beside the hand.
            placed.moveTop(std::max(area.top(), avoid_.top()));
            placed.moveLeft(avoid_.right() + 1 + HandGap);
            if (placed.right() > area.right())
                placed.moveRight(avoid_.left() - 1 - HandGap);
        }
    }
    move(placed.topLeft());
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
    if (watched == clbGames->viewport() && event->type() == QEvent::MouseButtonPress)
        toggledByPress_ = false;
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
