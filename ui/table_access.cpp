// The table for a player without a mouse or without sight: the keyboard's focus frame over
// the hand with the keys that move it and play, and the table in words for screen readers.
#include "geometry/table_layout.h"
#include "ui/hand_focus.h"
#include "ui/table_description.h"
#include "ui/table_view.h"
#include "ui/tfrm_mavo.h"

#include <QAccessible>

void TfrmMavo::FormKeyDown(int key, bool autoRepeat) {
    // The first key only shows where the keys act: no card is played unseen.
    if (!frameShown_) {
        frameShown_ = true;
        RequestPaint();
        return;
    }
    // With the aids the frame walks the hand as shown, sorted and closed up.
    const mavo::ShownHand shown = ShownHand();
    const mavo::TCards& hand = aids_.On ? shown.Cards : CardTable().Seats[mavo::HumanSeat];
    const auto move = [&](mavo::HandMove direction) {
        const int slot = mavo::MoveInHand(hand, frameSlot_, direction);
        if (slot >= 0)
            frameSlot_ = slot;
        RequestPaint();
    };
    switch (key) {
    case Qt::Key_Left:
        move(mavo::HandMove::Left);
        break;
    case Qt::Key_Right:
        move(mavo::HandMove::Right);
        break;
    case Qt::Key_Home:
        move(mavo::HandMove::First);
        break;
    case Qt::Key_End:
        move(mavo::HandMove::Last);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: {
        // A held key plays one card, not one per repeat.
        const int slot = FramedSlot();
        if (autoRepeat || slot < 0 || !CardTable().AcceptClicks)
            break;
        // Exactly a press on the card: an illegal card is refused as a click is.
        PlaySlot(slot);
        break;
    }
    default:
        break;
    }
}

int TfrmMavo::FramedSlot() const {
    const int place = FramedPlace();
    if (aids_.On)
        return ShownHand().SlotAt(place);
    return place;
}

void TfrmMavo::HideFocusFrame() {
    if (!frameShown_)
        return;
    frameShown_ = false;
    RequestPaint();
}

void TfrmMavo::DescribeTableAloud() {
    const mavo::TableWords words = mavo::DescribeTable(CardTable(), FramedSlot());
    const QString name = QString::fromStdString(words.Name);
    QString description = QString::fromStdString(words.Description);
    if (aids_.On && CardTable().CurrentGame >= mavo::MavoLayout) {
        const mavo::ShownHand shown = ShownHand();
        description += QLatin1Char(' ') + DescribeAids(Scene(shown));
    }
    if (name != table_->accessibleName()) {
        table_->setAccessibleName(name);
        TableAccessibilityChanged(QAccessible::NameChanged);
    }
    if (description != table_->accessibleDescription()) {
        table_->setAccessibleDescription(description);
        TableAccessibilityChanged(QAccessible::DescriptionChanged);
    }
}

void TfrmMavo::TableAccessibilityChanged(QAccessible::Event change) {
    QAccessibleEvent event(table_, change);
    QAccessible::updateAccessibility(&event);
}
