// The seven trick games: follow suit, no trumps, highest card of the led suit wins.
#include "engine/mavo_table.h"

namespace mavo {

namespace {

bool IsQueen(int card) {
    return card >= 0 && RankOf(card) == Queen;
}
bool IsDiamond(int card) {
    return card >= 0 && SuitOf(card) == Diamonds;
}

} // namespace

bool MavoTable::HasSuit(const TCards& seat, int suit) {
    for (int card : seat.Cards) {
        if (card >= 0 && SuitOf(card) == suit)
            return true;
    }
    return false;
}

int MavoTable::HitCard(int x, int y) const {
    // The hand spans x 20..611; one row below the images (y 125) still counts.
    const int handRight = HandLeft + HandSize * CardWidth - 1;
    if (x < HandLeft || x > handRight || y < HandTop || y > HandTop + CardHeight)
        return -1;
    const int slot = (x - HandLeft) / CardWidth;
    if (Seats[HumanSeat].Cards[slot] == NoCard)
        return -1;
    return slot;
}

bool MavoTable::IsLegalCard(int slot) const {
    const TCards& human = Seats[HumanSeat];
    if (CurrentGame < 1)
        return CanLay(human, slot);
    if (Leader == HumanSeat)
        return true;
    const int ledSuit = SuitOf(Trick[0]);
    return !HasSuit(human, ledSuit) || SuitOf(human.Cards[slot]) == ledSuit;
}

bool MavoTable::IsLegalClick(int x, int y) const {
    const int slot = HitCard(x, y);
    return slot >= 0 && IsLegalCard(slot);
}

bool MavoTable::IsIllegalClick(int x, int y) const {
    const int slot = HitCard(x, y);
    return slot >= 0 && !IsLegalCard(slot);
}

void MavoTable::TakeTrickCard(TCards& seat, int slot, int position) {
    const int card = seat.Cards[slot];
    Trick[position] = card;
    seat.Cards[slot] = NoCard;
    host_.CardPlayed(SeatOf(seat), card);
}

int MavoTable::HumanPlay(int slot, int position) {
    if (CurrentGame < 1)
        return HumanLay(slot);
    TakeTrickCard(Seats[HumanSeat], slot, position);
    return 0;
}

int MavoTable::ComputerPlay(TCards& seat, int position) {
    if (CurrentGame < 1)
        return ComputerLay(seat);
    // First fit: the lowest slot holding a card, of the led suit when the seat must follow.
    const bool mustFollow = position != 0 && HasSuit(seat, SuitOf(Trick[0]));
    for (int slot = 0; slot < HandSize; ++slot) {
        const int card = seat.Cards[slot];
        if (card == NoCard)
            continue;
        if (mustFollow && SuitOf(card) != SuitOf(Trick[0]))
            continue;
        TakeTrickCard(seat, slot, position);
        return 0;
    }
    return 0; // an empty hand cannot be asked to play in a trick game
}

int MavoTable::TrickWinner() const {
    if (CurrentGame < 1)
        return Chooser;
    int best = Trick[0];
    int bestPosition = 0;
    for (int position = 1; position < SeatCount; ++position) {
        const int card = Trick[position];
        if (card >= 0 && SuitOf(card) == SuitOf(best) && card > best) {
            best = card;
            bestPosition = position;
        }
    }
    return (Leader + bestPosition) % SeatCount;
}

int MavoTable::TrickValue() const {
    int queens = 0;
    int diamonds = 0;
    bool kingOfHearts = false;
    bool tenOfClubs = false;
    for (int card : Trick) {
        queens += IsQueen(card) ? 1 : 0;
        diamonds += IsDiamond(card) ? 1 : 0;
        kingOfHearts = kingOfHearts || card == KingOfHearts;
        tenOfClubs = tenOfClubs || card == TenOfClubs;
    }
    switch (CurrentGame) {
    case Wist:
        return 50;
    case Levate:
        return -50;
    case Total:
        return -50 - 40 * queens - (kingOfHearts ? 200 : 0) + (tenOfClubs ? 200 : 0) -
               30 * diamonds;
    case Queens:
        return -40 * queens;
    case HeartKing:
        return kingOfHearts ? -200 : 0;
    case Club10:
        return tenOfClubs ? 200 : 0;
    case DiamondsGame:
        return -30 * diamonds;
    default:
        return 0;
    }
}

bool MavoTable::ContractOver() const {
    auto anySeatHolds = [this](auto&& scoring) {
        for (const TCards& seat : Seats) {
            for (int card : seat.Cards) {
                if (card >= 0 && scoring(card))
                    return true;
            }
        }
        return false;
    };
    switch (CurrentGame) {
    case MavoLayout:
        return SeatsWithCards() == 0;
    case Wist:
    case Levate:
    case Total:
        return CardCount(Seats[HumanSeat]) == 0;
    case Queens:
        return !anySeatHolds(IsQueen);
    case HeartKing:
        return !anySeatHolds([](int card) { return card == KingOfHearts; });
    case Club10:
        return !anySeatHolds([](int card) { return card == TenOfClubs; });
    case DiamondsGame:
        return !anySeatHolds(IsDiamond);
    default:
        return true;
    }
}

} // namespace mavo
