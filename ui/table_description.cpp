/*
 * Puts the state of the table into words as a short name and a full description, keeping nothing
 * between calls. A live table is first copied into a DescribedTable, and all the wording is then
 * done from that plain data. There are three cases, tested in order: no contract, a contract being
 * chosen, and a game in play. In the last, the helpers each supply a sentence, joined in a fixed
 * order that ends with the framed card. Single cards are named from the same word tables, so a
 * card is called the same everywhere.
 */
#include "ui/table_description.h"

#include "dialogs/table_texts.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>

namespace mavo {

namespace {

// The translators' context of the table in words.
struct TableDescription {
    Q_DECLARE_TR_FUNCTIONS(TableDescription)
};

// Indexed by rank, so the order must follow the rank numbers from seven to ace. The macro only
// marks the words for translation; tr() looks them up when they are used.
constexpr std::array<const char*, 8> RankWords{
    QT_TRANSLATE_NOOP("TableDescription", "seven"), QT_TRANSLATE_NOOP("TableDescription", "eight"),
    QT_TRANSLATE_NOOP("TableDescription", "nine"),  QT_TRANSLATE_NOOP("TableDescription", "ten"),
    QT_TRANSLATE_NOOP("TableDescription", "jack"),  QT_TRANSLATE_NOOP("TableDescription", "queen"),
    QT_TRANSLATE_NOOP("TableDescription", "king"),  QT_TRANSLATE_NOOP("TableDescription", "ace")};
constexpr std::array<const char*, 4> SuitWords{QT_TRANSLATE_NOOP("TableDescription", "hearts"),
                                               QT_TRANSLATE_NOOP("TableDescription", "spades"),
                                               QT_TRANSLATE_NOOP("TableDescription", "diamonds"),
                                               QT_TRANSLATE_NOOP("TableDescription", "clubs")};
// Indexed by suit in the same order as SuitWords. %1 takes the runs of the row, or the word for an
// empty one.
constexpr std::array<const char*, 4> RowSentences{
    QT_TRANSLATE_NOOP("TableDescription", "Hearts row: %1."),
    QT_TRANSLATE_NOOP("TableDescription", "Spades row: %1."),
    QT_TRANSLATE_NOOP("TableDescription", "Diamonds row: %1."),
    QT_TRANSLATE_NOOP("TableDescription", "Clubs row: %1.")};

QString Rank(int rank) {
    return TableDescription::tr(RankWords[rank]);
}

// "seven of clubs" in the player's language.
QString Card(int card) {
    return TableDescription::tr("%1 of %2", "rank of suit")
        .arg(Rank(RankOf(card)), TableDescription::tr(SuitWords[SuitOf(card)]));
}

QString Lead(const DescribedTable& table) {
    if (table.Leader == HumanSeat)
        return TableDescription::tr("You have the lead.");
    return TableDescription::tr("%1 has the lead.").arg(table.Names[table.Leader]);
}

QString Hand(const DescribedTable& table) {
    QStringList cards;
    // Cards are read in slot order and the gaps left by played cards are skipped, so the list is
    // not sorted as the aids' shown hand is.
    for (int card : table.Hand) {
        if (card != NoCard)
            cards << Card(card);
    }
    if (cards.isEmpty())
        return TableDescription::tr("Your hand is empty.");
    return TableDescription::tr("Your hand: %1.").arg(cards.join(QStringLiteral(", ")));
}

// Play position p holds the card of seat (Leader + p) mod 4: the trick in the order played.
QString Trick(const DescribedTable& table) {
    QStringList places;
    for (int position = 0; position < SeatCount; ++position) {
        const int seat = (table.Leader + position) % SeatCount;
        const int card = table.Trick[position];
        // Places still to be played are named too, so four are always read. Both values go into
        // one arg() call, which keeps a percent sign in a seat name from being taken for a
        // placeholder.
        places << TableDescription::tr("%1, %2", "a seat and its card in the trick")
                      .arg(table.Names[seat],
                           card == NoCard ? TableDescription::tr("not played yet") : Card(card));
    }
    return TableDescription::tr("Trick: %1.").arg(places.join(QStringLiteral("; ")));
}

// A row grows outward from its jack, so its laid cards are one run: "nine to queen".
// Each run is named on its own should there ever be more than one.
QString Row(const DescribedTable& table, int suit) {
    QStringList runs;
    int rank = Seven;
    while (rank <= Ace) {
        if (!table.Laid[CardOf(suit, rank)]) {
            ++rank;
            continue;
        }
        const int first = rank;
        // The bound is tested before Laid is read, so a run that reaches the ace stops there. With
        // eight, jack and queen laid, the runs read "eight, jack to queen".
        while (rank + 1 <= Ace && table.Laid[CardOf(suit, rank + 1)])
            ++rank;
        runs << (first == rank ? Rank(first)
                               : TableDescription::tr("%1 to %2", "a run of ranks in a row")
                                     .arg(Rank(first), Rank(rank)));
        ++rank;
    }
    return TableDescription::tr(RowSentences[suit])
        .arg(runs.isEmpty() ? TableDescription::tr("empty") : runs.join(QStringLiteral(", ")));
}

} // namespace

// Numbers outside the deck give an empty string, as they would otherwise index past the word
// tables.
std::string CardName(int card) {
    if (card < 0 || card >= DeckSize)
        return {};
    return Card(card).toStdString();
}

// framedSlot counts hand slots, not the sorted places shown with the aids. A caption that is not
// on show stays empty here, and its sentence is then dropped.
TableWords DescribeTable(const MavoTable& table, int framedSlot) {
    DescribedTable described;
    described.Contract = table.CurrentGame;
    described.Choosing = table.ChoosePending;
    described.MatchOver = table.MatchOver();
    if (table.Captions.ShowsGame())
        described.GameCaption = GameCaptionText(table.Captions);
    if (table.Captions.ShowsHand())
        described.HandCaption = HandCaptionText(table.Captions);
    described.Leader = table.Leader;
    for (int seat = 0; seat < SeatCount; ++seat)
        described.Names[seat] = SeatNameText(table, seat);
    described.Hand = table.Seats[HumanSeat].Cards;
    described.Trick = table.Trick;
    described.Laid = table.Laid;
    return DescribeTable(described, framedSlot);
}

TableWords DescribeTable(const DescribedTable& table, int framedSlot) {
    // Tested before Choosing, so without a contract the hand is not read out even if a choice is
    // pending.
    if (table.Contract < MavoLayout)
        return {TableDescription::tr("Card table, no match under way").toStdString(),
                TableDescription::tr("No match under way.").toStdString()};

    // A new match shows its hand while the first contract is being chosen.
    if (table.Choosing)
        return {TableDescription::tr("Card table, choosing a game").toStdString(),
                TableDescription::tr("No game chosen yet. %1").arg(Hand(table)).toStdString()};

    QStringList sentences;
    if (table.MatchOver)
        sentences << TableDescription::tr("The match is over.");
    if (!table.GameCaption.isEmpty())
        sentences << table.GameCaption + QLatin1Char('.');
    // The layout contract has no hand caption in its description, even if one was filled in.
    if (table.Contract > MavoLayout && !table.HandCaption.isEmpty())
        sentences << table.HandCaption + QLatin1Char('.');
    sentences << Lead(table);
    sentences << Hand(table);
    if (table.Contract > MavoLayout) {
        sentences << Trick(table);
    } else {
        for (int suit = Hearts; suit <= Clubs; ++suit)
            sentences << Row(table, suit);
    }
    // -1 means no frame. A slot whose card has gone adds no sentence either.
    if (framedSlot >= 0 && framedSlot < HandSize) {
        const int card = table.Hand[framedSlot];
        if (card != NoCard)
            sentences << TableDescription::tr("Framed card: %1.").arg(Card(card));
    }
    // The name depends on the contract alone, so moves within a contract change only the
    // description.
    return {
        TableDescription::tr("Card table, %1").arg(ContractNameText(table.Contract)).toStdString(),
        sentences.join(QLatin1Char(' ')).toStdString()};
}

} // namespace mavo
