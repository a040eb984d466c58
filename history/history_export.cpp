#include "history/history_export.h"

#include "engine/cards.h"
#include "engine/mavo_table.h"
#include "history/history_schema.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <array>

namespace mavo::history {

namespace {

constexpr char Separator = ',';
constexpr const char* LineEnd = "\r\n";
// Rows are gathered and written in blocks of about this size.
constexpr qsizetype BlockBytes = 1 << 16;

// Contract names are looked up once, not once per row.
std::array<QByteArray, ContractCount> ContractNames() {
    std::array<QByteArray, ContractCount> names;
    for (int contract = 0; contract < ContractCount; ++contract)
        names[contract] = CsvField(QString::fromStdString(MavoTable::GameName(contract)));
    return names;
}

bool Flush(QIODevice& out, QByteArray& block) {
    const bool written = out.write(block) == block.size();
    block.clear();
    return written;
}

// An empty file opened for reading holds no tables at all: a history with no matches yet.
bool HasNoTables(const QSqlDatabase& database) {
    QSqlQuery count(database);
    return count.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && count.next() &&
           count.value(0).toInt() == 0;
}

// Why the file there may not be replaced: anything but a regular file (or a link to one)
// would become one, a device such as /dev/null or a FIFO among them. Empty when it may.
QString RefusalToReplace(const QString& filePath) {
    const QFileInfo target(filePath);
    if (!target.exists() || target.isFile())
        return {};
    return QCoreApplication::translate("HistoryExport",
                                       "it is not a regular file, and only a regular file is "
                                       "replaced");
}

} // namespace

QByteArray CsvField(QStringView text) {
    const QByteArray bytes = text.toUtf8();
    // A spreadsheet runs a cell that starts with one of these as a formula; behind a single
    // quote it takes the field as text. Numbers are never written through here.
    const bool formula = !bytes.isEmpty() && QByteArrayView("=+-@\t\r").contains(bytes.front());
    const bool quoted = formula || bytes.contains(Separator) || bytes.contains('"') ||
                        bytes.contains('\n') || bytes.contains('\r');
    if (!quoted)
        return bytes;
    QByteArray field;
    field.reserve(bytes.size() + 3);
    field.append('"');
    if (formula)
        field.append('\'');
    for (const char byte : bytes) {
        if (byte == '"')
            field.append('"');
        field.append(byte);
    }
    field.append('"');
    return field;
}

QString WriteHistoryCsv(const QSqlDatabase& database, QIODevice& out) {
    QSqlQuery query(database);
    query.setForwardOnly(true);
    // One statement, so the file is one moment of the history even while a game writes.
    // Matches are numbered as they start: in that order no sort is needed.
    // A history read as it is may be older than the undos: none were made in it.
    const bool prepared = query.prepare(
        QStringLiteral("SELECT m.id, m.started_utc, m.player, m.opponents, "
                       "  c.number, c.chooser, c.contract, "
                       "  c.points_0, c.points_1, c.points_2, c.points_3, "
                       "  c.total_0, c.total_1, c.total_2, c.total_3, %1 "
                       "FROM matches AS m JOIN contracts AS c ON c.match_id = m.id "
                       "WHERE m.state = 'finished' "
                       "ORDER BY m.id, c.number")
            .arg(HasUndosColumn(database) ? QStringLiteral("m.undos") : QStringLiteral("0")));
    QByteArray block(HistoryCsvHeader);
    block.append(LineEnd);
    if (!prepared || !query.exec()) {
        if (HasNoTables(database))
            return Flush(out, block) ? QString() : out.errorString();
        return query.lastError().text();
    }

    const std::array<QByteArray, ContractCount> contractNames = ContractNames();
    block.reserve(BlockBytes + 1024);
    // The same match's text fields repeat on each of its rows: quoted once per match.
    qint64 currentMatch = -1;
    QByteArray matchFields;
    while (query.next()) {
        const qint64 match = query.value(0).toLongLong();
        if (match != currentMatch) {
            currentMatch = match;
            matchFields = QByteArray::number(match);
            for (int column = 1; column <= 3; ++column)
                matchFields.append(Separator).append(CsvField(query.value(column).toString()));
        }
        block.append(matchFields);
        for (int column = 4; column <= 5; ++column)
            block.append(Separator).append(QByteArray::number(query.value(column).toInt()));
        const int contract = query.value(6).toInt();
        block.append(Separator);
        if (contract >= 0 && contract < ContractCount)
            block.append(contractNames[contract]);
        for (int column = 7; column <= 15; ++column)
            block.append(Separator).append(QByteArray::number(query.value(column).toInt()));
        block.append(LineEnd);
        if (block.size() >= BlockBytes && !Flush(out, block))
            return out.errorString();
    }
    if (query.lastError().isValid())
        return query.lastError().text();
    if (!Flush(out, block))
        return out.errorString();
    return {};
}

QString ExportHistoryCsv(const QSqlDatabase& database, const QString& filePath) {
    if (QString refusal = RefusalToReplace(filePath); !refusal.isEmpty())
        return refusal;
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (QString error = WriteHistoryCsv(database, file); !error.isEmpty()) {
        file.cancelWriting();
        return error;
    }
    // Looked at again just before the rename: something else may have taken the name.
    if (QString refusal = RefusalToReplace(filePath); !refusal.isEmpty()) {
        file.cancelWriting();
        return refusal;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace mavo::history
