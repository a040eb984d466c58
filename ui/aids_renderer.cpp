// Table Aids on the table: drawn over the default drawing, and only in places the default
// table leaves in the table colour.
#include "ui/aids_layout.h"
#include "ui/card_images.h"
#include "ui/table_canvas.h"
#include "ui/table_renderer.h"
#include "ui/table_snapshot.h"

#include <QCoreApplication>

namespace {

namespace layout = mavo::layout;
namespace aids = mavo::layout::aids;

// The mark of the winner and of the seat whose turn it is: gold, clear on green and on
// any table colour a player is likely to choose.
const QColor MarkColor(255, 200, 0);
const QColor MarkTextColor(20, 20, 20);
// Over a card that may not be played now.
const QColor DimShade(0, 0, 0, 120);

class Words {
    Q_DECLARE_TR_FUNCTIONS(TableAids)
};

} // namespace

void TableRenderer::DrawAidsTable(const mavo::TableSnapshot& table) {
    const mavo::TableSnapshot::AidsView& state = table.Aids;
    if (table.Contract > mavo::MavoLayout) {
        for (int position = 0; position < mavo::SeatCount; ++position) {
            const int card = state.TrickCards[position];
            if (state.ShowsLastTrick)
                DrawCard(layout::TrickPlace(position), card + 1);
            const int seat = state.TrickSeats[position];
            const QString& name = table.SeatNames[seat];
            const bool won = state.TrickWinner >= 0 && seat == state.TrickWinner;
            if (card == mavo::NoCard)
                canvas_.FillRect(aids::TrickLabel(position));
            else if (won)
                canvas_.Label(aids::TrickLabel(position), name, MarkColor, MarkTextColor);
            else
                canvas_.Label(aids::TrickLabel(position), name, canvas_.BrushColor,
                              canvas_.FontColor);
            canvas_.Shade(aids::WinnerBar(position), won ? MarkColor : canvas_.BrushColor);
        }
    }
    if (table.Contract >= mavo::MavoLayout)
        canvas_.Label(aids::NoticeArea, state.Notice, canvas_.BrushColor, canvas_.FontColor,
                      Qt::AlignLeft);
    else if (!state.StartLine.isEmpty())
        canvas_.Label(aids::StartLineArea, state.StartLine, canvas_.BrushColor, canvas_.FontColor,
                      Qt::AlignHCenter);
}

void TableRenderer::DrawShownHand(const mavo::TableSnapshot& table) {
    const unsigned playable = table.Aids.Playable;
    for (int place = 0; place < mavo::HandSize; ++place) {
        const int slot = table.Shown.SlotAt(place);
        if (slot < 0) {
            canvas_.FillRect(aids::HandPlace(place));
            continue;
        }
        const int image = table.Shown.Cards.Cards[place] + 1;
        if (playable != 0 && ((playable >> slot) & 1u) == 0) {
            // A picture shaded once and kept: a shade painted over a card at each repaint
            // is a blend Qt hands to its threads, many times dearer than a copy.
            const layout::Point at = layout::HandSlotPlace(place);
            const QSize size = canvas_.DeviceSize(QSize(layout::CardWidth, layout::CardHeight));
            canvas_.DrawDevicePicture(at.x, at.y, images_.ShadedPicture(image, size, DimShade));
        } else {
            DrawCard(layout::HandSlotPlace(place), image);
        }
    }
}

void TableRenderer::DrawAidsSeats(const mavo::TableSnapshot& table) {
    const int turn = table.Aids.TurnSeat;
    const auto pointer = [&](const layout::Rect& place, int seat) {
        // Drawn a unit inside the place that is cleared, so that the edge of a smoothed
        // pointer on a scaled table never outlives it.
        canvas_.Shade(place, canvas_.BrushColor);
        if (seat == turn)
            canvas_.Pointer({place.left + 1, place.top + 1, place.right - 1, place.bottom - 1},
                            MarkColor);
    };
    pointer(aids::TurnPointers[mavo::HumanSeat], mavo::HumanSeat);
    if (table.Contract > mavo::MavoLayout) {
        // The line the table showed while the first contract was being chosen.
        canvas_.FillRect(aids::LayoutSeatsLine);
        for (const layout::OpponentPlace& place : layout::OpponentPlaces) {
            canvas_.Badge(aids::BackCentre(place.back), aids::CountBadgeRadius,
                          QString::number(table.CardCounts[place.seat]));
            pointer(aids::TurnPointers[place.seat], place.seat);
        }
    } else if (table.Contract == mavo::MavoLayout) {
        canvas_.FillRect(aids::LayoutSeatsLine);
        for (const aids::LayoutSeatPlace& place : aids::LayoutSeats) {
            const int count = table.CardCounts[place.seat];
            const QString& name = table.SeatNames[place.seat];
            canvas_.Label(place.label,
                          count == 1 ? Words::tr("%1: 1 card").arg(name)
                                     : Words::tr("%1: %2 cards").arg(name).arg(count),
                          canvas_.BrushColor, canvas_.FontColor, Qt::AlignLeft);
            pointer(place.pointer, place.seat);
        }
    }
}
