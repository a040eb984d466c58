// The table as the player sees it: a snapshot of the table state drawn onto the retained
// surface by the renderer. Repaints are asked for (NeedsPaint) and carried out by the
// repaint timer, at most one per tick.
#include "ui/table_view.h"
#include "ui/tfrm_mavo.h"

void TfrmMavo::RepaintTable() {
    Painting = true;
    renderer_.Draw(Snapshot());
    DescribeTableAloud();
    Painting = false;
    NeedsPaint = false;
    PaintTimer.stop();
    table_->update();
}

mavo::TableSnapshot TfrmMavo::Snapshot() const {
    return mavo::SnapshotOf(CardTable(), aids_, controller_->FramedPlace());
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
