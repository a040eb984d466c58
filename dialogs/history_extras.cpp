/*
 * Adds a statistics tab, a score sheet button and a CSV export button to a History window that is
 * already built and filled. The handlers keep their own copies of the database handle and the
 * font, so they go on working after the call that installed them; the copied handles share one
 * connection, which must stay open as long as the window is used. Nothing is read from the
 * database during the setup, only when the player opens the tab, changes its filter or presses a
 * button. Failures come back as text, for the view or for an error box.
 */
#include "dialogs/history_extras.h"

#include "dialogs/history_dialog.h"
#include "dialogs/score_sheet_window.h"
#include "dialogs/statistics_view.h"
#include "dialogs/title_width.h"
#include "history/history_export.h"
#include "history/history_statistics.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTreeWidget>

namespace mavo {

namespace {

// The match's id on its row of the matches list.
constexpr int IdRole = Qt::UserRole;

// An error box whose text is shown as it is written: it holds paths and the database's
// messages, which may look like markup.
void ShowError(QWidget& owner, const QString& text) {
    ShowPlainErrorBox(&owner, HistoryDialog::tr("Error"), text);
}

// The view itself holds the choice whether matches with undos count, so calling this again is
// enough to apply a changed choice. A read without a value brings an error text, which goes to the
// view.
void ShowStatistics(StatisticsView& view, const QSqlDatabase& database) {
    const history::HistoryRead<history::HistoryStatistics> read = history::LoadHistoryStatistics(
        database,
        view.LeavesOutUndone() ? history::UndoneMatches::LeftOut : history::UndoneMatches::Counted);
    if (read.value)
        view.ShowStatistics(*read.value);
    else
        view.ShowError(read.error);
}

// Only the contracts are read from the database. The player's name, the date and the undo count
// are taken from the row, so the sheet agrees with what the list shows.
void ShowSelectedScoreSheet(HistoryDialog& dialog, const QSqlDatabase& database,
                            const QFont& tableFont) {
    const QTreeWidgetItem* row = dialog.MatchList()->currentItem();
    if (row == nullptr)
        return;
    // The role and column must be the ones the History window stores the id under; a cell without
    // that data would give 0.
    const qint64 id = row->data(0, IdRole).toLongLong();
    const history::HistoryRead<std::vector<history::StoredContract>> read =
        history::LoadMatchContracts(database, id);
    if (!read.value) {
        ShowError(dialog, HistoryDialog::tr("The history could not be read: %1").arg(read.error));
        return;
    }
    ScoreSheet sheet;
    sheet.Names[HumanSeat] = row->text(HistoryDialog::NameColumn);
    // The computers are the seats numbered above the human's.
    for (int seat = HumanSeat + 1; seat < SeatCount; ++seat)
        sheet.Names[seat] = QString::fromStdString(ComputerNames[seat]);
    sheet.Rows = *read.value;
    sheet.Heading = HistoryDialog::tr("The match of %1").arg(row->text(HistoryDialog::DateColumn));
    sheet.Undos = row->data(0, HistoryDialog::UndosRole).toInt();
    auto* window = new ScoreSheetWindow(&dialog);
    // The window frees itself when closed, so it must not be touched after exec() returns.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->SetTextFont(tableFont);
    window->SetSheet(sheet);
    window->exec();
}

// Suggests a file in the documents folder, or in the home folder when the system names none. A
// cancelled file dialog gives an empty path and ends the export without a message; an empty error
// text means success.
void ExportAsCsv(HistoryDialog& dialog, const QSqlDatabase& database) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString suggested = QDir(folder.isEmpty() ? QDir::homePath() : folder)
                                  .filePath(QStringLiteral("mavo-history.csv"));
    const QString path =
        QFileDialog::getSaveFileName(&dialog, HistoryDialog::tr("Export CSV"), suggested,
                                     HistoryDialog::tr("CSV files (*.csv);;All files (*)"));
    if (path.isEmpty())
        return;
    const QString error = history::ExportHistoryCsv(database, path);
    if (!error.isEmpty())
        ShowError(dialog, HistoryDialog::tr("The history could not be exported to %1: %2")
                              .arg(QDir::toNativeSeparators(path), error));
}

} // namespace

void AddStatisticsAndExport(HistoryDialog& dialog, const QSqlDatabase& database,
                            const QFont& tableFont) {
    auto* statistics = new StatisticsView(dialog.Tabs());
    statistics->SetTextFont(tableFont);
    const int tab = dialog.Tabs()->addTab(statistics, HistoryDialog::tr("Statistics"));
    // The statistics read the whole history: only when the player asks for them.
    QObject::connect(dialog.Tabs(), &QTabWidget::currentChanged, statistics,
                     [statistics, database, tab, shown = false](int current) mutable {
                         if (current == tab && !shown) {
                             // The flag lives in the lambda and is set before the read, so coming
                             // back to the tab reads nothing again, even if the first read failed.
                             // A change of the filter still does.
                             shown = true;
                             ShowStatistics(*statistics, database);
                         }
                     });
    // Every figure is read again, with or without the matches in which Undo was used.
    QObject::connect(statistics, &StatisticsView::UndoneMatchesChanged, statistics,
                     [statistics, database] { ShowStatistics(*statistics, database); });

    QPushButton* sheet =
        dialog.Buttons()->addButton(HistoryDialog::tr("Score Sheet"), QDialogButtonBox::ActionRole);
    sheet->setObjectName(QStringLiteral("btnScoreSheet"));
    // The window chose its first row before the connection below existed, so the starting state
    // has to be set by hand.
    sheet->setEnabled(dialog.MatchList()->currentItem() != nullptr);
    QObject::connect(dialog.MatchList(), &QTreeWidget::currentItemChanged, sheet,
                     [sheet](QTreeWidgetItem* current) { sheet->setEnabled(current != nullptr); });
    QObject::connect(sheet, &QPushButton::clicked, &dialog, [&dialog, database, tableFont] {
        ShowSelectedScoreSheet(dialog, database, tableFont);
    });

    QPushButton* exportCsv =
        dialog.Buttons()->addButton(HistoryDialog::tr("Export CSV…"), QDialogButtonBox::ActionRole);
    exportCsv->setObjectName(QStringLiteral("btnExportCsv"));
    // The export takes no match, so unlike the score sheet button this one does not follow the
    // selection.
    QObject::connect(exportCsv, &QPushButton::clicked, &dialog,
                     [&dialog, database] { ExportAsCsv(dialog, database); });
}

} // namespace mavo
