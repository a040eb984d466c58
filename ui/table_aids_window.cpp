// Table Aids in the window: the sorted hand and its presses, the refused card's notice,
// the pace of the computer seats, the last trick, the hint and the menu items.
#include "dialogs/table_texts.h"
#include "engine/seat_view.h"
#include "geometry/table_layout.h"
#include "ui/hand_focus.h"
#include "ui/input_wait.h"
#include "ui/playable_cards.h"
#include "ui/table_view.h"
#include "ui/tfrm_mavo.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

namespace {

namespace layout = mavo::layout;

const char* const SuitWords[] = {
    QT_TRANSLATE_NOOP("TfrmMavo", "hearts"), QT_TRANSLATE_NOOP("TfrmMavo", "spades"),
    QT_TRANSLATE_NOOP("TfrmMavo", "diamonds"), QT_TRANSLATE_NOOP("TfrmMavo", "clubs")};

} // namespace

mavo::ShownHand TfrmMavo::ShownHand() const {
    return mavo::SortHand(CardTable().Seats[mavo::HumanSeat].Cards);
}

AidsScene TfrmMavo::Scene(const mavo::ShownHand& hand) const {
    return {CardTable(), aids_, hand, mavo::PlayableSlots(CardTable()), FramedPlace()};
}

void TfrmMavo::miTableAidsClick(bool checked) {
    settings_.setTableAids(checked);
    SetTableAids(checked);
}

void TfrmMavo::SetTableAids(bool on) {
    if (on == aids_.On)
        return;
    // The frame stays on the same card: a slot without the aids, a shown place with them.
    const int framed = FramedSlot();
    aids_.On = on;
    if (framed >= 0)
        frameSlot_ = on ? ShownHand().PlaceOf(framed) : framed;
    miLastTrick_->setVisible(on);
    miHint_->setVisible(on);
    // The aids draw beside the default table: switching redraws the table whole.
    ClearWholeTable();
    RequestPaint();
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

int TfrmMavo::FramedPlace() const {
    if (!frameShown_ || CardTable().CurrentGame < mavo::MavoLayout)
        return -1;
    if (aids_.On)
        return mavo::FollowHand(ShownHand().Cards, frameSlot_);
    return mavo::FollowHand(CardTable().Seats[mavo::HumanSeat], frameSlot_);
}

void TfrmMavo::PressWithAids(int x, int y) {
    const int place = layout::HandSlotAt(x, y);
    if (place == mavo::NoSlot) {
        HandleClick(x, y, false); // plays nothing, as anywhere off the hand
        return;
    }
    const int slot = ShownHand().SlotAt(place);
    if (slot >= 0)
        PlaySlot(slot);
}

void TfrmMavo::PlaySlot(int slot) {
    if (aids_.On) {
        const mavo::CardRefusal refusal = mavo::WhyNotPlayable(CardTable(), slot);
        if (refusal.why != mavo::Refusal::None) {
            const QString suit = tr(SuitWords[refusal.suit]);
            if (refusal.why == mavo::Refusal::FollowSuit)
                aids_.Notice = tr("Follow suit: %1").arg(suit);
            else if (refusal.why == mavo::Refusal::RowNeedsJack)
                aids_.Notice = tr("The %1 row starts with its jack").arg(suit);
            else
                aids_.Notice = tr("Not next to the %1 row").arg(suit);
            Beep();
            RequestPaint();
            return;
        }
    }
    cardTable_.PlaySlot(slot);
}

void TfrmMavo::CloseIfOwed() {
    if (!closeOwed_ || TableBusy() || !CardTable().AcceptClicks)
        return;
    closeOwed_ = false;
    close();
}

void TfrmMavo::WaitingForPlayer() {
    // From the event loop: the move that ends here may have been started by a dialog's
    // caller that still has work to do.
    if (closeOwed_)
        QMetaObject::invokeMethod(this, &TfrmMavo::CloseIfOwed, Qt::QueuedConnection);
}

void TfrmMavo::miLastTrickClick() {
    if (!aids_.On)
        return;
    if (!aids_.Last || CardTable().CurrentGame <= mavo::MavoLayout || !CardTable().AcceptClicks) {
        Beep();
        return;
    }
    aids_.LastOnShow = true;
    RepaintNow();
    // On show until the next key or press.
    wait_->Start(-1, InputWait::Input::EndsWait, [this](bool) {
        aids_.LastOnShow = false;
        RequestPaint();
        CloseIfOwed();
    });
}

void TfrmMavo::miHintClick() {
    if (!aids_.On)
        return;
    if (!mavo::HumansTurn(CardTable())) {
        Beep();
        return;
    }
    // Asked exactly as a Strong computer seat in the human's place is asked.
    const bool layout = CardTable().InLayoutContract();
    const mavo::SeatView view(CardTable(), mavo::HumanSeat,
                              layout ? mavo::SeatView::Ask::LayoutCard
                                     : mavo::SeatView::Ask::TrickCard);
    if (!view.HasChoice()) {
        Beep();
        return;
    }
    const int slot = layout ? hintPlayer_.LayoutCard(view) : hintPlayer_.TrickCard(view);
    frameShown_ = true;
    frameSlot_ = ShownHand().PlaceOf(slot);
    RequestPaint();
}

int TfrmMavo::HintContract() {
    const mavo::SeatView view(CardTable(), mavo::HumanSeat, mavo::SeatView::Ask::Contract);
    return view.HasChoice() ? hintPlayer_.Contract(view) : mavo::NoContract;
}

bool TfrmMavo::ComputerTurnBegins(int seat) {
    // A continued match's replay shows no steps.
    if (replay_ != nullptr || !aids_.On || !aids_.StepOwed)
        return false;
    // What has just happened stays on show for a step, with the pointer at the seat to play.
    aids_.StepOwed = false;
    aids_.StepSeat = seat;
    RepaintNow();
    return wait_->Start(TableAids::StepMs(CardTable().TrickPauseMs), InputWait::Input::EndsWait,
                        [this](bool) {
                            aids_.StepSeat = -1;
                            cardTable_.Resume();
                        });
}

void TfrmMavo::TrickSettled(int winner, int value) {
    aids_.TrickSettled(CardTable(), winner);
    if (!aids_.On)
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
    const QString names = winners.join(tr(" and "));
    return shown + QLatin1Char('\n') +
           (winners.size() == 1 ? tr("%1 wins the match with %2 points.")
                                : tr("%1 share the win with %2 points."))
               .arg(names)
               .arg(best);
}
