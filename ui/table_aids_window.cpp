// Table Aids in the window: the menu items, the notices of the host's answers, the pace of
// the computer seats and the winner in the last box.
#include "dialogs/table_texts.h"
#include "ui/access_keys.h"
#include "ui/playable_cards.h"
#include "ui/table_view.h"
#include "ui/tfrm_mavo.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include <algorithm>

AidsScene TfrmMavo::Scene(const mavo::ShownHand& hand) const {
    return {CardTable(), aids_, hand, mavo::PlayableSlots(CardTable()), controller_->FramedPlace()};
}

void TfrmMavo::miTableAidsClick(bool checked) {
    settings_.setTableAids(checked);
    SetTableAids(checked);
}

void TfrmMavo::SetTableAids(bool on) {
    if (on == aids_.On)
        return;
    controller_->SetAidsOn(on);
    miLastTrick_->setVisible(on);
    miHint_->setVisible(on);
    miContinueLast_->setVisible(on);
    ShowAccessKeys(on);
    miUndo_->setVisible(on);
    miHostTable_->setVisible(on);
    miJoinTable_->setVisible(on);
    ShowUndo();
    // Before the first match the table offers to continue an unfinished one; the history
    // is not looked at before the window shows.
    if (shownOnce_)
        ShowContinueLast();
    // The aids draw beside the default table: switching redraws the table whole.
    ClearWholeTable();
    RequestPaint();
}

void TfrmMavo::ShowAccessKeys(bool on) {
    if (on)
        AddAccessKeys(*menuBar());
    else
        RemoveAccessKeys(*menuBar());
    menuKey_->setEnabled(on);
}

void TfrmMavo::BuildAidsMenu(QMenu* info) {
    miLastTrick_ = info->addAction(tr("Last Trick"));
    miLastTrick_->setObjectName("miLastTrick");
    miLastTrick_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    connect(miLastTrick_, &QAction::triggered, this, &TfrmMavo::miLastTrickClick);
    miHint_ = info->addAction(tr("Hint"));
    miHint_->setObjectName("miHint");
    miHint_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H));
    connect(miHint_, &QAction::triggered, this, &TfrmMavo::miHintClick);
    // Without the aids the Info menu is the default one, and the keys do nothing.
    const bool on = settings_.tableAids();
    miLastTrick_->setVisible(on);
    miHint_->setVisible(on);
}

void TfrmMavo::CloseIfOwed() {
    if (!closeOwed_ || TableBusy() || !CardTable().AcceptClicks)
        return;
    closeOwed_ = false;
    close();
}

void TfrmMavo::WaitingForPlayer() {
    ShowUndo();
    // From the event loop: the move that ends here may have been started by a dialog's
    // caller that still has work to do.
    if (closeOwed_)
        QMetaObject::invokeMethod(this, &TfrmMavo::CloseIfOwed, Qt::QueuedConnection);
}

bool TfrmMavo::ComputerTurnBegins(int seat) {
    // A continued match's replay shows no steps.
    if (replay_ != nullptr)
        return false;
    const bool waits = controller_->StepBefore(seat);
    ShowUndo();
    return waits;
}

void TfrmMavo::TrickSettled(int winner, int value) {
    aids_.TrickSettled(CardTable(), winner);
    // A continued match's replay shows nothing: its tricks leave no notice behind, which
    // would stand on the table as if it were the continued contract's own, or be carried
    // into the next one.
    if (!aids_.On || replay_ != nullptr)
        return;
    aids_.Notice =
        tr("Trick to %1: %2 points").arg(mavo::SeatNameText(CardTable(), winner)).arg(value);
}

QString TfrmMavo::BoxText(const mavo::Announcement& announcement) const {
    QString shown = mavo::AnnouncementText(CardTable(), announcement);
    if (!aids_.On || announcement.what != mavo::Announcement::What::GameOver)
        return shown;
    std::int32_t best = CardTable().Seats[0].Score;
    for (const mavo::TCards& seat : CardTable().Seats)
        best = std::max(best, seat.Score);
    QStringList winners;
    for (int seat = 0; seat < mavo::SeatCount; ++seat) {
        if (CardTable().Seats[seat].Score == best)
            winners << mavo::SeatNameText(CardTable(), seat);
    }
    // The player alone on top is spoken to, as the table's description speaks to it.
    if (winners.size() == 1 && CardTable().Seats[mavo::HumanSeat].Score == best)
        return shown + QLatin1Char('\n') + tr("You win the match with %1 points.").arg(best);
    const QString names = winners.join(tr(" and "));
    return shown + QLatin1Char('\n') +
           (winners.size() == 1 ? tr("%1 wins the match with %2 points.")
                                : tr("%1 share the win with %2 points."))
               .arg(names)
               .arg(best);
}
