// The table as the player sees it: a snapshot of the table state drawn onto the retained
// surface by the renderer. Repaints are asked for (NeedsPaint) and carried out by the
// repaint timer, at most one per tick.
#include "ui/table_view.h"
#include "ui/tfrm_mavo.h"

void TfrmMavo::RepaintTable() {
    Painting = true;
    const mavo::TableSnapshot snapshot = Snapshot();
    renderer_.Draw(snapshot);
    drawnHand_ = snapshot.Aids.On ? snapshot.Shown.Cards.Cards : snapshot.Hand;
    DescribeTableAloud();
    Painting = false;
    NeedsPaint = false;
    PaintTimer.stop();
    table_->update();
}

mavo::TableSnapshot TfrmMavo::Snapshot() const {
    mavo::TableSnapshot snapshot = mavo::SnapshotOf(CardTable(), aids_, controller_->FramedPlace());
    // The cards in flight are not yet (or no longer) in their places.
    if (animator_->Moving())
        animator_->Current().HideUnder(snapshot);
    return snapshot;
}

void TfrmMavo::EraseInvalidatedTable() {
    // Only the platform's invalidations come here, never the window's own updates, or
    // every repaint would ask for the next one.
    canvas_.FillAll();
    table_->update();
    FormPaint();
}

void TfrmMavo::FormPaint() {
    RequestPaint();
}

void TfrmMavo::PaintTimerTimer() {
    if (NeedsPaint && !Painting)
        RepaintTable();
    else if (!NeedsPaint)
        PaintTimer.stop(); // nothing is owed: sleep until the next request
}
