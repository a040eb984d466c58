/*
 * Turns replayed match steps, and the outcome of the replay itself, into translated sentences.
 * Each function builds its text from its arguments alone and keeps no state, so they can be called
 * in any order and for any step. They share two decisions: how a seat is named, and whether the
 * human seat is addressed as "You" or by name. The step functions read a step that has already
 * been replayed, whereas the problem text may have to describe a raw stored move whose numbers can
 * be out of range.
 */
#include "ui/watch_words.h"

#include "dialogs/table_texts.h"
#include "ui/table_description.h"

#include <QCoreApplication>
#include <QStringList>

namespace mavo {

namespace {

// The translators' context of the viewer's words.
struct WatchWords {
    // Gives the free functions below a tr() without a QObject. The struct's name is the lookup
    // context, so renaming it detaches existing translations.
    Q_DECLARE_TR_FUNCTIONS(WatchWords)
};

using What = history::MatchStep::What;

QString Card(int card) {
    return QString::fromStdString(CardName(card));
}

// The player under the default name is spoken to ("You play"), every other seat named.
bool SpokenTo(const std::string& playerName) {
    // An empty name counts as the default one, in line with WatchSeatName, which puts the default
    // name in its place.
    return playerName.empty() || playerName == DefaultHumanName;
}

// A stored move as the history has it: the seat, and the card or contract it names.
QString MoveText(const history::StoredMatch& match, std::size_t number) {
    // Reads the move as stored, without relying on the replay, since it is used for a move that
    // did not fit. Seat and value are therefore range-checked before they index a name table, and
    // a number past the last move gives an empty string.
    const std::vector<history::MatchMove>& moves = match.moves;
    if (number >= moves.size())
        return {};
    const history::MatchMove& move = moves[number];
    const bool you = move.seat == HumanSeat && SpokenTo(match.summary.player.toStdString());
    const QString seat = move.seat == HumanSeat
                             ? SeatNameText(match.summary.player.toStdString())
                             : (move.seat > 0 && move.seat < SeatCount
                                    ? QString::fromStdString(ComputerNames[move.seat])
                                    : WatchWords::tr("seat %1").arg(move.seat));
    switch (move.kind) {
    // A value outside the deck is shown as a bare number instead of being looked up: -1 gives "You
    // play card number -1".
    case history::MatchMove::Kind::Card:
        if (move.value < 0 || move.value >= DeckSize)
            return (you ? WatchWords::tr("You play card number %1")
                        : WatchWords::tr("%1 plays card number %2").arg(seat))
                .arg(move.value);
        return (you ? WatchWords::tr("You play the %1")
                    : WatchWords::tr("%1 plays the %2").arg(seat))
            .arg(Card(move.value));
    case history::MatchMove::Kind::Contract:
        if (move.value < 0 || move.value >= ContractCount)
            return (you ? WatchWords::tr("You choose contract number %1")
                        : WatchWords::tr("%1 chooses contract number %2").arg(seat))
                .arg(move.value);
        return (you ? WatchWords::tr("You choose %1") : WatchWords::tr("%1 chooses %2").arg(seat))
            .arg(ContractNameText(move.value));
    case history::MatchMove::Kind::Name:
    case history::MatchMove::Kind::Player:
        break;
    }
    // Reached by the kinds that name neither a card nor a contract.
    return WatchWords::tr("a change of %1's player").arg(seat);
}

} // namespace

// Any seat but the human one indexes ComputerNames directly, so callers must rule out negative
// seats such as "no winner" or "no next seat" first.
QString WatchSeatName(const history::MatchStep& step, int seat) {
    if (seat != HumanSeat)
        return QString::fromStdString(ComputerNames[seat]);
    return SeatNameText(step.playerName.empty() ? DefaultHumanName : step.playerName);
}

// The switch writes the sentence for what happened; the trick, finished and match-end sentences
// are then appended independently, so one step can yield several, for example "You play the ....
// You win the trick: 5 points. The match is over."
QString StepText(const history::MatchStep& step) {
    // The player under the default name is spoken to: "You play", not "You plays".
    const auto you = [&step](int seat) { return seat == HumanSeat && SpokenTo(step.playerName); };
    const QString seat = step.seat >= 0 ? WatchSeatName(step, step.seat) : QString();
    const bool seatIsYou = you(step.seat);
    QString text;
    switch (step.what) {
    case What::ContractChosen:
        text = (seatIsYou ? WatchWords::tr("You choose %1.")
                          : WatchWords::tr("%1 chooses %2.").arg(seat))
                   .arg(ContractNameText(step.contract));
        break;
    case What::CardPlayed:
        if (step.contract == MavoLayout)
            text = seatIsYou ? WatchWords::tr("You lay the %1.")
                             : WatchWords::tr("%1 lays the %2.").arg(seat);
        else
            text = seatIsYou ? WatchWords::tr("You play the %1.")
                             : WatchWords::tr("%1 plays the %2.").arg(seat);
        // One call serves both wordings because arg() fills the lowest marker left: %1 in the
        // "You" form, %2 once the seat has taken %1.
        text = text.arg(Card(step.card));
        break;
    case What::Passed:
        text = seatIsYou ? WatchWords::tr("You pass.") : WatchWords::tr("%1 passes.").arg(seat);
        break;
    case What::Skipped:
        text = seatIsYou ? WatchWords::tr("You lose the turn to a seven.")
                         : WatchWords::tr("%1 loses the turn to a seven.").arg(seat);
        break;
    case What::ContractEnded:
        text = WatchWords::tr("Contract %1 is over.").arg(step.contractNumber);
        break;
    }
    // The winner may be a different seat from the one that played, so "You" is decided afresh here
    // instead of taken from seatIsYou.
    if (step.trickWinner >= 0)
        text += QLatin1Char(' ') + (you(step.trickWinner)
                                        ? WatchWords::tr("You win the trick: %1 points.")
                                        : WatchWords::tr("%1 wins the trick: %2 points.")
                                              .arg(WatchSeatName(step, step.trickWinner)))
                                       .arg(step.trickPoints);
    if (step.finished)
        text +=
            QLatin1Char(' ') + (seatIsYou ? WatchWords::tr("You have laid every card.")
                                          : WatchWords::tr("%1 has laid every card.").arg(seat));
    if (step.matchEnded)
        text += QLatin1Char(' ') + WatchWords::tr("The match is over.");
    return text;
}

// The two names go into a single arg() call, which fills %3 and %4 together, so a percent sign in
// a player's name is not taken for a marker.
QString ContractLine(const history::MatchStep& step) {
    return WatchWords::tr("Contract %1 of %2: %3, chosen by %4.")
        .arg(step.contractNumber)
        .arg(ContractsPerMatch)
        .arg(ContractNameText(step.contract), WatchSeatName(step, step.chooser));
}

// The end of the match is tested first so that it wins over a contract ending in the same step,
// and a negative nextSeat is caught before it is used as an index.
QString TurnLine(const history::MatchStep& step) {
    if (step.matchEnded)
        return WatchWords::tr("The match is over.");
    if (step.nextSeat < 0)
        return WatchWords::tr("Turn: none.");
    const QString seat = WatchSeatName(step, step.nextSeat);
    // After a contract ends the next seat has a contract to choose, not a card to play.
    if (step.what == What::ContractEnded)
        return step.nextSeat == HumanSeat && SpokenTo(step.playerName)
                   ? WatchWords::tr("You choose the next contract.")
                   : WatchWords::tr("%1 chooses the next contract.").arg(seat);
    return WatchWords::tr("Turn: %1.").arg(seat);
}

QString TrickLine(const history::MatchStep& step) {
    if (step.contract == MavoLayout)
        return WatchWords::tr("No tricks in this contract.");
    if (step.trickWinner >= 0)
        return (step.trickWinner == HumanSeat && SpokenTo(step.playerName)
                    ? WatchWords::tr("You win this trick: %1 points.")
                    : WatchWords::tr("%1 wins this trick: %2 points.")
                          .arg(WatchSeatName(step, step.trickWinner)))
            .arg(step.trickPoints);
    // No trick ended on this step, so the winner comes from the captions, which carry a name and
    // not a seat number; hence SeatNameText directly.
    if (step.captions.ShowsHand())
        return WatchWords::tr("Last trick won by %1.").arg(SeatNameText(step.captions.HandName));
    return WatchWords::tr("No trick won yet in this contract.");
}

QString TotalsLine(const history::MatchStep& step) {
    QStringList totals;
    for (int seat = 0; seat < SeatCount; ++seat)
        totals << WatchWords::tr("%1 %2", "a seat's name and its total")
                      .arg(WatchSeatName(step, seat))
                      .arg(step.scores[seat]);
    return WatchWords::tr("Totals: %1.").arg(totals.join(QStringLiteral(", ")));
}

// An empty result means the replay agrees. The seed case is tested before the bad move because its
// message promises only the score sheet, not the steps up to a point.
QString ProblemText(const history::MatchSteps& steps, const history::StoredMatch& match) {
    if (steps.Agrees())
        return {};
    if (steps.fromSeed)
        return WatchWords::tr("This match was stored before every seat's moves were kept. Played "
                              "again from its seed it no longer agrees with the history (%1), so "
                              "only its score sheet is shown.")
            .arg(steps.problem);
    // The index must lie inside the stored moves to be described. With 40 moves, a badMove of 40
    // names none and falls through to the general message.
    if (steps.badMove && *steps.badMove < match.moves.size())
        return WatchWords::tr("Move %1 of the history (%2) does not fit: %3. The match is shown "
                              "up to the move before it.")
            .arg(*steps.badMove)
            .arg(MoveText(match, *steps.badMove), steps.problem);
    return WatchWords::tr("The history does not agree with the game here: %1. The match is shown "
                          "up to this point.")
        .arg(steps.problem);
}

} // namespace mavo
