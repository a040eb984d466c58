/*
 * Writes a match to the history database through SQL statements and keeps in memory the counters
 * that say which row comes next. StartMatch or ResumeMatch sets the match id and those counters,
 * and without an id the Record calls return and write nothing. keepsMoves_ then splits the work:
 * RecordDeal, RecordMoves and TakeBack serve a match that keeps its moves, RecordInput one that
 * does not, and RecordContract serves both. The counters advance after the commit, so that after a
 * failed write they still agree with the rows in the database.
 */
#include "history/match_recorder.h"

#include "history/sql_statement.h"

#include <QDateTime>
#include <QVariant>

#include <algorithm>

namespace mavo::history {

namespace {

// ResumeMatch compares the stored opponents with this word to restore mixed_. If it changed,
// matches already stored under the old word would no longer be recognised as mixed.
const QString Mixed = QStringLiteral("mixed");

// Complements ValueOrNull: names and opponents fill the text column, contracts and cards the value
// column. A card input with value 17 is therefore stored as value 17 and text NULL.
QVariant TextOrNull(const MatchInput& input) {
    if (input.kind == MatchInput::Kind::Name || input.kind == MatchInput::Kind::Opponents)
        return QString::fromStdString(input.text);
    // A QVariant built from a type alone is null, and Qt binds it as SQL NULL. An empty QString
    // would not say "no text" as clearly.
    return QVariant(QMetaType::fromType<QString>());
}

QVariant ValueOrNull(const MatchInput& input) {
    if (input.kind == MatchInput::Kind::Contract || input.kind == MatchInput::Kind::Card)
        return input.value;
    return QVariant(QMetaType::fromType<int>());
}

} // namespace

QString UtcNow() {
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

// Only the three other seats are counted, because the player's total is at index 0. With totals
// 12, 20, 12, 5 one seat is higher, so the place is 2; the equal 12 does not count.
int PlaceOf(const std::array<int, 4>& totals) {
    return 1 + static_cast<int>(std::count_if(totals.begin() + 1, totals.end(),
                                              [&](int total) { return total > totals[0]; }));
}

// These three statements are prepared once because they run again for every move or input; the
// rarer ones are prepared where they are used. The recorder keeps a reference to the database,
// which must therefore outlive it.
MatchRecorder::MatchRecorder(const HistoryDatabase& database)
    : database_(database),
      insertInput_(Prepare(database.Connection(),
                           QStringLiteral("INSERT INTO inputs (match_id, number, kind, value, "
                                          "text) VALUES (:match, :number, :kind, :value, :text)"),
                           database.Path())),
      insertMove_(Prepare(database.Connection(),
                          QStringLiteral("INSERT INTO moves (match_id, number, seat, kind, value, "
                                         "text) VALUES (:match, :number, :seat, :kind, :value, "
                                         ":text)"),
                          database.Path())),
      stampLastPlayed_(Prepare(database.Connection(),
                               QStringLiteral("UPDATE matches SET last_played_utc = :now, "
                                              "opponents = :opponents WHERE id = :id"),
                               database.Path())) {}

QString MatchRecorder::OpponentsText() const {
    if (mixed_)
        return Mixed;
    // While mixed_ is false the three computer seats have the same kind, so seat 1 speaks for them
    // all.
    return QString::fromStdString(kinds_[1]);
}

void MatchRecorder::StartMatch(std::uint64_t seed, const std::string& player,
                               const SeatKinds& kinds) {
    const QString& path = database_.Path();
    const QSqlDatabase connection = database_.Connection();
    // kinds_ and mixed_ must be set before the insert below, since OpponentsText reads both for
    // the opponents column.
    kinds_ = kinds;
    // Computer seats of different kinds from the start are mixed opponents.
    mixed_ = kinds[2] != kinds[1] || kinds[3] != kinds[1];
    WriteTransaction transaction(connection, path);
    QSqlQuery insert = Prepare(
        connection,
        QStringLiteral("INSERT INTO matches (started_utc, last_played_utc, player, opponents, "
                       "state, seed) VALUES (:now, :now, :player, :opponents, :state, :seed)"),
        path);
    const QString now = UtcNow();
    insert.bindValue(QStringLiteral(":now"), now);
    insert.bindValue(QStringLiteral(":player"), QString::fromStdString(player));
    insert.bindValue(QStringLiteral(":opponents"), OpponentsText());
    insert.bindValue(QStringLiteral(":state"), match_state::InPlay);
    // SQLite's integers are signed 64-bit: the seed is stored with the same bits.
    insert.bindValue(QStringLiteral(":seed"), static_cast<qint64>(seed));
    Execute(insert, path);
    // The seat rows need the id of the match row, so the match is inserted first. Both belong to
    // one transaction, so no match is stored without its seats.
    const qint64 id = insert.lastInsertId().toLongLong();

    QSqlQuery seats = Prepare(
        connection,
        QStringLiteral("INSERT INTO seats (match_id, seat, kind) VALUES (:match, :seat, :kind)"),
        path);
    for (int seat = 0; seat < SeatCount; ++seat) {
        seats.bindValue(QStringLiteral(":match"), id);
        seats.bindValue(QStringLiteral(":seat"), seat);
        seats.bindValue(QStringLiteral(":kind"),
                        QString::fromStdString(kinds[static_cast<std::size_t>(seat)]));
        Execute(seats, path);
    }
    transaction.Commit();

    // From here on the recorder writes to the new match. A failure above throws before this point
    // and leaves the previous id and counters in place.
    matchId_ = id;
    keepsMoves_ = true;
    nextInput_ = 0;
    nextMove_ = 0;
    dealsWritten_ = 0;
    contractsWritten_ = 0;
    totals_ = {};
}

// Writes nothing; it only rebuilds the recorder's state from the stored match. Inputs and moves
// are numbered from 0 without gaps, so their count is also the next free number: after 10 stored
// moves, 0 to 9, the next is 10.
void MatchRecorder::ResumeMatch(const StoredMatch& match) {
    matchId_ = match.summary.id;
    keepsMoves_ = match.KeepsMoves();
    nextInput_ = static_cast<int>(match.inputs.size());
    nextMove_ = static_cast<int>(match.moves.size());
    dealsWritten_ = static_cast<int>(match.deals.size());
    contractsWritten_ = static_cast<int>(match.contracts.size());
    // RecordContract subtracts these totals to get a contract's points, so they must be those of
    // the last stored contract, or zeros when there is none.
    totals_ = match.contracts.empty() ? std::array<int, 4>{} : match.contracts.back().totals;
    mixed_ = match.summary.opponents == Mixed;
    if (keepsMoves_) {
        kinds_ = match.seatKinds;
        // RecordMoves stores a change of player as a move and leaves the seats table alone. Going
        // through the moves in order brings the starting kinds up to date, the latest change of a
        // seat winning.
        for (const MatchMove& move : match.moves) {
            if (move.kind == MatchMove::Kind::Player && move.seat >= 0 && move.seat < SeatCount)
                kinds_[static_cast<std::size_t>(move.seat)] = move.text;
        }
        return;
    }
    // Before version 3 the computer seats had one kind, and the player was human.
    std::string opponents;
    // The last opponents input wins, as each one replaces the kind of all three computer seats.
    for (const MatchInput& input : match.inputs) {
        if (input.kind == MatchInput::Kind::Opponents)
            opponents = input.text;
    }
    kinds_ = {HumanKind, opponents, opponents, opponents};
}

void MatchRecorder::AbandonMatch() {
    if (!matchId_)
        return;
    const qint64 id = *matchId_;
    // The id is cleared before the update runs, so recording has stopped even if the update
    // throws.
    matchId_.reset();
    // The condition on the state keeps a match that is no longer in play, such as a finished one,
    // from being marked abandoned.
    QSqlQuery abandon = Prepare(database_.Connection(),
                                QStringLiteral("UPDATE matches SET state = :abandoned "
                                               "WHERE id = :id AND state = :inPlay"),
                                database_.Path());
    abandon.bindValue(QStringLiteral(":abandoned"), match_state::Abandoned);
    abandon.bindValue(QStringLiteral(":id"), id);
    abandon.bindValue(QStringLiteral(":inPlay"), match_state::InPlay);
    Execute(abandon, database_.Path());
}

// Callers run this inside their own transaction and with matchId_ set, as it is dereferenced
// unchecked. The opponents are written each time too, so kinds_ and mixed_ must already be up to
// date.
void MatchRecorder::StampLastPlayed(const QString& now) {
    stampLastPlayed_.bindValue(QStringLiteral(":now"), now);
    stampLastPlayed_.bindValue(QStringLiteral(":opponents"), OpponentsText());
    stampLastPlayed_.bindValue(QStringLiteral(":id"), *matchId_);
    Execute(stampLastPlayed_, database_.Path());
}

void MatchRecorder::RecordDeal(int number, const DealtHands& hands) {
    // Deals dealt again when a match is continued are skipped: with 5 deals written, deal 5 is
    // ignored and deal 6 is stored.
    if (!matchId_ || !keepsMoves_ || number <= dealsWritten_)
        return;
    const QString& path = database_.Path();
    WriteTransaction transaction(database_.Connection(), path);
    QSqlQuery insert = Prepare(database_.Connection(),
                               QStringLiteral("INSERT INTO deals (match_id, number, cards) "
                                              "VALUES (:match, :number, :cards)"),
                               path);
    insert.bindValue(QStringLiteral(":match"), *matchId_);
    insert.bindValue(QStringLiteral(":number"), number);
    insert.bindValue(QStringLiteral(":cards"), DealBytes(hands));
    Execute(insert, path);
    transaction.Commit();
    dealsWritten_ = number;
}

void MatchRecorder::RecordMoves(std::span<const MatchMove> moves) {
    if (!matchId_ || !keepsMoves_ || moves.empty())
        return;
    const QString& path = database_.Path();
    // The loop changes kinds_ and mixed_ before the commit, so the old values are kept for the
    // catch block to put back.
    const SeatKinds kinds = kinds_;
    const bool wasMixed = mixed_;
    try {
        WriteTransaction transaction(database_.Connection(), path);
        // A local count, so that nextMove_ needs no restoring after a failure. With nextMove_ at
        // 10, three moves get 10, 11 and 12, and nextMove_ becomes 13 only after the commit.
        int number = nextMove_;
        for (const MatchMove& move : moves) {
            // A play carries its number in value, while a change, such as a new player or name,
            // carries text; the other column is bound as NULL.
            const bool change = !move.IsPlay();
            insertMove_.bindValue(QStringLiteral(":match"), *matchId_);
            insertMove_.bindValue(QStringLiteral(":number"), number++);
            insertMove_.bindValue(QStringLiteral(":seat"), move.seat);
            insertMove_.bindValue(QStringLiteral(":kind"), QLatin1String(MoveKindName(move.kind)));
            insertMove_.bindValue(QStringLiteral(":value"),
                                  change ? QVariant(QMetaType::fromType<int>())
                                         : QVariant(move.value));
            insertMove_.bindValue(QStringLiteral(":text"),
                                  change ? QVariant(QString::fromStdString(move.text))
                                         : QVariant(QMetaType::fromType<QString>()));
            Execute(insertMove_, path);
            if (move.kind == MatchMove::Kind::Player && move.seat > HumanSeat &&
                move.seat < SeatCount && kinds_[static_cast<std::size_t>(move.seat)] != move.text) {
                kinds_[static_cast<std::size_t>(move.seat)] = move.text;
                // Set even if the seats now happen to agree, because the opponents have differed
                // in the course of the match.
                mixed_ = true;
            }
        }
        // Comes after the loop so that the opponents column reflects every change in this batch.
        StampLastPlayed(UtcNow());
        transaction.Commit();
        nextMove_ = number;
    } catch (...) {
        kinds_ = kinds;
        mixed_ = wasMixed;
        throw;
    }
}

void MatchRecorder::TakeBack(int fromMove) {
    // A number outside the stored moves returns here, so no undo is counted for it.
    if (!matchId_ || !keepsMoves_ || fromMove < 0 || fromMove >= nextMove_)
        return;
    const QString& path = database_.Path();
    const QSqlDatabase connection = database_.Connection();
    WriteTransaction transaction(connection, path);
    QSqlQuery remove = Prepare(
        connection, QStringLiteral("DELETE FROM moves WHERE match_id = :match AND number >= :from"),
        path);
    remove.bindValue(QStringLiteral(":match"), *matchId_);
    remove.bindValue(QStringLiteral(":from"), fromMove);
    Execute(remove, path);
    // What an analysis found for the moves taken back no longer holds.
    QSqlQuery forget = Prepare(
        connection,
        QStringLiteral("DELETE FROM decision_costs WHERE match_id = :match AND move >= :from"),
        path);
    forget.bindValue(QStringLiteral(":match"), *matchId_);
    forget.bindValue(QStringLiteral(":from"), fromMove);
    Execute(forget, path);
    QSqlQuery count = Prepare(connection,
                              QStringLiteral("UPDATE matches SET undos = undos + 1, "
                                             "last_played_utc = :now WHERE id = :id"),
                              path);
    count.bindValue(QStringLiteral(":now"), UtcNow());
    count.bindValue(QStringLiteral(":id"), *matchId_);
    Execute(count, path);
    transaction.Commit();
    // The numbers freed are used again, which keeps the numbering without gaps: with 10 moves,
    // taking back from 7 removes 7, 8 and 9, and the next move is stored as 7.
    nextMove_ = fromMove;
}

void MatchRecorder::RecordInput(const MatchInput& input) {
    if (!matchId_ || keepsMoves_)
        return;
    const QString& path = database_.Path();
    const SeatKinds kinds = kinds_;
    const bool wasMixed = mixed_;
    // Comparing with seat 1 is enough, since such a match has one kind for all computer seats. The
    // change is made before the write because StampLastPlayed stores it, and is undone below if
    // the write fails.
    if (input.kind == MatchInput::Kind::Opponents && input.text != kinds_[1]) {
        mixed_ = true;
        kinds_ = {HumanKind, input.text, input.text, input.text};
    }
    try {
        WriteTransaction transaction(database_.Connection(), path);
        insertInput_.bindValue(QStringLiteral(":match"), *matchId_);
        insertInput_.bindValue(QStringLiteral(":number"), nextInput_);
        insertInput_.bindValue(QStringLiteral(":kind"), QLatin1String(InputKindName(input.kind)));
        insertInput_.bindValue(QStringLiteral(":value"), ValueOrNull(input));
        insertInput_.bindValue(QStringLiteral(":text"), TextOrNull(input));
        Execute(insertInput_, path);
        StampLastPlayed(UtcNow());
        transaction.Commit();
    } catch (...) {
        kinds_ = kinds;
        mixed_ = wasMixed;
        throw;
    }
    ++nextInput_;
}

void MatchRecorder::RecordContract(int number, int chooser, int contract,
                                   const std::array<int, 4>& totals) {
    // Returns before totals_ is touched, so replayed contracts do not disturb the totals that the
    // next new contract is measured against.
    if (!matchId_ || number <= contractsWritten_)
        return;
    const QString& path = database_.Path();
    const QSqlDatabase connection = database_.Connection();
    WriteTransaction transaction(connection, path);
    QSqlQuery insert = Prepare(
        connection,
        QStringLiteral("INSERT INTO contracts (match_id, number, chooser, contract, points_0, "
                       "points_1, points_2, points_3, total_0, total_1, total_2, total_3) "
                       "VALUES (:match, :number, :chooser, :contract, :p0, :p1, :p2, :p3, :t0, "
                       ":t1, :t2, :t3)"),
        path);
    insert.bindValue(QStringLiteral(":match"), *matchId_);
    insert.bindValue(QStringLiteral(":number"), number);
    insert.bindValue(QStringLiteral(":chooser"), chooser);
    insert.bindValue(QStringLiteral(":contract"), contract);
    for (int seat = 0; seat < 4; ++seat) {
        // Only totals are passed in, so a seat's points are the difference from the contract
        // before: a total going from 10 to 14 gives 4 points, and a falling total gives negative
        // points.
        insert.bindValue(QStringLiteral(":p%1").arg(seat), totals[seat] - totals_[seat]);
        insert.bindValue(QStringLiteral(":t%1").arg(seat), totals[seat]);
    }
    Execute(insert, path);

    const bool finished = number >= MatchContracts;
    QSqlQuery summary =
        Prepare(connection,
                QStringLiteral("UPDATE matches SET last_played_utc = :now, contracts_played = "
                               ":played, player_total = :total, player_place = :place, "
                               "state = :state WHERE id = :id"),
                path);
    summary.bindValue(QStringLiteral(":now"), UtcNow());
    summary.bindValue(QStringLiteral(":played"), number);
    summary.bindValue(QStringLiteral(":total"), totals[0]);
    // The place stays NULL until the match is finished: contract 31 stores no place, contract 32
    // stores the final one.
    summary.bindValue(QStringLiteral(":place"),
                      finished ? QVariant(PlaceOf(totals)) : QVariant(QMetaType::fromType<int>()));
    summary.bindValue(QStringLiteral(":state"),
                      finished ? match_state::Finished : match_state::InPlay);
    summary.bindValue(QStringLiteral(":id"), *matchId_);
    Execute(summary, path);
    transaction.Commit();

    // Moved on only after the commit, so that a failed contract can be recorded again with the
    // same differences.
    totals_ = totals;
    contractsWritten_ = number;
    // With the id cleared, later Record calls do nothing until another match is started or
    // resumed.
    if (finished)
        matchId_.reset();
}

} // namespace mavo::history
