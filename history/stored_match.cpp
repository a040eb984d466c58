/*
 * Reads stored matches from the database into plain structures, and packs dealt hands into bytes
 * and back. ListMatches reads summaries alone, while LoadMatch adds the seed, inputs, seat kinds,
 * moves, deals and ended contracts, each list from its own query. SummaryOf and ContractOf read
 * columns by position, so a column list and its reader must change together. A failed statement
 * throws HistoryFailure.
 */
#include "history/stored_match.h"

#include "history/history_schema.h"
#include "history/sql_statement.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QVariant>

namespace mavo::history {

namespace {

// The columns of a match's summary. A history read as it is (an older version, not brought
// up to date) has no undos yet: none were made in its matches.
QString SummaryColumns(const HistoryDatabase& database) {
    // The literal 0 fills the place of undos in an older history, so there are eleven columns
    // either way: undos stays at position 10, and the seed that LoadMatch appends at 11.
    return QStringLiteral("id, started_utc, last_played_utc, player, opponents, state, "
                          "contracts_played, player_total, player_place, note, %1")
        .arg(database.Version() >= UndosVersion ? QStringLiteral("undos") : QStringLiteral("0"));
}

MatchSummary SummaryOf(const QSqlQuery& row) {
    MatchSummary summary;
    summary.id = row.value(0).toLongLong();
    summary.startedUtc = row.value(1).toString();
    summary.lastPlayedUtc = row.value(2).toString();
    summary.player = row.value(3).toString();
    summary.opponents = row.value(4).toString();
    summary.state = row.value(5).toString();
    summary.contractsPlayed = row.value(6).toInt();
    summary.playerTotal = row.value(7).toInt();
    // A NULL place leaves the field as MatchSummary sets it; toInt would turn it into 0.
    if (!row.value(8).isNull())
        summary.playerPlace = row.value(8).toInt();
    summary.note = row.value(9).toString();
    summary.undos = row.value(10).toInt();
    return summary;
}

} // namespace

// One byte for each card, seat after seat and slot after slot. HandsOf relies on this order: the
// card in slot 3 of seat 2 is byte 2 * HandSize + 3.
QByteArray DealBytes(const DealtHands& hands) {
    QByteArray bytes;
    bytes.reserve(DeckSize);
    for (const auto& hand : hands) {
        for (const int card : hand)
            bytes.append(static_cast<char>(card));
    }
    return bytes;
}

DealtHands HandsOf(const QByteArray& bytes) {
    DealtHands hands{};
    for (int seat = 0; seat < SeatCount; ++seat) {
        for (int slot = 0; slot < HandSize; ++slot) {
            const int at = seat * HandSize + slot;
            // Bytes that run short become NoCard instead of being read past the end, and surplus
            // bytes are ignored. The signed cast makes a byte of 0xff read as -1 even where plain
            // char is unsigned.
            hands[seat][slot] = at < bytes.size() ? static_cast<signed char>(bytes[at]) : NoCard;
        }
    }
    return hands;
}

bool IsWholeDeck(const DealtHands& hands) {
    // One bit for each card. A card dealt twice sets no new bit, so with 32 cards a duplicate
    // leaves another card's bit clear and the final comparison fails.
    std::uint32_t seen = 0;
    for (const auto& hand : hands) {
        for (const int card : hand) {
            // This must come before the shift, which is undefined for a negative count or one of
            // 32 and more.
            if (card < 0 || card >= DeckSize)
                return false;
            seen |= std::uint32_t{1} << card;
        }
    }
    return seen == 0xffffffffu;
}

std::vector<MatchSummary> ListMatches(const HistoryDatabase& database) {
    const QString& path = database.Path();
    // The id breaks ties of two matches started in the same millisecond.
    QSqlQuery query = Prepare(database.Connection(),
                              QStringLiteral("SELECT %1 FROM matches "
                                             "ORDER BY started_utc DESC, id DESC")
                                  .arg(SummaryColumns(database)),
                              path);
    // The rows are read once, in order, so the driver need not keep those already passed. Qt wants
    // this set before the query is executed.
    query.setForwardOnly(true);
    Execute(query, path);
    std::vector<MatchSummary> matches;
    while (query.next())
        matches.push_back(SummaryOf(query));
    return matches;
}

std::optional<StoredMatch> LoadMatch(const HistoryDatabase& database, qint64 id) {
    const QString& path = database.Path();
    const QSqlDatabase connection = database.Connection();
    StoredMatch match;

    QSqlQuery summary = Prepare(
        connection,
        QStringLiteral("SELECT %1, seed FROM matches WHERE id = :id").arg(SummaryColumns(database)),
        path);
    summary.bindValue(QStringLiteral(":id"), id);
    Execute(summary, path);
    // An unknown id ends here with nothing, before the other tables are queried.
    if (!summary.next())
        return std::nullopt;
    match.summary = SummaryOf(summary);
    // SQLite integers are signed 64-bit, so a seed with its top bit set comes out negative. The
    // cast restores it: -1 becomes 18446744073709551615.
    match.seed = static_cast<std::uint64_t>(summary.value(11).toLongLong());

    QSqlQuery inputs = Prepare(connection,
                               QStringLiteral("SELECT kind, value, text FROM inputs "
                                              "WHERE match_id = :id ORDER BY number"),
                               path);
    inputs.setForwardOnly(true);
    inputs.bindValue(QStringLiteral(":id"), id);
    Execute(inputs, path);
    while (inputs.next()) {
        const std::optional<MatchInput::Kind> kind =
            InputKindNamed(inputs.value(0).toString().toStdString());
        // Leaving the row out instead would shift every later input and replay a different match.
        if (!kind)
            throw HistoryFailure(
                HistoryFailure::Kind::NotAHistory, path,
                QCoreApplication::translate("HistoryFailure", "an input of an unknown kind"));
        MatchInput input;
        input.kind = *kind;
        // NULL becomes -1, as MatchWriter passes for an entry without a value. toInt alone would
        // give 0, which is a valid card.
        input.value = inputs.value(1).isNull() ? -1 : inputs.value(1).toInt();
        input.text = inputs.value(2).toString().toStdString();
        match.inputs.push_back(std::move(input));
    }

    QSqlQuery seats = Prepare(
        connection, QStringLiteral("SELECT seat, kind FROM seats WHERE match_id = :id"), path);
    seats.setForwardOnly(true);
    seats.bindValue(QStringLiteral(":id"), id);
    Execute(seats, path);
    while (seats.next()) {
        // The seat number is the index, so the rows need no order. A row for a seat outside the
        // table is passed over, and a seat without a row keeps its default kind.
        const int seat = seats.value(0).toInt();
        if (seat >= 0 && seat < SeatCount)
            match.seatKinds[static_cast<std::size_t>(seat)] =
                seats.value(1).toString().toStdString();
    }

    // The order matters beyond the replay: a move's index in this vector is the number UndoPoint
    // returns and MatchStep::move holds.
    QSqlQuery moves = Prepare(connection,
                              QStringLiteral("SELECT seat, kind, value, text FROM moves "
                                             "WHERE match_id = :id ORDER BY number"),
                              path);
    moves.setForwardOnly(true);
    moves.bindValue(QStringLiteral(":id"), id);
    Execute(moves, path);
    while (moves.next()) {
        const std::optional<MatchMove::Kind> kind =
            MoveKindNamed(moves.value(1).toString().toStdString());
        if (!kind)
            throw HistoryFailure(
                HistoryFailure::Kind::NotAHistory, path,
                QCoreApplication::translate("HistoryFailure", "an input of an unknown kind"));
        MatchMove move;
        move.seat = moves.value(0).toInt();
        move.kind = *kind;
        move.value = moves.value(2).isNull() ? -1 : moves.value(2).toInt();
        move.text = moves.value(3).toString().toStdString();
        match.moves.push_back(std::move(move));
    }

    // Only the cards are read, so a deal's contract follows from its position: the first entry
    // belongs to contract 1.
    QSqlQuery deals = Prepare(connection,
                              QStringLiteral("SELECT cards FROM deals WHERE match_id = :id "
                                             "ORDER BY number"),
                              path);
    deals.setForwardOnly(true);
    deals.bindValue(QStringLiteral(":id"), id);
    Execute(deals, path);
    while (deals.next())
        match.deals.push_back(HandsOf(deals.value(0).toByteArray()));

    QSqlQuery contracts = Prepare(connection, MatchContractsStatement(), path);
    contracts.setForwardOnly(true);
    // MatchContractsStatement has a positional placeholder, so the id is bound by order and not by
    // name.
    contracts.addBindValue(id);
    Execute(contracts, path);
    while (contracts.next())
        match.contracts.push_back(ContractOf(contracts));
    return match;
}

QString MatchContractsStatement() {
    return QStringLiteral("SELECT number, chooser, contract, points_0, points_1, points_2, "
                          "points_3, total_0, total_1, total_2, total_3 FROM contracts "
                          "WHERE match_id = ? ORDER BY number");
}

StoredContract ContractOf(const QSqlQuery& row) {
    StoredContract contract;
    contract.number = row.value(0).toInt();
    contract.chooser = row.value(1).toInt();
    contract.contract = row.value(2).toInt();
    // Points start at column 3 and totals at column 7 of MatchContractsStatement, so seat 2 reads
    // columns 5 and 9.
    for (int seat = 0; seat < 4; ++seat) {
        contract.points[seat] = row.value(3 + seat).toInt();
        contract.totals[seat] = row.value(7 + seat).toInt();
    }
    return contract;
}

// Changes the state and note alone; the stored moves, inputs and deals stay. An id without a row
// updates nothing and does not throw.
void MarkBroken(const HistoryDatabase& database, qint64 id, const QString& note) {
    QSqlQuery query = Prepare(database.Connection(),
                              QStringLiteral("UPDATE matches SET state = :state, note = :note "
                                             "WHERE id = :id"),
                              database.Path());
    query.bindValue(QStringLiteral(":state"), match_state::Broken);
    query.bindValue(QStringLiteral(":note"), note);
    query.bindValue(QStringLiteral(":id"), id);
    Execute(query, database.Path());
}

} // namespace mavo::history
