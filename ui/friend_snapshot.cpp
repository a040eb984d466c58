/*
 * Turns one JSON line from the host into what a friend's window draws and says. FriendViewOf
 * settles the friend's seat first, since names, places and the leader are all reckoned from it,
 * then fills the drawn table and lastly copies from it into the description. The helpers bring
 * cards, seats and short arrays into range before they are used as indexes. Nothing is kept
 * between calls, so a view rests on its line and the aids setting alone.
 */
#include "ui/friend_snapshot.h"

#include "dialogs/table_texts.h"

#include <QCoreApplication>
#include <QJsonArray>

namespace mavo {

namespace {

// A short array leaves the rest at `empty`, a long one is cut, and an entry that is no whole
// number becomes `empty` too: with four places and empty 0, [5, "x"] gives 5, 0, 0, 0.
template <std::size_t Size> std::array<int, Size> Ints(const QJsonValue& value, int empty) {
    std::array<int, Size> values;
    values.fill(empty);
    const QJsonArray array = value.toArray();
    for (std::size_t i = 0; i < Size && i < static_cast<std::size_t>(array.size()); ++i)
        values[i] = array.at(static_cast<qsizetype>(i)).toInt(empty);
    return values;
}

// Cards as the host names them; a number that is no card shows as none.
template <std::size_t Size> std::array<int, Size> Cards(const QJsonValue& value) {
    std::array<int, Size> cards = Ints<Size>(value, NoCard);
    for (int& card : cards) {
        if (card < 0 || card >= DeckSize)
            card = NoCard;
    }
    return cards;
}

// A missing field reads as 0, so it ends at seat 0 just as an out-of-range one does.
int SeatOrZero(const QJsonValue& value) {
    const int seat = value.toInt();
    return seat >= 0 && seat < SeatCount ? seat : 0;
}

} // namespace

QString RemoteSeatName(const QString& sent, int seat, int ownSeat) {
    if (seat == ownSeat)
        return SeatNameText(sent.isEmpty() ? DefaultHumanName : sent.toStdString());
    // The default name sent outright counts as no name for another seat; shown as it is, it would
    // be taken for this game's own player.
    if (!sent.isEmpty() && sent.toStdString() != DefaultHumanName)
        return sent;
    if (seat == HumanSeat)
        return QCoreApplication::translate("mavo::FriendTableWindow", "Host",
                                           "the seat of the table's host");
    return QCoreApplication::translate("mavo::FriendTableWindow", "Friend",
                                       "a friend's seat under the default name");
}

FriendView FriendViewOf(const QJsonObject& line, bool aidsOn) {
    FriendView view;
    // The seat as the host names it; anything else (a host that is not ours) is seat 0.
    view.Seat = SeatOrZero(line.value(QStringLiteral("seat")));
    // Reading past the end of a QJsonArray gives an undefined value, whose text is empty, so a
    // missing name falls to the default wording.
    const QJsonArray names = line.value(QStringLiteral("names")).toArray();
    for (int seat = 0; seat < SeatCount; ++seat)
        view.Names[seat] = RemoteSeatName(names.at(seat).toString(), seat, view.Seat);

    TableSnapshot& table = view.Table;
    table.Contract = line.value(QStringLiteral("contract")).toInt(NoContract);
    if (table.Contract < NoContract || table.Contract >= ContractCount)
        table.Contract = NoContract;
    table.Trick = Cards<SeatCount>(line.value(QStringLiteral("trick")));
    table.Hand = Cards<HandSize>(line.value(QStringLiteral("hand")));
    const QJsonArray laid = line.value(QStringLiteral("laid")).toArray();
    for (int card = 0; card < DeckSize && card < laid.size(); ++card)
        table.Laid[card] = laid.at(card).toBool();
    const std::array<int, SeatCount> counts =
        Ints<SeatCount>(line.value(QStringLiteral("counts")), 0);
    // The seats from the friend's own round the table, as the player sees Jack, Sandra
    // and Ben after the human seat.
    for (int place = 0; place < SeatCount; ++place) {
        // For seat 2 of four, places 0 to 3 show seats 2, 3, 0 and 1. PlaceOf is the inverse: seat
        // 0 is at place (0 - 2 + 4) % 4 = 2.
        const int shown = (view.Seat + place) % SeatCount;
        table.SeatNames[place] = view.Names[shown];
        table.CardCounts[place] = counts[shown];
    }
    table.HumanName = table.SeatNames[0];
    const QJsonObject captions = line.value(QStringLiteral("captions")).toObject();
    TableCaptions shown;
    if (!captions.value(QStringLiteral("game")).toString().isEmpty())
        shown.Game = table.Contract;
    // The trick's winner by its seat where the host says it, else by the name it sends.
    const QString hand = captions.value(QStringLiteral("hand")).toString();
    const int handSeat = captions.value(QStringLiteral("hand_seat")).toInt(-1);
    const bool knownSeat = handSeat >= 0 && handSeat < SeatCount;
    if (knownSeat || !hand.isEmpty()) {
        // HandSeat is 0 whichever seat took the trick; the winner is told by HandName alone.
        shown.HandSeat = 0;
        shown.HandName = knownSeat ? view.Names[handSeat].toStdString() : hand.toStdString();
    }
    table.GameCaption = GameCaptionText(shown);
    table.HandCaption = HandCaptionText(shown);

    const QString ask = line.value(QStringLiteral("ask")).toString();
    // For any other ask Legal stays 0, so no slot counts as playable.
    if (ask == QStringLiteral("card") || ask == QStringLiteral("lay")) {
        for (const QJsonValue slot : line.value(QStringLiteral("legal")).toArray()) {
            const int s = slot.toInt(-1);
            // The range is tested before the slot is used as index and shift. Slots 0 and 3 give 1
            // + 8 = 9; a slot sent twice sets the same bit.
            if (s >= 0 && s < HandSize && table.Hand[s] != NoCard)
                view.Legal |= 1u << s;
        }
    }
    const int leaderPlace = view.PlaceOf(SeatOrZero(line.value(QStringLiteral("leader"))));
    if (aidsOn) {
        // Only Shown is sorted. Hand keeps the host's slots, which the bits of Legal refer to.
        table.Shown = SortHand(table.Hand);
        TableSnapshot::AidsView& aids = table.Aids;
        aids.On = true;
        aids.TrickCards = table.Trick;
        // The trick's cards lie in the order played, so with the leader at place 3 they belong to
        // places 3, 0, 1 and 2.
        for (int position = 0; position < SeatCount; ++position)
            aids.TrickSeats[position] = (leaderPlace + position) % SeatCount;
        aids.TurnSeat = view.Legal != 0 ? 0 : -1;
        aids.Playable = view.Legal;
    }

    DescribedTable& described = view.Described;
    described.Contract = table.Contract;
    // "games_played" counts the contract under way with those played: past the last one
    // once the match is over.
    const int gamesPlayed = line.value(QStringLiteral("games_played")).toInt();
    described.MatchOver = gamesPlayed > ContractsPerMatch;
    described.Choosing = !described.MatchOver && ask == QStringLiteral("contract");
    described.GameCaption = table.GameCaption;
    described.HandCaption = table.HandCaption;
    described.Leader = leaderPlace;
    described.Names = table.SeatNames;
    described.Hand = table.Hand;
    described.Trick = table.Trick;
    described.Laid = table.Laid;
    return view;
}

} // namespace mavo
