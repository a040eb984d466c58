#pragma once

#include <QFont>
#include <QSqlDatabase>

namespace mavo {

class HistoryDialog;

// What the History window shows beside its list of matches: a Statistics tab (read when
// it is first shown), a "Score Sheet" button for the selected match and "Export CSV…".
// database: the open history the list was read from.
void AddStatisticsAndExport(HistoryDialog& dialog, const QSqlDatabase& database,
                            const QFont& tableFont);

} // namespace mavo
