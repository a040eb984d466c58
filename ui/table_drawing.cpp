// The table as the player sees it, drawn from the table state onto the retained surface
// at fixed positions of the client area. Repaints are asked for (NeedsPaint) and carried
// out by the repaint timer, at most one per tick.
#include "ui/table_view.h"
#include "ui/tfrm_mavo.h"

namespace {

constexpr int TrickLeft = 168;
constexpr int TrickTop = 163;
constexpr int LayoutLeft = 20;
constexpr int LayoutTop = 150;
constexpr int LayoutRowStep = 50;
constexpr int CaptionLeft = 20;
constexpr int HandCaptionTop = 385;
constexpr int GameCaptionTop = 410;
constexpr int NameLeft = 290;
constexpr int NameTop = 5;

// Where each computer seat's back and name go: seat 1 left, seat 3 right, seat 2 below.
struct OpponentPlace {
    int seat;
    int backX, backY;
    int nameX, nameY;
};
constexpr OpponentPlace OpponentPlaces[] = {
    {1, 20, 163, 38, 273},
    {3, 538, 163, 563, 273},
    {2, 279, 300, 291, 410},
};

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
    Painting = false;
    NeedsPaint = false;
    PaintTimer.stop();
    table_->update();
}

void TfrmMavo::DrawTable() {
    if (CurrentGame > mavo::MavoLayout) {
        for (int position = 0; position < mavo::SeatCount; ++position)
            canvas_.Draw(TrickLeft + CardWidth * position, TrickTop,
                         ImageList.OfCard(Trick[position]));
        canvas_.FillRect(CaptionLeft, HandCaptionTop, 260, 430);
        canvas_.TextOut(CaptionLeft, HandCaptionTop, Text(HandCaption));
        canvas_.TextOut(CaptionLeft, GameCaptionTop, Text(GameCaption));
    } else if (CurrentGame == mavo::MavoLayout) {
        // Suit by suit, so that each row covers the lower half of the row above it.
        for (int card = 0; card < mavo::DeckSize; ++card) {
            if (Laid[card])
                canvas_.Draw(LayoutLeft + CardWidth * mavo::RankOf(card),
                             LayoutTop + LayoutRowStep * mavo::SuitOf(card),
                             ImageList.OfCard(card));
        }
        canvas_.TextOut(CaptionLeft, GameCaptionTop, Text(GameCaption));
    }
}

void TfrmMavo::DrawHand() {
    if (CurrentGame < mavo::MavoLayout)
        return;
    const mavo::TCards& human = Seats[mavo::HumanSeat];
    for (int slot = 0; slot < mavo::HandSize; ++slot)
        canvas_.Draw(HandLeft + CardWidth * slot, HandTop, ImageList.OfCard(human.Cards[slot]));
    canvas_.FillRect(NameLeft, NameTop, 530, 18);
    canvas_.TextOut(NameLeft, NameTop, Text(human.Name));
}

void TfrmMavo::DrawOpponents() {
    if (CurrentGame <= mavo::MavoLayout)
        return;
    for (const OpponentPlace& place : OpponentPlaces) {
        canvas_.Draw(place.backX, place.backY, ImageList.Image(0));
        canvas_.TextOut(place.nameX, place.nameY, Text(mavo::ComputerNames[place.seat]));
    }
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
