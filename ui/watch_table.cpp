/*
 * Turns one step of a stored match into a picture. The step is first copied into a TableSnapshot,
 * the form the table renderer takes, and the hands of the seats in the layout's rows are then laid
 * over the result face up. Draw fills the whole canvas each time, so a picture depends on its own
 * step and not on the one shown before. Locking and unlocking the canvas is left to Draw;
 * DrawHands relies on being called in between.
 */
#include "ui/watch_table.h"

#include "dialogs/table_texts.h"
#include "geometry/watch_layout.h"
#include "ui/card_images.h"
#include "ui/table_canvas.h"
#include "ui/watch_words.h"

namespace mavo {

namespace {

namespace watch = layout::watch;

// As Table Aids marks a turn.
const QColor TurnColor(255, 200, 0);

// Slots are copied with their gaps: a NoCard slot stays where it is, so the cards still held don't
// shift.
std::array<int, HandSize> HandOf(const history::MatchStep& step, int seat) {
    std::array<int, HandSize> hand{};
    for (int slot = 0; slot < HandSize; ++slot)
        hand[slot] = step.hands[seat][slot];
    return hand;
}

} // namespace

TableSnapshot SnapshotOfStep(const history::MatchStep& step) {
    TableSnapshot snapshot;
    snapshot.Contract = step.contract;
    for (int position = 0; position < SeatCount; ++position)
        snapshot.Trick[position] = step.trick[position];
    snapshot.Laid = step.laid;
    snapshot.GameCaption = GameCaptionText(step.captions);
    snapshot.HandCaption = HandCaptionText(step.captions);
    snapshot.HumanName = SeatNameText(step.playerName);
    for (int seat = 0; seat < SeatCount; ++seat) {
        snapshot.SeatNames[seat] = WatchSeatName(step, seat);
        int count = 0;
        for (const int card : step.hands[seat])
            count += card != NoCard ? 1 : 0;
        // Slots that hold NoCard don't count, so a seat with three emptied slots gets HandSize -
        // 3.
        snapshot.CardCounts[seat] = count;
    }
    snapshot.Hand = HandOf(step, HumanSeat);
    return snapshot;
}

WatchTable::WatchTable(TableCanvas& canvas, CardImages& images)
    : canvas_(canvas), images_(images), renderer_(canvas, images) {}

void WatchTable::Draw(const history::MatchStep& step) {
    canvas_.Lock();
    // The layout's rows and an emptied trick leave nothing behind from the step before.
    canvas_.FillAll();
    renderer_.Draw(SnapshotOfStep(step));
    DrawHands(step);
    canvas_.Unlock();
}

void WatchTable::DrawEmpty() {
    canvas_.FillAll();
}

void WatchTable::DrawHands(const history::MatchStep& step) {
    const QSize cardSize = canvas_.DeviceSize(QSize(layout::CardWidth, layout::CardHeight));
    for (const watch::SeatRow& row : watch::SeatRows) {
        canvas_.Label(row.name, WatchSeatName(step, row.seat), canvas_.BrushColor,
                      canvas_.FontColor, Qt::AlignLeft);
        if (step.nextSeat == row.seat)
            canvas_.Pointer(row.pointer, TurnColor);
        // The cards left, closed up in slot order, each over the one before it.
        int place = 0;
        for (const int card : step.hands[row.seat]) {
            if (card == NoCard)
                continue;
            // Pictures are numbered one above the cards, so card 0 asks for picture 1. The place
            // counts only cards still held: the third of them lies two pitches right of the first,
            // whatever slots are empty.
            canvas_.DrawDevicePicture(row.firstCard.x + watch::HandPitch * place, row.firstCard.y,
                                      images_.Picture(card + 1, cardSize));
            ++place;
        }
    }
    // The player's seat gets a pointer only from MavoLayout upwards, so this test depends on the
    // order of the contract values.
    if (step.nextSeat == HumanSeat && step.contract >= MavoLayout)
        canvas_.Pointer(watch::HumanPointer, TurnColor);
}

} // namespace mavo
