// The table as the player sees it, drawn from the table state (read only) onto the
// retained surface at fixed positions of the client area. Repaints are asked for
// (NeedsPaint) and carried out by the repaint timer, at most one per tick.
#include "dialogs/table_texts.h"
#include "geometry/table_layout.h"
#include "ui/table_view.h"
#include "ui/tfrm_mavo.h"

namespace {

namespace layout = mavo::layout;

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

} // namespace

void TfrmMavo::RepaintTable() {
    Painting = true;
    canvas_.Lock();
    DrawTable();
    DrawHand();
    DrawOpponents();
    canvas_.Unlock();
    DescribeTableAloud();
    Painting = false;
    NeedsPaint = false;
    PaintTimer.stop();
    table_->update();
}

void TfrmMavo::DrawTable() {
    const mavo::MavoTable& table = CardTable();
    if (table.CurrentGame > mavo::MavoLayout) {
        for (int position = 0; position < mavo::SeatCount; ++position)
            DrawCard(layout::TrickPlace(position), table.Trick[position] + 1);
        canvas_.FillRect(layout::CaptionFill);
        canvas_.TextOut(layout::HandCaptionPlace, mavo::TableCaptionText(table.HandCaption));
        canvas_.TextOut(layout::GameCaptionPlace, mavo::TableCaptionText(table.GameCaption));
    } else if (table.CurrentGame == mavo::MavoLayout) {
        // Suit by suit, so that each row covers the lower half of the row above it.
        for (int card = 0; card < mavo::DeckSize; ++card) {
            if (table.Laid[card])
                DrawCard(layout::LaidCardPlace(card), card + 1);
        }
        canvas_.TextOut(layout::GameCaptionPlace, mavo::TableCaptionText(table.GameCaption));
    }
    if (aids_.On) {
        const mavo::ShownHand shown = ShownHand();
        DrawAidsTable(canvas_, ImageList, Scene(shown));
    }
}

void TfrmMavo::DrawHand() {
    const mavo::MavoTable& table = CardTable();
    if (table.CurrentGame < mavo::MavoLayout)
        return;
    const mavo::TCards& human = table.Seats[mavo::HumanSeat];
    if (aids_.On) {
        const mavo::ShownHand shown = ShownHand();
        DrawShownHand(canvas_, ImageList, Scene(shown));
    } else {
        for (int slot = 0; slot < mavo::HandSize; ++slot)
            DrawCard(layout::HandSlotPlace(slot), human.Cards[slot] + 1);
    }
    DrawFocusFrame();
    canvas_.FillRect(layout::HumanNameFill);
    canvas_.TextOut(layout::HumanNamePlace, mavo::SeatNameText(human.Name));
}

void TfrmMavo::DrawOpponents() {
    const mavo::MavoTable& table = CardTable();
    if (table.CurrentGame > mavo::MavoLayout) {
        for (const layout::OpponentPlace& place : layout::OpponentPlaces) {
            DrawCard(place.back, 0);
            canvas_.TextOut(place.name, Text(mavo::ComputerNames[place.seat]));
        }
    }
    if (aids_.On && table.CurrentGame >= mavo::MavoLayout) {
        const mavo::ShownHand shown = ShownHand();
        DrawAidsSeats(canvas_, Scene(shown));
    }
}

void TfrmMavo::DrawCard(mavo::layout::Point place, int image) {
    // The picture at the size the card takes on the screen, made once for that size.
    const QSize size = canvas_.DeviceSize(QSize(layout::CardWidth, layout::CardHeight));
    canvas_.DrawDevicePicture(place.x, place.y, ImageList.Picture(image, size));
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
