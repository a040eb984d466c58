#include "ui/friend_snapshot.h"

#include "dialogs/table_texts.h"

#include <QJsonArray>

namespace mavo {

namespace {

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

} // namespace

TableSnapshot FriendSnapshot(const QJsonObject& line) {
    TableSnapshot table;
    // The seat as the host names it; anything else (a host that is not ours) is seat 0.
    int seat = line.value(QStringLiteral("seat")).toInt();
    if (seat < 0 || seat >= SeatCount)
        seat = 0;
    table.Contract = line.value(QStringLiteral("contract")).toInt(NoContract);
    if (table.Contract < NoContract || table.Contract >= ContractCount)
        table.Contract = NoContract;
    table.Trick = Cards<SeatCount>(line.value(QStringLiteral("trick")));
    table.Hand = Cards<HandSize>(line.value(QStringLiteral("hand")));
    const QJsonArray laid = line.value(QStringLiteral("laid")).toArray();
    for (int card = 0; card < DeckSize && card < laid.size(); ++card)
        table.Laid[card] = laid.at(card).toBool();
    const QJsonArray names = line.value(QStringLiteral("names")).toArray();
    const std::array<int, SeatCount> counts =
        Ints<SeatCount>(line.value(QStringLiteral("counts")), 0);
    // The seats from the friend's own round the table, as the player sees Jack, Sandra
    // and Ben after the human seat.
    for (int place = 0; place < SeatCount; ++place) {
        const int shown = (seat + place) % SeatCount;
        table.SeatNames[place] = names.at(shown).toString();
        table.CardCounts[place] = counts[shown];
    }
    table.HumanName = table.SeatNames[0];
    const QJsonObject captions = line.value(QStringLiteral("captions")).toObject();
    TableCaptions shown;
    if (!captions.value(QStringLiteral("game")).toString().isEmpty())
        shown.Game = table.Contract;
    const QString hand = captions.value(QStringLiteral("hand")).toString();
    if (!hand.isEmpty()) {
        shown.HandSeat = 0;
        shown.HandName = hand.toStdString();
    }
    table.GameCaption = GameCaptionText(shown);
    table.HandCaption = HandCaptionText(shown);
    return table;
}

} // namespace mavo
