// The table as seat 0 sees it, drawn from a snapshot at fixed positions of the table.
#include "ui/table_renderer.h"

#include "ui/aids_layout.h"
#include "ui/card_images.h"
#include "ui/table_canvas.h"
#include "ui/table_snapshot.h"

namespace {

namespace layout = mavo::layout;

// Clear on the white of a card, its red and black pips and the green table.
const QColor FocusFrameColor(0, 90, 255);

} // namespace

TableRenderer::TableRenderer(TableCanvas& canvas, CardImages& images)
    : canvas_(canvas), images_(images) {}

void TableRenderer::Draw(const mavo::TableSnapshot& table) {
    canvas_.Lock();
    DrawTable(table);
    DrawHand(table);
    DrawOpponents(table);
    canvas_.Unlock();
}

void TableRenderer::DrawTable(const mavo::TableSnapshot& table) {
    if (table.Contract > mavo::MavoLayout) {
        for (int position = 0; position < mavo::SeatCount; ++position)
            DrawCard(layout::TrickPlace(position), table.Trick[position] + 1);
        canvas_.FillRect(table.Aids.On ? layout::aids::TrickCaptionRows : layout::CaptionFill);
        canvas_.TextOut(layout::HandCaptionPlace, table.HandCaption);
        canvas_.TextOut(layout::GameCaptionPlace, table.GameCaption);
    } else if (table.Contract == mavo::MavoLayout) {
        // Suit by suit, so that each row covers the lower half of the row above it.
        for (int card = 0; card < mavo::DeckSize; ++card) {
            if (table.Laid[card])
                DrawCard(layout::LaidCardPlace(card), card + 1);
        }
        if (table.Aids.On)
            canvas_.FillRect(layout::aids::LayoutCaptionRow);
        canvas_.TextOut(layout::GameCaptionPlace, table.GameCaption);
    }
    if (table.Aids.On)
        DrawAidsTable(table);
}

void TableRenderer::DrawHand(const mavo::TableSnapshot& table) {
    if (table.Contract < mavo::MavoLayout)
        return;
    if (table.Aids.On) {
        DrawShownHand(table);
    } else {
        for (int slot = 0; slot < mavo::HandSize; ++slot)
            DrawCard(layout::HandSlotPlace(slot), table.Hand[slot] + 1);
    }
    if (table.FramedPlace >= 0)
        canvas_.FrameRect(layout::HandSlotRect(table.FramedPlace), FocusFrameColor,
                          layout::FocusFrameWidth);
    canvas_.FillRect(layout::HumanNameFill);
    canvas_.TextOut(layout::HumanNamePlace, table.HumanName);
}

void TableRenderer::DrawOpponents(const mavo::TableSnapshot& table) {
    if (table.Contract > mavo::MavoLayout) {
        for (const layout::OpponentPlace& place : layout::OpponentPlaces) {
            DrawCard(place.back, 0);
            canvas_.TextOut(place.name, table.SeatNames[place.seat]);
        }
    }
    if (table.Aids.On && table.Contract >= mavo::MavoLayout)
        DrawAidsSeats(table);
}

void TableRenderer::DrawCard(layout::Point place, int image) {
    // The picture at the size the card takes on the screen, made once for that size.
    const QSize size = canvas_.DeviceSize(QSize(layout::CardWidth, layout::CardHeight));
    canvas_.DrawDevicePicture(place.x, place.y, images_.Picture(image, size));
}
