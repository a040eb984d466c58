// Table Aids: the drawing and the words that help a player follow the table, over the
// default drawing and only in places the default table leaves in the table colour.
#include "ui/table_aids.h"

#include "dialogs/table_texts.h"
#include "ui/aids_layout.h"
#include "ui/card_images.h"
#include "ui/playable_cards.h"
#include "ui/table_canvas.h"
#include "ui/table_description.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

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

QString CardWords(int card) {
    return QString::fromStdString(mavo::CardName(card));
}

void DrawCardAt(TableCanvas& canvas, CardImages& images, layout::Point place, int image) {
    const QSize size = canvas.DeviceSize(QSize(layout::CardWidth, layout::CardHeight));
    canvas.DrawDevicePicture(place.x, place.y, images.Picture(image, size));
}

bool TrickContract(const mavo::MavoTable& table) {
    return table.CurrentGame > mavo::MavoLayout;
}

} // namespace

void TableAids::StartMatch() {
    Notice.clear();
    Last.reset();
    LastOnShow = false;
    StepSeat = -1;
    StepOwed = false;
}

void TableAids::CardPlayed(const mavo::MavoTable& table, int seat) {
    if (!TrickContract(table))
        return;
    int position = mavo::SeatCount - 1;
    while (position > 0 && table.Trick[position] == mavo::NoCard)
        --position;
    trickSeats_[position] = seat;
}

void TableAids::TrickSettled(const mavo::MavoTable& table, int winner) {
    Last = FinishedTrick{table.Trick, trickSeats_, winner};
}

bool TableAids::TrickFinished(const mavo::MavoTable& table) {
    return TrickContract(table) &&
           std::ranges::none_of(table.Trick, [](int card) { return card == mavo::NoCard; });
}

int TableAids::SeatAt(const mavo::MavoTable& table, int position) const {
    if ((TrickFinished(table) || LastOnShow) && Last)
        return Last->seats[position];
    return (table.Leader + position) % mavo::SeatCount;
}

int TableAids::TurnSeat(const mavo::MavoTable& table) const {
    if (TrickFinished(table) || LastOnShow)
        return -1;
    if (StepSeat >= 0)
        return StepSeat;
    return mavo::HumansTurn(table) ? mavo::HumanSeat : -1;
}

int TableAids::StepMs(int trickPauseMs) {
    switch (trickPauseMs) {
    case 3000:
        return 400;
    case 1500:
        return 250;
    case 750:
        return 150;
    default:
        return trickPauseMs * 2 / 15;
    }
}

void DrawAidsTable(TableCanvas& canvas, CardImages& images, const AidsScene& scene) {
    const mavo::MavoTable& table = scene.table;
    const TableAids& state = scene.aids;
    if (TrickContract(table)) {
        const bool showLast = state.LastOnShow && state.Last;
        const bool finished = showLast || (TableAids::TrickFinished(table) && state.Last);
        const std::array<int, mavo::SeatCount>& cards = showLast ? state.Last->cards : table.Trick;
        for (int position = 0; position < mavo::SeatCount; ++position) {
            if (showLast)
                DrawCardAt(canvas, images, layout::TrickPlace(position), cards[position] + 1);
            const int seat = state.SeatAt(table, position);
            const bool won = finished && seat == state.Last->winner;
            if (cards[position] == mavo::NoCard)
                canvas.FillRect(aids::TrickLabel(position));
            else if (won)
                canvas.Label(aids::TrickLabel(position), mavo::SeatNameText(table, seat), MarkColor,
                             MarkTextColor);
            else
                canvas.Label(aids::TrickLabel(position), mavo::SeatNameText(table, seat),
                             canvas.BrushColor, canvas.FontColor);
            canvas.Shade(aids::WinnerBar(position), won ? MarkColor : canvas.BrushColor);
        }
    }
    if (table.CurrentGame >= mavo::MavoLayout)
        canvas.Label(aids::NoticeArea, state.Notice, canvas.BrushColor, canvas.FontColor,
                     Qt::AlignLeft);
}

