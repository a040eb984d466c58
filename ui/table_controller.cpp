// The table's input: presses, keys and the focus frame, the aids' refusals, Last Trick and
// Hint, and the waits that input holds off or cuts short.
#include "ui/table_controller.h"

#include "engine/seat_view.h"
#include "geometry/table_layout.h"
#include "ui/hand_focus.h"
#include "ui/input_wait.h"
#include "ui/playable_cards.h"
#include "ui/table_aids.h"

namespace {

namespace layout = mavo::layout;

const char* const SuitWords[] = {
    QT_TRANSLATE_NOOP("TfrmMavo", "hearts"), QT_TRANSLATE_NOOP("TfrmMavo", "spades"),
    QT_TRANSLATE_NOOP("TfrmMavo", "diamonds"), QT_TRANSLATE_NOOP("TfrmMavo", "clubs")};

} // namespace

TableController::TableController(mavo::MavoTable& table, TableAids& aids, QWidget* view,
                                 Window window)
    : table_(table), aids_(aids), window_(std::move(window)), wait_(new InputWait(view)) {}

// --- Presses ---

void TableController::Press(int x, int y) {
    HideFocusFrame();
    if (!table_.AcceptClicks)
        return;
    if (aids_.On)
        PressWithAids(x, y);
    else
        HandleClick(x, y, false);
}

void TableController::HandleClick(int x, int y, bool humanDone) {
    table_.HandleMove(layout::HandSlotAt(x, y), humanDone);
}

bool TableController::IsLegalClick(int x, int y) const {
    return table_.IsLegalSlot(layout::HandSlotAt(x, y));
}

bool TableController::IsIllegalClick(int x, int y) const {
    return table_.IsIllegalSlot(layout::HandSlotAt(x, y));
}

void TableController::PressWithAids(int x, int y) {
    const int place = layout::HandSlotAt(x, y);
    if (place == mavo::NoSlot) {
        HandleClick(x, y, false); // plays nothing, as anywhere off the hand
        return;
    }
    const int slot = ShownHand().SlotAt(place);
    if (slot >= 0)
        PlaySlot(slot);
}

void TableController::PlaySlot(int slot) {
    if (aids_.On) {
        const mavo::CardRefusal refusal = mavo::WhyNotPlayable(table_, slot);
        if (refusal.why != mavo::Refusal::None) {
            aids_.Notice = RefusalText(refusal);
            window_.beep();
            window_.requestPaint();
            return;
        }
    }
    table_.PlaySlot(slot);
}

QString TableController::RefusalText(const mavo::CardRefusal& refusal) {
    const QString suit = tr(SuitWords[refusal.suit]);
    if (refusal.why == mavo::Refusal::FollowSuit)
        return tr("Follow suit: %1").arg(suit);
    if (refusal.why == mavo::Refusal::RowNeedsJack)
        return tr("The %1 row starts with its jack").arg(suit);
    return tr("Not next to the %1 row").arg(suit);
}

// --- The keyboard's focus frame ---

void TableController::Key(int key, bool autoRepeat) {
    // The first key only shows where the keys act: no card is played unseen.
    if (!frameShown_) {
        frameShown_ = true;
        window_.requestPaint();
        return;
    }
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        frameSlot_ = mavo::FrameAfterKey(KeyHand(), frameSlot_, key, aids_.On);
        window_.requestPaint();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: {
        // A held key plays one card, not one per repeat.
        const int slot = FramedSlot();
        if (autoRepeat || slot < 0 || !table_.AcceptClicks)
            break;
        // Exactly a press on the card: an illegal card is refused as a click is.
        PlaySlot(slot);
        break;
    }
    default:
        break;
    }
}

int TableController::FramedSlot() const {
    const int place = FramedPlace();
    if (aids_.On)
        return ShownHand().SlotAt(place);
    return place;
}

int TableController::FramedPlace() const {
    if (!frameShown_ || table_.CurrentGame < mavo::MavoLayout)
        return -1;
    return mavo::FollowHand(KeyHand(), frameSlot_);
}

mavo::TCards TableController::KeyHand() const {
    // With the aids the frame walks the hand as shown, and while the player is to play
    // only over the cards that may be played.
    const mavo::TCards& hand = table_.Seats[mavo::HumanSeat];
    return mavo::FrameHand(hand, aids_.On, aids_.On ? mavo::PlayableSlots(table_) : 0u);
}

void TableController::HideFocusFrame() {
    if (!frameShown_)
        return;
    frameShown_ = false;
    window_.requestPaint();
}

// --- Table Aids ---

mavo::ShownHand TableController::ShownHand() const {
    return mavo::SortHand(table_.Seats[mavo::HumanSeat].Cards);
}

void TableController::SetAidsOn(bool on) {
    if (on == aids_.On)
        return;
    // The frame stays on the same card: a slot without the aids, a shown place with them.
    const int framed = FramedSlot();
    aids_.On = on;
    if (framed >= 0)
        frameSlot_ = on ? ShownHand().PlaceOf(framed) : framed;
}

void TableController::ShowLastTrick() {
    if (!aids_.On)
        return;
    if (!aids_.Last || table_.CurrentGame <= mavo::MavoLayout || !table_.AcceptClicks) {
        window_.beep();
        return;
    }
    aids_.LastOnShow = true;
    window_.repaintNow();
    // On show until the next key or press.
    wait_->Start(-1, InputWait::Input::EndsWait, [this](bool) {
        aids_.LastOnShow = false;
        window_.requestPaint();
        window_.lastTrickEnded();
    });
}

void TableController::Hint() {
    if (!aids_.On)
        return;
    if (!mavo::HumansTurn(table_)) {
        window_.beep();
        return;
    }
    // Asked exactly as a Strong computer seat in the human's place is asked.
    const bool layout = table_.InLayoutContract();
    const mavo::SeatView view(table_, mavo::HumanSeat,
                              layout ? mavo::SeatView::Ask::LayoutCard
                                     : mavo::SeatView::Ask::TrickCard);
    if (!view.HasChoice()) {
        window_.beep();
        return;
    }
    const int slot = layout ? hintPlayer_.LayoutCard(view) : hintPlayer_.TrickCard(view);
    frameShown_ = true;
    frameSlot_ = ShownHand().PlaceOf(slot);
    window_.requestPaint();
}

int TableController::HintContract() {
    const mavo::SeatView view(table_, mavo::HumanSeat, mavo::SeatView::Ask::Contract);
    return view.HasChoice() ? hintPlayer_.Contract(view) : mavo::NoContract;
}

// --- The waits of the table ---

bool TableController::PauseAfterTrick(int milliseconds, std::function<void()> then) {
    const InputWait::Input input =
        aids_.On ? InputWait::Input::EndsWait : InputWait::Input::IsHeldOff;
    return wait_->Start(milliseconds, input, [this, then = std::move(then)](bool) {
        if (aids_.On) {
            aids_.StepOwed = false;
            window_.requestPaint();
        }
        if (then)
            then();
        else
            table_.Resume();
    });
}

bool TableController::StepBefore(int seat) {
    if (!aids_.On || !aids_.StepOwed)
        return false;
    aids_.StepOwed = false;
    aids_.StepSeat = seat;
    window_.repaintNow();
    return wait_->Start(TableAids::StepMs(table_.TrickPauseMs), InputWait::Input::EndsWait,
                        [this](bool) {
                            aids_.StepSeat = -1;
                            table_.Resume();
                        });
}
