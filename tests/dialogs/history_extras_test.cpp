// What the History window adds beside its list: the Statistics tab, read only when it is
// first shown; the score sheet of the selected match; and Export CSV….
#include "dialogs/dialog_test_support.h"
#include "dialogs/history_dialog.h"
#include "dialogs/history_extras.h"
#include "dialogs/score_sheet_window.h"
#include "history/history_database.h"
#include "history/history_export.h"
#include "support/history_fixture.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using mavo::HistoryDialog;
using mavo::testing::WhenModalShows;
namespace fixture = mavo::fixture;

// The first three tests share the history made in initTestCase. The last two use databases of
// their own, one without tables and one with overlong names, so they leave the shared one as it
// is.
class HistoryExtrasTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        const QString path = dir_.filePath(QStringLiteral("history.sqlite"));
        {
            // The inner block ends this handle's life before removeDatabase below: Qt wants no
            // QSqlDatabase object left on a connection when its name is removed.
            QSqlDatabase database = fixture::OpenHistory(path, QStringLiteral("make"));
            fixture::MatchFixture finished;
            finished.started = QStringLiteral("2026-12-01T20:00:00.000Z");
            finished.player = QStringLiteral("Ann");
            finished.place = 2;
            // One row for each contract, one number for each seat. Ann has the first seat: 50,
            // then -20, so her total is 30, the figure that the statistics and the score sheet are
            // checked against.
            finished.contracts = fixture::RowsFromPoints({{50, 0, 0, 0}, {-20, 0, 70, 0}});
            finished.undos = 1;
            fixture::AddMatch(database, finished);
            // Starts a day later and so heads the list. It has no undo set, so it remains when
            // matches with Undo are left out.
            fixture::MatchFixture unfinished;
            unfinished.started = QStringLiteral("2026-12-02T20:00:00.000Z");
            unfinished.state = QStringLiteral("in_play");
            fixture::AddMatch(database, unfinished);
            database.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("make"));
        history_ = std::make_unique<mavo::history::HistoryDatabase>(path);
    }
    // Lets go of the database before dir_ removes the folder that holds its file.
    void cleanupTestCase() { history_.reset(); }

    void statisticsAreReadWhenTheirTabIsFirstShown() {
        HistoryDialog dialog(mavo::history::ListMatches(*history_), {}, nullptr);
        mavo::AddStatisticsAndExport(dialog, history_->Connection(), dialog.font());
        QCOMPARE(dialog.Tabs()->count(), 2);
        QCOMPARE(dialog.Tabs()->tabText(1), QStringLiteral("Statistics"));
        auto* played = dialog.findChild<QLabel*>(QStringLiteral("lblPlayed"));
        // The label already exists but holds no figure, which is how the test sees that nothing
        // has been read yet.
        QVERIFY(played->text().isEmpty());
        dialog.Tabs()->setCurrentIndex(1);
        QCOMPARE(played->text(), QStringLiteral("2"));
        // The finished match gives 50 - 20 = 30.
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lblBestTotal"))->text(),
                 QStringLiteral("30"));
        // Off at first; checked, every figure is read again without the match with Undo.
        auto* leaveOut = dialog.findChild<QCheckBox*>(QStringLiteral("chkLeaveOutUndone"));
        QVERIFY(leaveOut != nullptr && !leaveOut->isChecked());
        leaveOut->setChecked(true);
        // Of the two matches the one in play remains, so 1 is played and 0 are finished.
        QCOMPARE(played->text(), QStringLiteral("1"));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lblFinished"))->text(),
                 QStringLiteral("0"));
        leaveOut->setChecked(false);
        // Clearing the box must bring the match back, not just stop leaving it out at the next
        // opening.
        QCOMPARE(played->text(), QStringLiteral("2"));
    }

    void scoreSheetShowsTheSelectedMatch() {
        HistoryDialog dialog(mavo::history::ListMatches(*history_), {}, nullptr);
        mavo::AddStatisticsAndExport(dialog, history_->Connection(), dialog.font());
        // Newest first: the finished match is the second row.
        dialog.MatchList()->setCurrentItem(dialog.MatchList()->topLevelItem(1));
        // Takes a copy of the sheet, since the checks come after the window has been closed.
        mavo::ScoreSheet shown;
        // Set up before the click, because the click does not return until the modal window is
        // closed, and this action is what closes it.
        WhenModalShows<mavo::ScoreSheetWindow>([&shown](mavo::ScoreSheetWindow& sheet) {
            shown = sheet.Sheet();
            sheet.close();
        });
        dialog.findChild<QPushButton*>(QStringLiteral("btnScoreSheet"))->click();
        QCOMPARE(shown.Names[0], QStringLiteral("Ann"));
        // This name is not set in initTestCase; it comes from the fixture code.
        QCOMPARE(shown.Names[3], QStringLiteral("Ben"));
        QCOMPARE(shown.Rows.size(), std::size_t(2));
        // Totals run on from row to row: the second row holds 50 - 20 = 30.
        QCOMPARE(shown.Rows[1].totals[0], 30);
        QCOMPARE(shown.Undos, 1);
    }

    void exportWritesTheChosenFile() {
        HistoryDialog dialog(mavo::history::ListMatches(*history_), {}, nullptr);
        mavo::AddStatisticsAndExport(dialog, history_->Connection(), dialog.font());
        const QString target = dir_.filePath(QStringLiteral("chosen.csv"));
        WhenModalShows<QFileDialog>([&target](QFileDialog& files) {
            files.selectFile(target);
            // accept() is protected in QFileDialog, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(&files, "accept");
        });
        dialog.findChild<QPushButton*>(QStringLiteral("btnExportCsv"))->click();
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Reading the header line first leaves the matches for readAll(), where two line ends mean
        // two rows.
        QVERIFY(file.readLine().startsWith(mavo::history::HistoryCsvHeader));
        QCOMPARE(file.readAll().count('\n'), 2);
    }

    // The error box shows the chosen path as it is: a folder's name may look like markup.
    void exportErrorShowsThePathAsWritten() {
        // A database without the history's tables: the export fails.
        QSqlDatabase empty =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("empty"));
        // An in-memory SQLite database starts without any tables and leaves no file behind.
        empty.setDatabaseName(QStringLiteral(":memory:"));
        QVERIFY(empty.open());
        {
            // The dialog was given this connection, so the block destroys it before the connection
            // is closed and removed.
            HistoryDialog dialog({}, {}, nullptr);
            mavo::AddStatisticsAndExport(dialog, empty, dialog.font());
            // The folder has to exist, so that the missing tables make the export fail and not a
            // missing folder.
            QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("<b>bold</b>")));
            const QString target =
                QDir(dir_.filePath(QStringLiteral("<b>bold</b>"))).filePath("<i>out</i>.csv");
            WhenModalShows<QFileDialog>([&target](QFileDialog& files) {
                files.selectFile(target);
                QMetaObject::invokeMethod(&files, "accept");
            });
            // Starts at a value other than the expected one, so the check below fails if no box
            // ever appears.
            Qt::TextFormat format = Qt::AutoText;
            QString text;
            // Both timers run from here on, but each answers only its own type of dialog: this one
            // keeps waiting while the file dialog is open and acts once the error box shows.
            WhenModalShows<QMessageBox>([&format, &text](QMessageBox& box) {
                format = box.textFormat();
                text = box.text();
                box.accept();
            });
            dialog.findChild<QPushButton*>(QStringLiteral("btnExportCsv"))->click();
            QVERIFY2(text.contains(QStringLiteral("<b>bold</b>")), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("<i>out</i>.csv")), qPrintable(text));
            QCOMPARE(format, Qt::PlainText);
            // A failed export must not leave a file under the chosen name.
            QVERIFY(!QFile::exists(target));
        }
        empty.close();
        // The local handle also counts as a user of the connection, so it is replaced by a blank
        // one before the name is removed.
        empty = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("empty"));
    }

    // A history written by anything may hold a name of any length: the window, its score
    // sheet and its statistics show no more of it than a player can type in the Options.
    void overlongHistoryTextsAreCutBeforeTheyAreShown() {
        // Declared before the history below, so it is destroyed after it and the folder outlasts
        // the open database.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("history.sqlite"));
        {
            QSqlDatabase database = fixture::OpenHistory(path, QStringLiteral("long"));
            fixture::MatchFixture match;
            match.player = QString(100000, QLatin1Char('n'));
            match.opponents = QString(100000, QLatin1Char('o'));
            match.place = 1;
            match.contracts = fixture::RowsFromPoints({{50, 0, 0, 0}, {-20, 0, 70, 0}});
            fixture::AddMatch(database, match);
            database.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("long"));
        const mavo::history::HistoryDatabase history(path);
        HistoryDialog dialog(mavo::history::ListMatches(history), {}, nullptr);
        mavo::AddStatisticsAndExport(dialog, history.Connection(), dialog.font());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The first 255 of the 100,000 letters, the same limit as for names in the list.
        const QString name(255, QLatin1Char('n'));
        QCOMPARE(dialog.MatchList()->topLevelItem(0)->text(HistoryDialog::NameColumn), name);

        // Opening the tab is what makes the statistics read the long opponents text.
        dialog.Tabs()->setCurrentIndex(1);
        const auto* opponents = dialog.findChild<QTableWidget*>(QStringLiteral("tblOpponents"));
        // One match has one opponents text, hence one row.
        QCOMPARE(opponents->rowCount(), 1);
        QVERIFY(opponents->item(0, 0)->text().size() <= 255);

        mavo::ScoreSheet shown;
        WhenModalShows<mavo::ScoreSheetWindow>([&shown](mavo::ScoreSheetWindow& sheet) {
            shown = sheet.Sheet();
            sheet.close();
        });
        dialog.findChild<QPushButton*>(QStringLiteral("btnScoreSheet"))->click();
        // The score sheet has to keep to the same limit as the list.
        QCOMPARE(shown.Names[0], name);
        // Only the texts are cut; both contracts are still there.
        QCOMPARE(shown.Rows.size(), std::size_t(2));
    }

private:
    // Declared before history_, so it is destroyed after it.
    QTemporaryDir dir_;
    std::unique_ptr<mavo::history::HistoryDatabase> history_;
};

QTEST_MAIN(HistoryExtrasTest)
#include "history_extras_test.moc"