void DrawShownHand(TableCanvas& canvas, CardImages& images, const AidsScene& scene) {
    for (int place = 0; place < mavo::HandSize; ++place) {
        const int slot = scene.hand.SlotAt(place);
        if (slot < 0) {
            canvas.FillRect(aids::HandPlace(place));
            continue;
        }
        const int image = scene.hand.Cards.Cards[place] + 1;
        if (scene.playable != 0 && ((scene.playable >> slot) & 1u) == 0) {
            // A picture shaded once and kept: a shade painted over a card at each repaint
            // is a blend Qt hands to its threads, many times dearer than a copy.
            const layout::Point at = layout::HandSlotPlace(place);
            const QSize size = canvas.DeviceSize(QSize(layout::CardWidth, layout::CardHeight));
            canvas.DrawDevicePicture(at.x, at.y, images.ShadedPicture(image, size, DimShade));
        } else {
            DrawCardAt(canvas, images, layout::HandSlotPlace(place), image);
        }
    }
}

void DrawAidsSeats(TableCanvas& canvas, const AidsScene& scene) {
    const mavo::MavoTable& table = scene.table;
    const int turn = scene.aids.TurnSeat(table);
    const auto pointer = [&](const layout::Rect& place, int seat) {
        // Drawn a unit inside the place that is cleared, so that the edge of a smoothed
        // pointer on a scaled table never outlives it.
        canvas.Shade(place, canvas.BrushColor);
        if (seat == turn)
            canvas.Pointer({place.left + 1, place.top + 1, place.right - 1, place.bottom - 1},
                           MarkColor);
    };
    pointer(aids::TurnPointers[mavo::HumanSeat], mavo::HumanSeat);
    if (TrickContract(table)) {
        // The line the table showed while the first contract was being chosen.
        canvas.FillRect(aids::LayoutSeatsLine);
        for (const layout::OpponentPlace& place : layout::OpponentPlaces) {
            canvas.Badge(aids::BackCentre(place.back), aids::CountBadgeRadius,
                         QString::number(mavo::MavoTable::CardCount(table.Seats[place.seat])));
            pointer(aids::TurnPointers[place.seat], place.seat);
        }
    } else if (table.CurrentGame == mavo::MavoLayout) {
        canvas.FillRect(aids::LayoutSeatsLine);
        for (const aids::LayoutSeatPlace& place : aids::LayoutSeats) {
            const int count = mavo::MavoTable::CardCount(table.Seats[place.seat]);
            const QString name = mavo::SeatNameText(table, place.seat);
            canvas.Label(place.label,
                         count == 1 ? Words::tr("%1: 1 card").arg(name)
                                    : Words::tr("%1: %2 cards").arg(name).arg(count),
                         canvas.BrushColor, canvas.FontColor, Qt::AlignLeft);
            pointer(place.pointer, place.seat);
        }
    }
}

QString DescribeAids(const AidsScene& scene) {
    const mavo::MavoTable& table = scene.table;
    const TableAids& state = scene.aids;
    if (table.CurrentGame < mavo::MavoLayout)
        return {};
    QStringList sentences;
    if (state.LastOnShow && state.Last) {
        QStringList cards;
        for (int position = 0; position < mavo::SeatCount; ++position)
            cards << Words::tr("%1, %2").arg(mavo::SeatNameText(table, state.Last->seats[position]),
                                             CardWords(state.Last->cards[position]));
        sentences << Words::tr("Last trick: %1; won by %2.")
                         .arg(cards.join(QStringLiteral("; ")),
                              mavo::SeatNameText(table, state.Last->winner));
    }
    const int turn = state.TurnSeat(table);
    if (turn == mavo::HumanSeat) {
        QStringList playable;
        for (int place = 0; place < scene.hand.Count; ++place) {
            if ((scene.playable >> scene.hand.SlotAt(place)) & 1u)
                playable << CardWords(scene.hand.Cards.Cards[place]);
        }
        sentences << Words::tr("Your turn. Playable: %1.").arg(playable.join(QStringLiteral(", ")));
    } else if (turn > mavo::HumanSeat) {
        sentences << Words::tr("%1 to play.").arg(mavo::SeatNameText(table, turn));
    }
    if (TableAids::TrickFinished(table) && state.Last && !state.LastOnShow)
        sentences
            << Words::tr("%1 wins the trick.").arg(mavo::SeatNameText(table, state.Last->winner));
    QStringList counts;
    for (int seat = mavo::HumanSeat + 1; seat < mavo::SeatCount; ++seat)
        counts << Words::tr("%1 %2")
                      .arg(mavo::SeatNameText(table, seat))
                      .arg(mavo::MavoTable::CardCount(table.Seats[seat]));
    sentences << Words::tr("Cards held: %1.").arg(counts.join(QStringLiteral(", ")));
    if (!state.Notice.isEmpty())
        sentences << Words::tr("Notice: %1.").arg(state.Notice);
    return sentences.join(QLatin1Char(' '));
}
