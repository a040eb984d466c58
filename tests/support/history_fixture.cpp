/*
 * Builds SQLite history databases with known contents. AddMatch writes one match row and its
 * contract rows through a connection such as OpenHistory returns, and AddRandomMatches calls it in
 * a loop with rows that RowsFromPoints has summed up. MakeVersion2History stands apart: it opens
 * its own connection, applies only the first two migrations and writes its rows itself. Seat 0 is
 * the player throughout, and the player's total is read from the last contract row, so the totals
 * must be running sums. A failed insert is thrown as std::runtime_error with the driver's text.
 */
#include "support/history_fixture.h"

#include "history/history_database.h"
#include "history/history_schema.h"
#include "history/sql_statement.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <numeric>
#include <random>
#include <stdexcept>

namespace mavo::fixture {

namespace {

void Exec(QSqlQuery& query) {
    if (!query.exec())
        throw std::runtime_error(query.lastError().text().toStdString());
}

// Counts the other seats with a strictly higher total: {50, 80, 50, 10} has one, so the player is
// 2nd.
int PlaceOfPlayer(const std::array<int, 4>& totals) {
    // Ties share the better place.
    return 1 + static_cast<int>(std::count_if(totals.begin() + 1, totals.end(),
                                              [&](int total) { return total > totals[0]; }));
}

} // namespace

// The inner braces destroy the game's own object before the second connection is opened. The
// returned connection stays registered under its name, so removing it is left to the caller, once
// no copy or query uses it.
QSqlDatabase OpenHistory(const QString& path, const QString& connection) {
    // The game's own opening makes the file with the history's schema.
    { const history::HistoryDatabase schema(path); }
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    database.setDatabaseName(path);
    if (!database.open())
        throw std::runtime_error(database.lastError().text().toStdString());
    return database;
}

// Opens no transaction of its own, so a caller that adds many matches wraps the calls in one, as
// AddRandomMatches does.
qint64 AddMatch(QSqlDatabase& database, const MatchFixture& match) {
    QSqlQuery insert(database);
    insert.prepare(QStringLiteral(
        "INSERT INTO matches (started_utc, last_played_utc, player, opponents, state, seed,"
        " contracts_played, player_total, player_place, undos)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    insert.addBindValue(match.started);
    insert.addBindValue(match.started);
    insert.addBindValue(match.player);
    insert.addBindValue(match.opponents);
    insert.addBindValue(match.state);
    insert.addBindValue(QVariant(qint64(12345)));
    insert.addBindValue(static_cast<int>(match.contracts.size()));
    // The totals run, so the last row holds the final one; a match without contracts gets 0.
    insert.addBindValue(match.contracts.empty() ? 0 : match.contracts.back().totals[0]);
    // An empty QVariant is bound as NULL, so place 0 is stored as no place at all.
    insert.addBindValue(match.place > 0 ? QVariant(match.place) : QVariant());
    insert.addBindValue(match.undos);
    Exec(insert);
    const qint64 id = insert.lastInsertId().toLongLong();

    QSqlQuery row(database);
    row.prepare(
        QStringLiteral("INSERT INTO contracts VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // The INSERT names no columns, so the twelve values must follow the table's order: match id,
    // number, chooser, contract, four points, four totals. Binding starts again at the first
    // placeholder after each exec, so one prepared statement serves every row.
    for (const history::StoredContract& contract : match.contracts) {
        row.addBindValue(id);
        row.addBindValue(contract.number);
        row.addBindValue(contract.chooser);
        row.addBindValue(contract.contract);
        for (int points : contract.points)
            row.addBindValue(points);
        for (int total : contract.totals)
            row.addBindValue(total);
        Exec(row);
    }
    return id;
}

std::vector<history::StoredContract> RowsFromPoints(const std::vector<std::array<int, 4>>& points) {
    std::vector<history::StoredContract> rows;
    std::array<int, 4> totals{};
    // Index 9 gives number 10, chooser 1 and contract 1. As 4 divides 8, a chooser meets only two
    // contracts here (seat 1 gets 1 and 5), so AddRandomMatches puts its own contracts in
    // afterwards.
    for (std::size_t index = 0; index < points.size(); ++index) {
        history::StoredContract row;
        row.number = static_cast<int>(index) + 1;
        row.chooser = static_cast<int>(index % 4);
        row.contract = static_cast<int>(index % 8);
        row.points = points[index];
        for (int seat = 0; seat < 4; ++seat)
            totals[seat] += points[index][seat];
        row.totals = totals;
        rows.push_back(row);
    }
    return rows;
}

void AddRandomMatches(QSqlDatabase& database, int count, unsigned seed) {
    // The same seed repeats the same matches only with the same standard library, since shuffle
    // and uniform_int_distribution may differ between libraries.
    std::mt19937 random(seed);
    const QDateTime first(QDate(2025, 1, 1), QTime(20, 0), Qt::UTC);
    // One transaction around all the matches spares SQLite a commit for each inserted row.
    database.transaction();
    for (int index = 0; index < count; ++index) {
        // Each seat chooses each contract once, in an order of its own.
        std::array<std::array<int, 8>, 4> orders;
        for (auto& order : orders) {
            std::iota(order.begin(), order.end(), 0);
            std::shuffle(order.begin(), order.end(), random);
        }
        std::vector<std::array<int, 4>> points;
        std::uniform_int_distribution<int> share(-120, 200);
        for (int number = 0; number < 32; ++number)
            points.push_back({share(random), share(random), share(random), share(random)});
        MatchFixture match;
        // Index 5 starts on 2025-01-06 at 20:00:05 UTC. The added seconds stay below an hour, so
        // start times rise with the index.
        match.started = first.addDays(index).addSecs(index % 3600).toString(Qt::ISODateWithMs);
        match.opponents = index % 3 == 0 ? QStringLiteral("strong") : QStringLiteral("classic");
        match.contracts = RowsFromPoints(points);
        // Row 10 has chooser 1 and (10 - 1) / 4 = 2, so it takes seat 1's third contract; 32 rows
        // take each seat through its indexes 0 to 7.
        for (history::StoredContract& row : match.contracts)
            row.contract = orders[row.chooser][(row.number - 1) / 4];
        match.place = PlaceOfPlayer(match.contracts.back().totals);
        AddMatch(database, match);
    }
    database.commit();
}

void MakeVersion2History(const QString& path, const history::StoredMatch& match,
                         const QStringList& extra) {
    // The query and the database handle must be gone before removeDatabase, hence the block below.
    // The removal frees this fixed name for the next call.
    const QString name = QStringLiteral("version-2-maker");
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(path);
        if (!database.open())
            throw std::runtime_error(database.lastError().text().toStdString());
        history::ExecuteText(database, QStringLiteral("PRAGMA journal_mode = WAL"), path);
        history::ExecuteText(
            database, QStringLiteral("PRAGMA application_id = %1").arg(history::ApplicationId),
            path);
        // Migrating from version 0 expects a fresh file at path; passing only the first two
        // migrations keeps the schema at version 2.
        history::Migrate(database, 0, history::Migrations().first(2), path);
        QSqlQuery insert(database);
        // The id and both times are literals, not taken from the match, and player_place and undos
        // are left out.
        insert.prepare(QStringLiteral(
            "INSERT INTO matches (id, started_utc, last_played_utc, player, opponents, state, "
            "seed, contracts_played, player_total) VALUES (1, '2026-12-01T10:00:00.000Z', "
            "'2026-12-01T10:20:00.000Z', ?, ?, ?, ?, ?, ?)"));
        insert.addBindValue(match.summary.player);
        insert.addBindValue(match.summary.opponents);
        insert.addBindValue(match.summary.state);
        insert.addBindValue(static_cast<qint64>(match.seed));
        insert.addBindValue(static_cast<int>(match.contracts.size()));
        insert.addBindValue(match.contracts.empty() ? 0 : match.contracts.back().totals[0]);
        Exec(insert);
        for (std::size_t number = 0; number < match.inputs.size(); ++number) {
            const history::MatchInput& input = match.inputs[number];
            // Name and Opponents inputs fill the text column and leave value NULL; the other kinds
            // do the reverse.
            const bool text = input.kind == history::MatchInput::Kind::Name ||
                              input.kind == history::MatchInput::Kind::Opponents;
            insert.prepare(QStringLiteral("INSERT INTO inputs (match_id, number, kind, value, "
                                          "text) VALUES (1, ?, ?, ?, ?)"));
            insert.addBindValue(static_cast<int>(number));
            insert.addBindValue(QLatin1String(history::InputKindName(input.kind)));
            insert.addBindValue(text ? QVariant() : QVariant(input.value));
            insert.addBindValue(text ? QVariant(QString::fromStdString(input.text)) : QVariant());
            Exec(insert);
        }
        for (const history::StoredContract& contract : match.contracts) {
            insert.prepare(QStringLiteral(
                "INSERT INTO contracts VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
            insert.addBindValue(contract.number);
            insert.addBindValue(contract.chooser);
            insert.addBindValue(contract.contract);
            for (const int points : contract.points)
                insert.addBindValue(points);
            for (const int total : contract.totals)
                insert.addBindValue(total);
            Exec(insert);
        }
        // These run last, so they can alter the rows written above.
        for (const QString& statement : extra) {
            if (!insert.exec(statement))
                throw std::runtime_error(insert.lastError().text().toStdString());
        }
        database.close();
    }
    QSqlDatabase::removeDatabase(name);
}

} // namespace mavo::fixture
