#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringView>

class QIODevice;

namespace mavo::history {

// The history as a table for spreadsheets and scripts: one row for each contract of every
// finished match, in the order the matches were started, in UTF-8 text after RFC 4180
// (comma-separated, CRLF line ends, a header row, fields quoted where they hold a comma, a quote or
// a line break). The columns, in order:
//   match, started, player, opponents, number, chooser, contract,
//   points_0 .. points_3, total_0 .. total_3, undos
// where seat 0 is the player, then Jack, Sandra and Ben; chooser is a seat number,
// contract the contract's name as the chooser names it, and undos how many times Undo was
// used in the match (0 in a history older than Undo).
inline constexpr const char* HistoryCsvHeader =
    "match,started,player,opponents,number,chooser,contract,"
    "points_0,points_1,points_2,points_3,total_0,total_1,total_2,total_3,undos";

// One field as it stands in the file: quoted (with its quotes doubled) only where needed. A
// text that starts with =, +, -, @, a tab or a carriage return is quoted behind a single
// quote, so that a spreadsheet takes it as text rather than running it as a formula.
QByteArray CsvField(QStringView text);

// Writes the table to an open device; returns the reason when it could not, else empty.
// A database with no tables at all (an empty file) gives the header row alone.
QString WriteHistoryCsv(const QSqlDatabase& database, QIODevice& out);

// Writes the table to a file, whole or not at all: an existing file there is replaced only
// once the new one is complete. Only a regular file (or a link to one) is replaced: a
// device, a FIFO, a folder or anything else of that name is refused and left as it is.
// Returns the reason when it could not, else empty.
QString ExportHistoryCsv(const QSqlDatabase& database, const QString& filePath);

} // namespace mavo::history
