#include "history/match_recorder.h"

#include "history/sql_statement.h"

#include <QDateTime>
#include <QVariant>

#include <algorithm>

namespace mavo::history {

namespace {

const QString Mixed = QStringLiteral("mixed");

QVariant TextOrNull(const MatchInput& input) {
    if (input.kind == MatchInput::Kind::Name || input.kind == MatchInput::Kind::Opponents)
        return QString::fromStdString(input.text);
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

int PlaceOf(const std::array<int, 4>& totals) {
    return 1 + static_cast<int>(std::count_if(totals.begin() + 1, totals.end(),
                                              [&](int total) { return total > totals[0]; }));
}

MatchRecorder::MatchRecorder(const HistoryDatabase& database)
    : database_(database),
      insertInput_(Prepare(database.Connection(),
                           QStringLiteral("INSERT INTO inputs (match_id, number, kind, value, "
                                          "text) VALUES (:match, :number, :kind, :value, :text)"),
                           database.Path())),
      stampLastPlayed_(Prepare(database.Connection(),
                               QStringLiteral("UPDATE matches SET last_played_utc = :now, "
                                              "opponents = :opponents WHERE id = :id"),
                               database.Path())) {}

void MatchRecorder::StartMatch(std::uint64_t seed, const std::string& player,
                               const std::string& opponents) {
    const QString& path = database_.Path();
    WriteTransaction transaction(database_.Connection(), path);
    QSqlQuery insert = Prepare(
        database_.Connection(),
        QStringLiteral("INSERT INTO matches (started_utc, last_played_utc, player, opponents, "
                       "state, seed) VALUES (:now, :now, :player, :opponents, :state, :seed)"),
        path);
    const QString now = UtcNow();
    insert.bindValue(QStringLiteral(":now"), now);
    insert.bindValue(QStringLiteral(":player"), QString::fromStdString(player));
    insert.bindValue(QStringLiteral(":opponents"), QString::fromStdString(opponents));
    insert.bindValue(QStringLiteral(":state"), match_state::InPlay);
    // SQLite's integers are signed 64-bit: the seed is stored with the same bits.
    insert.bindValue(QStringLiteral(":seed"), static_cast<qint64>(seed));
    Execute(insert, path);
    const qint64 id = insert.lastInsertId().toLongLong();

    insertInput_.bindValue(QStringLiteral(":match"), id);
    insertInput_.bindValue(QStringLiteral(":number"), 0);
    insertInput_.bindValue(QStringLiteral(":kind"),
                           QLatin1String(InputKindName(MatchInput::Kind::Opponents)));
    insertInput_.bindValue(QStringLiteral(":value"), QVariant(QMetaType::fromType<int>()));
    insertInput_.bindValue(QStringLiteral(":text"), QString::fromStdString(opponents));
    Execute(insertInput_, path);
    transaction.Commit();

    matchId_ = id;
    nextInput_ = 1;
    contractsWritten_ = 0;
    totals_ = {};
    opponents_ = opponents;
    mixed_ = false;
}

void MatchRecorder::ResumeMatch(const StoredMatch& match) {
    matchId_ = match.summary.id;
    nextInput_ = static_cast<int>(match.inputs.size());
    contractsWritten_ = static_cast<int>(match.contracts.size());
    totals_ = match.contracts.empty() ? std::array<int, 4>{} : match.contracts.back().totals;
    mixed_ = match.summary.opponents == Mixed;
    opponents_.clear();
    for (const MatchInput& input : match.inputs) {
        if (input.kind == MatchInput::Kind::Opponents)
            opponents_ = input.text;
    }
}

void MatchRecorder::AbandonMatch() {
    if (!matchId_)
        return;
    const qint64 id = *matchId_;
    matchId_.reset();
    QSqlQuery abandon = Prepare(database_.Connection(),
                                QStringLiteral("UPDATE matches SET state = :abandoned "
                                               "WHERE id = :id AND state = :inPlay"),
                                database_.Path());
    abandon.bindValue(QStringLiteral(":abandoned"), match_state::Abandoned);
    abandon.bindValue(QStringLiteral(":id"), id);
    abandon.bindValue(QStringLiteral(":inPlay"), match_state::InPlay);
    Execute(abandon, database_.Path());
}

void MatchRecorder::StampLastPlayed(const QString& now) {
    stampLastPlayed_.bindValue(QStringLiteral(":now"), now);
    stampLastPlayed_.bindValue(QStringLiteral(":opponents"),
                               mixed_ ? Mixed : QString::fromStdString(opponents_));
    stampLastPlayed_.bindValue(QStringLiteral(":id"), *matchId_);
    Execute(stampLastPlayed_, database_.Path());
}

void MatchRecorder::RecordInput(const MatchInput& input) {
    if (!matchId_)
        return;
    const QString& path = database_.Path();
    const bool wasMixed = mixed_;
    if (input.kind == MatchInput::Kind::Opponents && input.text != opponents_)
        mixed_ = true;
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
        mixed_ = wasMixed;
        throw;
    }
    if (input.kind == MatchInput::Kind::Opponents)
        opponents_ = input.text;
    ++nextInput_;
}

void MatchRecorder::RecordContract(int number, int chooser, int contract,
                                   const std::array<int, 4>& totals) {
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
    summary.bindValue(QStringLiteral(":place"),
                      finished ? QVariant(PlaceOf(totals)) : QVariant(QMetaType::fromType<int>()));
    summary.bindValue(QStringLiteral(":state"),
                      finished ? match_state::Finished : match_state::InPlay);
    summary.bindValue(QStringLiteral(":id"), *matchId_);
    Execute(summary, path);
    transaction.Commit();

    totals_ = totals;
    contractsWritten_ = number;
    if (finished)
        matchId_.reset();
}

} // namespace mavo::history
