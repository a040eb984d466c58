// Table Aids: what the aids keep beside the table, and the words that help a player
// follow it with a screen reader.
#include "ui/table_aids.h"

#include "dialogs/table_texts.h"
#include "ui/playable_cards.h"
#include "ui/table_description.h"
#include "ui/table_snapshot.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace {

// Gives the free functions here a tr() of their own, under the context TableAids.
class Words {
    Q_DECLARE_TR_FUNCTIONS(TableAids)
};

QString CardWords(int card) {
    return QString::fromStdString(mavo::CardName(card));
}

// Contracts above MavoLayout are played in tricks; MavoLayout itself lays cards in rows and leaves
// the trick places out of play.
bool TrickContract(const mavo::Match& table) {
    return table.CurrentGame > mavo::MavoLayout;
}

} // namespace

void TableAids::StartMatch() {
    Notice.clear();
    StartLine.clear();
    Last.reset();
    LastOnShow = false;
    StepSeat = -1;
    StepOwed = false;
}

// Call this once the card is already in table.Trick: the position is not passed in but found from
// the trick itself.
void TableAids::CardPlayed(const mavo::MavoTable& table, int seat) {
    if (!TrickContract(table))
        return;
    // Scans back from the last place to the newest card. With cards at 0 and 1 only, position goes
    // 3, 2, 1 and the seat is stored at 1.
    int position = mavo::SeatCount - 1;
    while (position > 0 && table.Trick[position] == mavo::NoCard)
        --position;
    trickSeats_[position] = seat;
}

// Keeps copies, so Last Trick can show the cards after the table has moved on. Call it while
// table.Trick still holds the full trick and after CardPlayed has noted its seats.
void TableAids::TrickSettled(const mavo::MavoTable& table, int winner) {
    Last = FinishedTrick{table.Trick, trickSeats_, winner};
}

bool TableAids::TrickFinished(const mavo::Match& table) {
    return TrickContract(table) &&
           std::ranges::none_of(table.Trick, [](int card) { return card == mavo::NoCard; });
}

// Counting from Leader fits the trick under way: with Leader 2, position 3 is seat (2 + 3) % 4 =
// 1. A finished or recalled trick takes its seats from Last instead, whoever leads now.
int TableAids::SeatAt(const mavo::Match& table, int position) const {
    if ((TrickFinished(table) || LastOnShow) && Last)
        return Last->seats[position];
    return (table.Leader + position) % mavo::SeatCount;
}

int TableAids::TurnSeat(const mavo::MavoTable& table) const {
    return TurnSeat(table, mavo::HumansTurn(table));
}

// The order matters: a trick on show hides the pointer altogether, and a computer seat's step
// comes before the human's turn.
int TableAids::TurnSeat(const mavo::Match& table, bool humansTurn) const {
    if (TrickFinished(table) || LastOnShow)
        return -1;
    if (StepSeat >= 0)
        return StepSeat;
    return humansTurn ? mavo::HumanSeat : -1;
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
        // Other pauses scale in whole milliseconds, so 2000 gives 266.
        return trickPauseMs * 2 / 15;
    }
}

QString DescribeAids(const AidsScene& scene) {
    // The caller's hand and playable cards replace the snapshot's, so the words match what the
    // scene was given.
    mavo::TableSnapshot table = mavo::SnapshotOf(scene.table, scene.aids, scene.framedPlace);
    table.Shown = scene.hand;
    table.Aids.Playable = scene.playable;
    return DescribeAids(table);
}

QString DescribeAids(const mavo::TableSnapshot& table) {
    const mavo::TableSnapshot::AidsView& state = table.Aids;
    if (table.Contract < mavo::MavoLayout)
        return {};
    QStringList sentences;
    if (state.ShowsLastTrick) {
        QStringList cards;
        for (int position = 0; position < mavo::SeatCount; ++position)
            cards << Words::tr("%1, %2").arg(table.SeatNames[state.TrickSeats[position]],
                                             CardWords(state.TrickCards[position]));
        sentences << Words::tr("Last trick: %1; won by %2.")
                         .arg(cards.join(QStringLiteral("; ")), table.SeatNames[state.TrickWinner]);
    }
    const int turn = state.TurnSeat;
    if (turn == mavo::HumanSeat) {
        QStringList playable;
        for (int place = 0; place < table.Shown.Count; ++place) {
            // Playable has its bits by hand slot, while the loop walks shown places. If place 0
            // shows slot 5, bit 5 is tested.
            if ((state.Playable >> table.Shown.SlotAt(place)) & 1u)
                playable << CardWords(table.Shown.Cards.Cards[place]);
        }
        sentences << Words::tr("Your turn. Playable: %1.").arg(playable.join(QStringLiteral(", ")));
    } else if (turn > mavo::HumanSeat) {
        sentences << Words::tr("%1 to play.").arg(table.SeatNames[turn]);
    }
    // Left out while the last trick is shown, as that sentence already names its winner.
    if (state.TrickWinner >= 0 && !state.ShowsLastTrick)
        sentences
            << (state.TrickWinner == mavo::HumanSeat
                    ? Words::tr("You win the trick.")
                    : Words::tr("%1 wins the trick.").arg(table.SeatNames[state.TrickWinner]));
    QStringList counts;
    for (int seat = mavo::HumanSeat + 1; seat < mavo::SeatCount; ++seat)
        counts << Words::tr("%1 %2").arg(table.SeatNames[seat]).arg(table.CardCounts[seat]);
    sentences << Words::tr("Cards held: %1.").arg(counts.join(QStringLiteral(", ")));
    if (!state.Notice.isEmpty())
        sentences << Words::tr("Notice: %1.").arg(state.Notice);
    return sentences.join(QLatin1Char(' '));
}
