// The score sheet window and the statistics view: what their tables, figures and charts
// show, how they grow with a match, their fonts and what they say to screen readers.
#include "dialogs/score_sheet_window.h"
#include "dialogs/statistics_view.h"
#include "engine/mavo_table.h"
#include "support/history_fixture.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGuiApplication>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QRegularExpression>
#include <QScreen>
#include <QSqlQuery>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QValueAxis>

#include <cmath>

using namespace mavo;

namespace {

// Builds the sheet most tests here start from. Its points depend just on whether the contract's
// index is even, so expected figures can be worked out by hand: after three contracts Ann has 30 -
// 10 + 30 = 50, Sandra 3 * 20 = 60 and Ben 3 * -50 = -150. Changing a number here changes the
// literals in several tests.
ScoreSheet AnnsSheet(int contracts) {
    ScoreSheet sheet;
    // The position in this list is the seat: SetSeatName(0, ...) renames Ann, and the chart's
    // lines and the table's points and total columns follow the same order.
    sheet.Names = {QStringLiteral("Ann"), QStringLiteral("Jack"), QStringLiteral("Sandra"),
                   QStringLiteral("Ben")};
    std::vector<std::array<int, 4>> points;
    for (int index = 0; index < contracts; ++index)
        points.push_back({index % 2 == 0 ? 30 : -10, 0, 20, -50});
    // The rows carry more than the points given here: tests also read their contract number and
    // running totals, which therefore come from the fixture and not from this function.
    sheet.Rows = fixture::RowsFromPoints(points);
    sheet.Heading = QStringLiteral("The match on the table");
    return sheet;
}

// Reads the model's display text and not the painted cell, so it works on a window that was never
// shown. Rows and columns count from zero: the second contract is row 1.
QString Cell(const QTableView& table, int row, int column) {
    return table.model()->index(row, column).data().toString();
}

// Finds a descendant at whatever depth by object name and type. A missing one ends the whole test
// program through qFatal, so callers dereference the result without a null check; renaming an
// object in a dialog must be followed here.
template <typename T> T* Named(const QWidget& parent, const char* name) {
    T* child = parent.findChild<T*>(QString::fromLatin1(name));
    if (child == nullptr)
        qFatal("no child %s", name);
    return child;
}

// Every text a chart view draws: its title, legend and axis labels and titles.
QStringList DrawnTexts(const QChartView& view) {
    QStringList texts;
    // Titles, legend entries and axis labels are separate items in the chart's scene. Hidden ones
    // are skipped, since a text nobody sees can neither be cut short nor show a wrong figure.
    for (const QGraphicsItem* item : view.scene()->items()) {
        if (!item->isVisible())
            continue;
        // The two text item classes share no text interface, so both have to be tried.
        // QGraphicsItem is no QObject, which is why this is a dynamic_cast and not a qobject_cast.
        // The plain text is taken, without the HTML of a rich label.
        if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item))
            texts << text->toPlainText();
        else if (const auto* simple = dynamic_cast<const QGraphicsSimpleTextItem*>(item))
            texts << simple->text();
    }
    return texts;
}

// The texts of a view that were cut short with an ellipsis.
QStringList CutTexts(const QWidget& window) {
    QStringList cut;
    // A chart that is not visible is passed over, so the window has to be showing before this is
    // called; on an unshown window the result would be empty whatever the labels look like.
    for (const QChartView* view : window.findChildren<QChartView*>()) {
        if (!view->isVisible())
            continue;
        for (const QString& text : DrawnTexts(*view)) {
            // Both forms are looked for: the single ellipsis character U+2026 and three full
            // stops. The chart's name goes in front so that a failure tells which chart lost the
            // text.
            if (text.contains(QChar(0x2026)) || text.contains(QLatin1String("...")))
                cut << view->objectName() + QStringLiteral(": ") + text;
        }
    }
    return cut;
}

// Statistics of eight finished matches, two on some days.
history::HistoryStatistics EightMatches() {
    // Played is one more than finished, so a view that mixed up the two figures would show it. The
    // best and worst totals lie outside or on the range of the totals made below.
    history::HistoryStatistics statistics;
    statistics.played = 9;
    statistics.finished = 8;
    statistics.won = 3;
    statistics.byOpponents = {{QStringLiteral("classic"), 8, 3}};
    statistics.meanTotal = 12.5;
    statistics.bestTotal = 400;
    statistics.worstTotal = -250;
    // The entries are contract, times played, the player's mean and the computer seats' mean. The
    // player's means run from -35 for contract 0 to 35 for contract 7, so the bars reach to both
    // sides of zero.
    for (int contract = 0; contract < 8; ++contract)
        statistics.contracts[contract] = {contract, 8, contract * 10.0 - 35, -5.0};
    const QDateTime start(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC);
    // Day offsets of the matches from the first. A new day begins at indices 0, 2, 3, 6 and 7,
    // which are matches 1, 3, 4, 7 and 8 when counted from one; the test of the date axis relies
    // on just these places.
    const int days[] = {0, 0, 1, 2, 2, 2, 3, 9};
    // The added minutes keep matches of one day in order of time. The totals swing between the
    // signs: 400, -240, 300, -220 and so on, which gives the time line a wide range to label.
    for (int match = 0; match < 8; ++match)
        statistics.totals.push_back({start.addDays(days[match]).addSecs(60 * match),
                                     match % 2 == 0 ? 400 - 50 * match : -250 + 10 * match});
    return statistics;
}

// Keeps the order of the chart's series, so on the score sheet index 0 is the first seat. A series
// that is no line series would stand in the list as a null pointer, which the callers do not look
// for. The lines still belong to the chart.
QList<QLineSeries*> Lines(const QChartView& view) {
    QList<QLineSeries*> lines;
    for (QAbstractSeries* series : view.chart()->series())
        lines.append(qobject_cast<QLineSeries*>(series));
    return lines;
}

} // namespace

// Qt Test runs the private slots in order of declaration, and a slot with a _data companion once
// for each row of it. The tests build their own windows and so do not depend on one another. A
// failing QVERIFY or QCOMPARE returns from the slot at once, which lets an early check guard the
// indexing after it.
class HistoryViewsTest : public QObject {
    Q_OBJECT
private slots:
    void sheetShowsEachContractWithPointsAndTotals() {
        ScoreSheetWindow window(nullptr);
        window.SetSheet(AnnsSheet(3));
        const auto& table = *Named<QTableView>(window, "tblContracts");
        QCOMPARE(table.model()->rowCount(), 3);
        // Three columns for the number, the chooser and the contract, then four for the points and
        // four for the running totals.
        QCOMPARE(table.model()->columnCount(), 11);
        // Row 2: the second contract, chosen by Jack, Wist; Ann lost 10 in it.
        const QStringList second{"2/32", "Jack", "Wist", "-10", "0",   "+20",
                                 "-50",  "20",   "0",    "40",  "-100"};
        // The totals are those after two contracts: Ann 30 - 10 = 20, Jack 0, Sandra 40, Ben -100.
        // A gain in the points columns carries a plus sign, while zero and the totals columns are
        // written without one.
        for (int column = 0; column < second.size(); ++column)
            QCOMPARE(Cell(table, 1, column), second[column]);
        // Seat s has its points in column 3 + s, headed by the bare name, and its running total in
        // column 7 + s, headed by the name and "total".
        QCOMPARE(table.model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Ann"));
        QCOMPARE(table.model()->headerData(7, Qt::Horizontal).toString(),
                 QStringLiteral("Ann total"));
        QCOMPARE(Named<QLabel>(window, "lblSummary")->text(),
                 QStringLiteral("3 of 32 contracts played, 29 to go."));

        const auto& chart = *Named<QChartView>(window, "chtTotals");
        const QList<QLineSeries*> lines = Lines(chart);
        // Comes before the indexing below: with fewer lines the test stops here and does not read
        // past the end of the list.
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0]->name(), QStringLiteral("Ann"));
        // Each line starts at zero before the first contract.
        QCOMPARE(lines[3]->points(), (QList<QPointF>{{0, 0}, {1, -50}, {2, -100}, {3, -150}}));
        auto* totals = qobject_cast<QValueAxis*>(chart.chart()->axes(Qt::Vertical).first());
        // Bounds and not exact limits, so the view is free to round its axis outward. Ben's -150
        // is the lowest point drawn.
        QVERIFY(totals->min() <= -150 && totals->max() >= 50);
        QCOMPARE(chart.accessibleDescription(),
                 QStringLiteral("Running totals after contract 3 of 32: "
                                "Ann 50, Jack 0, Sandra 60, Ben -150."));
    }

    void sheetGrowsAsTheMatchGoesOn() {
        ScoreSheetWindow window(nullptr);
        ScoreSheet sheet = AnnsSheet(32);
        // A copy, not a reference, because the rows are cleared on the next line; it is compared
        // with the last row of the grown sheet at the end.
        const history::StoredContract last = sheet.Rows.back();
        sheet.Rows.clear();
        window.SetSheet(sheet);
        QCOMPARE(Named<QLabel>(window, "lblSummary")->text(),
                 QStringLiteral("No contract has been played yet."));
        // With no contract played a line still has its starting point at zero.
        QCOMPARE(Lines(*Named<QChartView>(window, "chtTotals"))[0]->count(), 1);

        // The rows belong to a temporary sheet. Naming its member directly in the loop keeps the
        // whole sheet alive until the loop ends; reaching the rows through a function that returns
        // a reference would not.
        for (const history::StoredContract& row : AnnsSheet(32).Rows)
            window.AddContract(row);
        QCOMPARE(Named<QTableView>(window, "tblContracts")->model()->rowCount(), 32);
        QCOMPARE(Named<QLabel>(window, "lblSummary")->text(),
                 QStringLiteral("All 32 contracts played."));
        const QList<QLineSeries*> lines = Lines(*Named<QChartView>(window, "chtTotals"));
        // 33 points are the zero before the first contract and one for each of the 32. The point's
        // x is the contract number, so index 32 is contract 32, where Sandra stands at 32 * 20 =
        // 640.
        QCOMPARE(lines[2]->count(), 33);
        QCOMPARE(lines[2]->at(32), QPointF(32, last.totals[2]));
        // The sheet the window hands back has to hold the added rows too, not just the table and
        // the chart.
        QCOMPARE(window.Sheet().Rows.back(), last);
        // The columns widened with the rows: every figure, every contract's name is whole.
        const QTableView& table = *Named<QTableView>(window, "tblContracts");
        const QAbstractItemView& view = table; // where sizeHintForColumn is public
        for (int column = 0; column < table.model()->columnCount(); ++column)
            QVERIFY2(table.columnWidth(column) >= view.sizeHintForColumn(column),
                     qPrintable(QString::number(column)));
    }

    // Opened, the sheet shows its newest row, however many rows there are above it; a row
    // added while it is open comes into view too.
    void sheetShowsItsNewestRow() {
        ScoreSheetWindow window(nullptr);
        window.SetSheet(AnnsSheet(30));
        // Low enough that 30 rows do not fit, so the newest row can be in view only if the table
        // has scrolled.
        window.resize(600, 480);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QTableView& table = *Named<QTableView>(window, "tblContracts");
        // True only when the row's first cell lies wholly inside the viewport; a row cut by the
        // edge does not count as shown.
        const auto rowShown = [&table](int row) {
            return table.viewport()->rect().contains(
                table.visualRect(table.model()->index(row, 0)));
        };
        // Retried, since the scrolling may come a few events after the window is exposed.
        QTRY_VERIFY(rowShown(29));
        // Shows that the table really scrolled. If the first row were in view as well, the check
        // above would pass on a table that merely had room for everything.
        QVERIFY(!rowShown(0));
        // Taking the last two rows of a 32-contract sheet, and not making two new ones, lets their
        // numbers and running totals carry on from the 30 rows already there.
        for (const history::StoredContract& row : AnnsSheet(32).Rows) {
            if (row.number > 30)
                window.AddContract(row);
        }
        QTRY_VERIFY(rowShown(31));
    }

    // The close box's key closes the sheet, as it does the other windows.
    void theCloseKeyClosesTheSheet() {
        ScoreSheetWindow window(nullptr);
        window.SetSheet(AnnsSheet(3));
        window.show();
        // Waits for the window to be active and not just exposed, because keyboard shortcuts are
        // matched against the active window.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The key goes to the table inside the window, so the test also covers the table letting
        // the shortcut through to the window.
        QTest::keyClick(Named<QTableView>(window, "tblContracts"), Qt::Key_W, Qt::ControlModifier);
        QVERIFY(!window.isVisible());
    }

    // The sheet goes beside its window, never over it: to the right where there is room,
    // else to the left, narrowed to the room there.
    void sheetOpensBesideItsWindow_data() {
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<bool>("right");
        // The geometry without panels and docks, so the three positions hold on whatever screen
        // the test runs on.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QTest::newRow("room on the right")
            << QRect(screen.left(), screen.top(), screen.width() / 3, screen.height() / 2) << true;
        // QRect::right() is left + width - 1. On a screen 1920 wide starting at 0 the owner spans
        // 1279 to 1918, which leaves nothing on its right.
        QTest::newRow("room on the left")
            << QRect(screen.right() - screen.width() / 3, screen.top() + 20, screen.width() / 3,
                     screen.height() / 2)
            << false;
        // On a screen 1920 wide the owner spans 960 to 1599: 320 are left on the right and 960 on
        // the left, so some room on the right is not enough to choose that side.
        QTest::newRow("more room on the left")
            << QRect(screen.left() + screen.width() / 2, screen.top(), screen.width() / 3,
                     screen.height() / 2)
            << false;
    }
    void sheetOpensBesideItsWindow() {
        QFETCH(QRect, owner);
        QFETCH(bool, right);
        QWidget table;
        table.setGeometry(owner);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        auto* sheet = new ScoreSheetWindow(&table);
        sheet->SetSheet(AnnsSheet(5));
        // Placed before it is shown, as the position is meant to hold from the moment the sheet
        // opens.
        sheet->PlaceBeside(table);
        sheet->show();
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        // The frame is part of what must not overlap, and the window system adds it, so this is
        // read once the sheet is exposed.
        const QRect placed = sheet->frameGeometry();
        QVERIFY2(!placed.intersects(table.frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                           .arg(placed.x())
                                                                           .arg(placed.y())
                                                                           .arg(placed.width())
                                                                           .arg(placed.height())));
        // One comparison covers both sides: the outcome must equal the expected flag. A sheet that
        // touches its owner on the right starts at right() + 1 and so counts as right of it.
        QCOMPARE(placed.left() >= table.frameGeometry().right(), right);
        // Across, the sheet is on the screen (a screen lower than the sheet's smallest
        // height is left out).
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(placed.left() >= screen.left() && placed.right() <= screen.right());
        QVERIFY(placed.top() >= screen.top());
    }

    // No axis label, title or legend entry of the sheet's chart or of the statistics is
    // cut short, small or large (run with QT_SCALE_FACTOR=2 too).
    void chartTextsStandWhole_data() {
        QTest::addColumn<bool>("statistics");
        QTest::addColumn<QSize>("size");
        // resize() does not go below a window's minimum size, so asking for 1 by 1 opens the
        // window as small as it can get. The wide, low size puts the pressure on height instead.
        QTest::newRow("sheet, smallest") << false << QSize(1, 1);
        QTest::newRow("sheet, as opened") << false << QSize(760, 640);
        QTest::newRow("sheet, wide and low") << false << QSize(1200, 300);
        QTest::newRow("statistics, smallest") << true << QSize(1, 1);
        QTest::newRow("statistics, as opened") << true << QSize(900, 800);
    }
    void chartTextsStandWhole() {
        QFETCH(bool, statistics);
        QFETCH(QSize, size);
        // Holds either window through their common base, and destroys it also when a check below
        // returns early.
        std::unique_ptr<QWidget> window;
        if (statistics) {
            auto* view = new StatisticsView;
            view->ShowStatistics(EightMatches());
            window.reset(view);
        } else {
            auto* sheet = new ScoreSheetWindow(nullptr);
            sheet->SetSheet(AnnsSheet(32));
            window.reset(sheet);
        }
        // Starts from the window's own font and changes only the size, as larger letters are what
        // makes labels run out of room.
        QFont large = window->font();
        large.setPointSize(13);
        // The cast yields null for the score sheet, and the branches above make just these two
        // kinds, which is what the static_cast in the other branch rests on.
        if (auto* view = qobject_cast<StatisticsView*>(window.get()))
            view->SetTextFont(large);
        else
            static_cast<ScoreSheetWindow*>(window.get())->SetTextFont(large);
        window->resize(size);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Leaves the charts time to lay out their labels at the final size; texts read sooner
        // could be those of an earlier layout.
        QTest::qWait(50);
        const QStringList cut = CutTexts(*window);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    void renamedPlayerIsShownEverywhere() {
        ScoreSheetWindow window(nullptr);
        window.SetSheet(AnnsSheet(5));
        window.SetSeatName(0, QStringLiteral("Zoë"));
        const auto& table = *Named<QTableView>(window, "tblContracts");
        // The choosers go round the four seats, so the fifth contract, row 4, is Ann's again. Her
        // name must change in rows that were already there, not just in later ones.
        QCOMPARE(Cell(table, 4, 1), QStringLiteral("Zoë"));
        QCOMPARE(table.model()->headerData(7, Qt::Horizontal).toString(),
                 QStringLiteral("Zoë total"));
        QCOMPARE(Lines(*Named<QChartView>(window, "chtTotals"))[0]->name(), QStringLiteral("Zoë"));
        QCOMPARE(table.model()->rowCount(), 5);
    }

    // However long a name the sheet is given (a history can hold any), it keeps no more of
    // it than the Options let a player type, in the table, its headers and the chart.
    void overlongNamesAreCutToTheLongestAPlayerCanType() {
        ScoreSheetWindow window(nullptr);
        ScoreSheet sheet = AnnsSheet(4);
        sheet.Names[0] = QString(100000, QLatin1Char('n'));
        window.SetSheet(sheet);
        // Names come in by two ways, with the whole sheet and one seat at a time, and both have to
        // cut. One is tried on seat 0 and the other on seat 2.
        window.SetSeatName(2, QString(300, QLatin1Char('s')));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString player(255, QLatin1Char('n'));
        const QString sandra(255, QLatin1Char('s'));
        // The cut is made in the sheet the window keeps, not just in what it displays.
        QCOMPARE(window.Sheet().Names[0], player);
        QCOMPARE(window.Sheet().Names[2], sandra);
        const auto& table = *Named<QTableView>(window, "tblContracts");
        QCOMPARE(Cell(table, 0, 1), player);
        // Row 2 is the third contract, which Sandra, seat 2, chooses.
        QCOMPARE(Cell(table, 2, 1), sandra);
        QCOMPARE(table.model()->headerData(3, Qt::Horizontal).toString(), player);
        // The word is added after the cut, so this header is 255 + 6 = 261 characters long and its
        // ending survives.
        QCOMPARE(table.model()->headerData(7, Qt::Horizontal).toString(), player + " total");
        QCOMPARE(Lines(*Named<QChartView>(window, "chtTotals"))[0]->name(), player);
    }

    // The chart's legend lays its labels out as HTML: a name is shown there as it was
    // typed, and an image tag in one loads nothing.
    void legendShowsNamesAsTyped_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("image") << QStringLiteral("<img src=\"/usr/share/pixmaps/x.png\">");
        QTest::newRow("bold") << QStringLiteral("<b>Bo</b>");
        // Has to come out as typed, with the entity spelled out. Laid out without escaping it
        // would read "A < B". The plain name guards the other way: escaping must not change an
        // ordinary one.
        QTest::newRow("entity") << QStringLiteral("A &lt; B");
        QTest::newRow("plain") << QStringLiteral("Zoë");
    }
    void legendShowsNamesAsTyped() {
        QFETCH(QString, name);
        ScoreSheetWindow window(nullptr);
        ScoreSheet sheet = AnnsSheet(2);
        sheet.Names[0] = name;
        window.SetSheet(sheet);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QChartView& chart = *Named<QChartView>(window, "chtTotals");
        const QList<QLegendMarker*> markers = chart.chart()->legend()->markers(Lines(chart)[0]);
        QCOMPARE(markers.size(), 1);
        // Lays the label out as the legend does. A label passed on unescaped would lose its tags
        // here: "<b>Bo</b>" would come back as "Bo" and fail the comparison.
        QTextDocument shown;
        shown.setHtml(markers[0]->label());
        QCOMPARE(shown.toPlainText(), name);
        // Escaping belongs to the legend alone; the sheet keeps the name as it was typed.
        QCOMPARE(window.Sheet().Names[0], name);
    }

    void sheetAndChartsTakeTheTableFontSize() {
        QFont large(QStringLiteral("DejaVu Sans"), 17);
        // Bold is set to show that just the size is taken over: the table must come out at 17
        // points and not bold.
        large.setBold(true);
        ScoreSheetWindow window(nullptr);
        window.SetTextFont(large);
        const auto& table = *Named<QTableView>(window, "tblContracts");
        QCOMPARE(table.font().pointSize(), 17);
        QVERIFY(!table.font().bold());
        const QChart& chart = *Named<QChartView>(window, "chtTotals")->chart();
        QCOMPARE(chart.legend()->font().pointSize(), 17);
        QCOMPARE(chart.axes().first()->labelsFont().pointSize(), 17);

        StatisticsView statistics;
        statistics.SetTextFont(large);
        QCOMPARE(Named<QLabel>(statistics, "lblPlayed")->font().pointSize(), 17);
        QCOMPARE(
            Named<QChartView>(statistics, "chtContracts")->chart()->legend()->font().pointSize(),
            17);
    }

    void statisticsShowFiguresBarsAndTimeLine() {
        history::HistoryStatistics statistics;
        statistics.played = 12;
        statistics.finished = 8;
        statistics.won = 2;
        statistics.byOpponents = {{QStringLiteral("casual"), 4, 1},
                                  {QStringLiteral("classic"), 6, 2},
                                  {QStringLiteral("expert"), 3, 0},
                                  {QStringLiteral("strong"), 2, 0}};
        statistics.meanTotal = 123.25;
        statistics.bestTotal = 400;
        statistics.worstTotal = -90;
        for (int contract = 0; contract < 8; ++contract)
            statistics.contracts[contract] = {contract, 8, contract * 10.0, -5.0};
        const QDateTime start(QDate(2026, 1, 1), QTime(20, 0), Qt::UTC);
        for (int match = 0; match < 8; ++match)
            statistics.totals.push_back({start.addDays(match), match * 10});

        StatisticsView view;
        view.ShowStatistics(statistics);
        QCOMPARE(Named<QLabel>(view, "lblPlayed")->text(), QStringLiteral("12"));
        QCOMPARE(Named<QLabel>(view, "lblFinished")->text(), QStringLiteral("8"));
        // The share is of the finished matches, 2 / 8 = 25.0 %, and not of the 12 played.
        QCOMPARE(Named<QLabel>(view, "lblWon")->text(), QStringLiteral("2 (25.0 %)"));
        // 123.25 is exact in binary, so this is a true tie, and it must round up to 123.3 and not
        // to the even digit, 123.2.
        QCOMPARE(Named<QLabel>(view, "lblMeanTotal")->text(), QStringLiteral("123.3"));
        QCOMPARE(Named<QLabel>(view, "lblWorstTotal")->text(), QStringLiteral("-90"));
        QCOMPARE(Named<QLabel>(view, "lblWon")->accessibleName(), QStringLiteral("Matches won"));
        const auto& opponents = *Named<QTableWidget>(view, "tblOpponents");
        QCOMPARE(opponents.rowCount(), 4);
        // The levels under the names the Options menu gives them.
        const QStringList levels{"Casual", "Classic", "Expert", "Strong"};
        // Won divided by the matches at that level, the third entry by the second: 1 / 4, 2 / 6, 0
        // / 3 and 0 / 2. The order of the rows is that of the list passed in.
        const QStringList rates{"25.0 %", "33.3 %", "0.0 %", "0.0 %"};
        for (int row = 0; row < 4; ++row) {
            QCOMPARE(opponents.item(row, 0)->text(), levels[row]);
            QCOMPARE(opponents.item(row, 3)->text(), rates[row]);
        }

        // The first set holds the player's means and the second those of the computer seats, with
        // the contract as the index. Contract 7 has 7 * 10 = 70.
        const QList<QBarSet*> bars =
            qobject_cast<QBarSeries*>(
                Named<QChartView>(view, "chtContracts")->chart()->series().first())
                ->barSets();
        QCOMPARE(bars.size(), 2);
        QCOMPARE(bars[0]->count(), 8);
        QCOMPARE(bars[0]->at(7), 70.0);
        QCOMPARE(bars[1]->at(0), -5.0);
        QVERIFY(Named<QChartView>(view, "chtContracts")
                    ->accessibleDescription()
                    .contains(QStringLiteral("Diamonds: player 70.0, computer seats -5.0")));

        const auto& timeLine = *Named<QChartView>(view, "chtTotals");
        QCOMPARE(Lines(timeLine)[0]->count(), 8);
        QCOMPARE(Lines(timeLine)[0]->at(7).y(), 70.0);
        QVERIFY(timeLine.accessibleDescription().contains(QStringLiteral("8 finished matches")));
    }

    // The analysed matches stand in a table of their own, oldest first, which is not there
    // until a match has been analysed.
    void statisticsShowTheLossPerDecisionOfAnalysedMatches() {
        history::HistoryStatistics statistics;
        statistics.played = statistics.finished = 2;
        StatisticsView view;
        view.ShowStatistics(statistics);
        // isHidden() and not !isVisible(): the view is never shown in this test, so isVisible()
        // would be false for the table in either state.
        QVERIFY(Named<QTableWidget>(view, "tblAnalysed")->isHidden());

        const QDateTime start(QDate(2026, 1, 1), QTime(20, 0), Qt::UTC);
        // The empty last entry leaves the contracts without a loss; one contract is then filled in
        // for each match.
        history::AnalysedMatchLoss first{start, 40, 12.25, {}};
        first.byContract[2] = 30.0;
        history::AnalysedMatchLoss second{start.addDays(1), 10, 4.0, {}};
        second.byContract[7] = 4.0;
        statistics.analysed = {first, second};
        view.ShowStatistics(statistics);
        const auto& table = *Named<QTableWidget>(view, "tblAnalysed");
        QVERIFY(!table.isHidden());
        QCOMPARE(table.rowCount(), 2);
        // Three columns stand before the eight contracts, so contract c is in column 3 + c.
        QCOMPARE(table.columnCount(), 3 + 8);
        QCOMPARE(table.horizontalHeaderItem(3 + 2)->text(), QStringLiteral("Levate"));
        QCOMPARE(table.item(0, 1)->text(), QStringLiteral("40"));
        QCOMPARE(table.item(0, 2)->text(), QStringLiteral("12.3"));
        QCOMPARE(table.item(0, 3 + 2)->text(), QStringLiteral("30.0"));
        // A contract without a loss shows a dash, which keeps it apart from one that was played
        // with a loss of 0.0.
        QCOMPARE(table.item(0, 3 + 7)->text(), QStringLiteral("-"));
        QCOMPARE(table.item(1, 3 + 7)->text(), QStringLiteral("4.0"));
    }

    // Names too wide for their bars are slanted, never cut short; given room, they stand
    // level again. The categories stay the contracts' names.
    void statisticsNameEachContractWhole() {
        StatisticsView view;
        // A finished match, so the charts are drawn.
        history::HistoryStatistics statistics;
        statistics.finished = 1;
        view.ShowStatistics(statistics);
        const auto& axis = *qobject_cast<QBarCategoryAxis*>(
            Named<QChartView>(view, "chtContracts")->chart()->axes(Qt::Horizontal).first());
        // With truncation on, the axis would shorten long names by itself and the slanting would
        // not be what keeps them whole.
        QVERIFY(!axis.truncateLabels());
        view.resize(400, 700);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Retried, because the angle is chosen once the resized chart has been laid out. Going
        // from 400 to 1600 wide on one view also shows that the slant is taken back.
        QTRY_COMPARE(axis.labelsAngle(), -30);
        view.resize(1600, 700);
        QTRY_COMPARE(axis.labelsAngle(), 0);
        for (int contract = 0; contract < ContractCount; ++contract)
            QCOMPARE(axis.at(contract), QString::fromStdString(MavoTable::GameName(contract)));
    }

    // The time line runs over the matches one after another, numbered from 1 along the
    // bottom; above it stand the dates on which new days' matches begin.
    void statisticsDrawTotalsOverTheMatches() {
        StatisticsView view;
        const history::HistoryStatistics statistics = EightMatches();
        view.ShowStatistics(statistics);
        const QChart& chart = *Named<QChartView>(view, "chtTotals")->chart();
        const QList<QPointF> points = Lines(*Named<QChartView>(view, "chtTotals"))[0]->points();
        QCOMPARE(points.size(), 8);
        for (int match = 0; match < 8; ++match)
            QCOMPARE(points[match],
                     QPointF(match + 1, statistics.totals[std::size_t(match)].total));
        const QList<QAbstractAxis*> bottom = chart.axes(Qt::Horizontal);
        QAbstractAxis* numbers = nullptr;
        QCategoryAxis* dates = nullptr;
        // QCategoryAxis derives from QValueAxis, so a cast could not tell the two apart; type()
        // does, and the static_casts rest on it.
        for (QAbstractAxis* axis : bottom) {
            QVERIFY2(axis->type() != QAbstractAxis::AxisTypeDateTime, "no clock axis");
            if (axis->type() == QAbstractAxis::AxisTypeCategory)
                dates = static_cast<QCategoryAxis*>(axis);
            else if (axis->type() == QAbstractAxis::AxisTypeValue)
                numbers = axis;
        }
        QVERIFY(numbers != nullptr && dates != nullptr);
        QCOMPARE(numbers->alignment(), Qt::AlignBottom);
        auto* matchAxis = static_cast<QValueAxis*>(numbers);
        QVERIFY(matchAxis->min() < 1 && matchAxis->min() > 0);
        QVERIFY(matchAxis->max() > 8 && matchAxis->max() < 9);
        // Both axes must span the same range, or a date would not stand above the match it belongs
        // to.
        QCOMPARE(dates->min(), matchAxis->min());
        QCOMPARE(dates->max(), matchAxis->max());
        // The first match of each day: 1, 3, 4, 7 and 8, each under its date.
        const QLocale locale;
        QStringList expected;
        // Zero-based indices of the matches that open a new day. The dates are those of local
        // time, in the locale's short format, as the player would read them.
        for (int match : {0, 2, 3, 6, 7})
            expected << locale.toString(
                statistics.totals[std::size_t(match)].started.toLocalTime().date(),
                QLocale::ShortFormat);
        QCOMPARE(dates->categoriesLabels(), expected);
        // A date's end value is the number of its match: the second date belongs to match 3 and
        // the fifth to match 8.
        QCOMPARE(dates->endValue(expected[1]), 3.0);
        QCOMPARE(dates->endValue(expected[4]), 8.0);
        // Many days: only a few dates, each still once.
        history::HistoryStatistics many = statistics;
        many.totals.clear();
        for (int match = 0; match < 40; ++match)
            many.totals.push_back(
                {QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC).addDays(match), match});
        // dates and matchAxis were fetched before this call and are read after it, so the view has
        // to update its axes in place; replacing them would leave both pointers dangling.
        view.ShowStatistics(many);
        QVERIFY(dates->count() > 1 && dates->count() <= 5);
        // The axis ends half a match beyond the last one, 40 + 0.5.
        QCOMPARE(matchAxis->max(), 40.5);
    }

    // Before the first finished match a sentence says so in place of the charts; with one
    // the charts come back and the sentence goes.
    void statisticsWithoutAFinishedMatchSaySoInPlaceOfCharts() {
        StatisticsView view;
        view.resize(800, 700);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        history::HistoryStatistics unfinished;
        unfinished.played = 2;
        // Contracts have been played and have means, yet no match is finished: the charts must go
        // by the finished count and not by whether there is something to draw.
        unfinished.contracts[0] = {0, 3, 10.0, 5.0};
        view.ShowStatistics(unfinished);
        auto* sentence = Named<QLabel>(view, "lblNoMatches");
        QVERIFY(sentence->isVisible());
        QCOMPARE(sentence->text(), QStringLiteral("No match has been finished yet: the charts "
                                                  "start with the first finished match."));
        // Tells something only because the view was shown at the start; in an unshown view the
        // charts would be invisible anyway.
        QVERIFY(!Named<QChartView>(view, "chtTotals")->isVisible());
        QVERIFY(!Named<QChartView>(view, "chtContracts")->isVisible());
        QCOMPARE(Named<QLabel>(view, "lblPlayed")->text(), QStringLiteral("2"));

        view.ShowStatistics(EightMatches());
        QVERIFY(!sentence->isVisible());
        QVERIFY(Named<QChartView>(view, "chtTotals")->isVisible());
        QVERIFY(Named<QChartView>(view, "chtContracts")->isVisible());
    }

    // Figures that are no finite number, read from a history whose stored values overflow
    // or handed over as they are, never show as "inf" or "nan", in the figures, the
    // charts or what the charts say to screen readers.
    void statisticsNeverShowInfOrNaN_data() {
        QTest::addColumn<bool>("fromHistory");
        QTest::newRow("from a history") << true;
        QTest::newRow("handed over") << false;
    }
    void statisticsNeverShowInfOrNaN() {
        QFETCH(bool, fromHistory);
        history::HistoryStatistics statistics;
        if (fromHistory) {
            QTemporaryDir dir;
            QVERIFY(dir.isValid());
            const QString connection = QStringLiteral("overflowing");
            {
                QSqlDatabase database = fixture::OpenHistory(
                    dir.filePath(QStringLiteral("history.sqlite")), connection);
                for (int match = 0; match < 3; ++match) {
                    fixture::MatchFixture finished;
                    finished.place = 1;
                    finished.contracts = fixture::RowsFromPoints({{10, 0, 0, 0}, {20, 0, 0, 0}});
                    fixture::AddMatch(database, finished);
                }
                QSqlQuery query(database);
                // One such total still fits in a double, but the three matches add up to 3e308,
                // above the largest double of about 1.8e308. The points of seat 1 in the next
                // statement are beyond the range already.
                QVERIFY(query.exec(QStringLiteral("UPDATE matches SET player_total = 1e308")));
                QVERIFY(query.exec(QStringLiteral(
                    "UPDATE contracts SET points_0 = 1e308, points_1 = 1e308 * 10")));
                const auto read = history::LoadHistoryStatistics(database);
                QVERIFY2(read.value, qPrintable(read.error));
                statistics = *read.value;
                database.close();
            }
            QSqlDatabase::removeDatabase(connection);
        } else {
            // Starts from sound figures and spoils one per place: the mean total for the labels,
            // then one bar of the player and one of the computer seats.
            statistics = EightMatches();
            statistics.meanTotal = std::numeric_limits<double>::infinity();
            statistics.contracts[1].playerMean = std::numeric_limits<double>::quiet_NaN();
            statistics.contracts[2].fieldMean = -std::numeric_limits<double>::infinity();
        }
        StatisticsView view;
        view.ShowStatistics(statistics);
        view.resize(900, 800);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QStringList shown;
        for (const QLabel* label : view.findChildren<QLabel*>())
            shown << label->text();
        for (const QChartView* chart : view.findChildren<QChartView*>()) {
            shown << chart->accessibleDescription() << DrawnTexts(*chart);
            for (const QAbstractAxis* axis : chart->chart()->axes()) {
                if (const auto* values = qobject_cast<const QValueAxis*>(axis))
                    QVERIFY(std::isfinite(values->min()) && std::isfinite(values->max()));
            }
        }
        // A bar's value need not appear as text anywhere, so the bars are looked at directly as
        // well.
        for (const QBarSet* bars :
             qobject_cast<QBarSeries*>(
                 Named<QChartView>(view, "chtContracts")->chart()->series().first())
                 ->barSets()) {
            for (int index = 0; index < bars->count(); ++index)
                QVERIFY(std::isfinite(bars->at(index)));
        }
        // The word boundaries keep ordinary words that merely contain "inf" or "nan" from
        // matching, while "-inf" is still found.
        const QRegularExpression notANumber(QStringLiteral("\\b(inf|infinity|nan)\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
        for (const QString& text : shown)
            QVERIFY2(!text.contains(notANumber), qPrintable(text));
    }

    void statisticsOfAnEmptyHistorySayNoneYet() {
        StatisticsView view;
        view.ShowStatistics(history::HistoryStatistics{});
        // With no finished match there is nothing to divide by, so the count stands without a
        // percentage.
        QCOMPARE(Named<QLabel>(view, "lblWon")->text(), QStringLiteral("0"));
        // Words and not 0, since 0 is a total that a real match can end with.
        QCOMPARE(Named<QLabel>(view, "lblBestTotal")->text(), QStringLiteral("none yet"));
        QCOMPARE(Named<QTableWidget>(view, "tblOpponents")->rowCount(), 0);
        // The line itself is there even without matches, just empty, so reading the first one is
        // valid.
        QCOMPARE(Lines(*Named<QChartView>(view, "chtTotals"))[0]->count(), 0);
        QVERIFY(Named<QChartView>(view, "chtContracts")
                    ->accessibleDescription()
                    .contains(QStringLiteral("Mavo not played yet")));
    }
};

// Supplies main() with the application object that widgets need. The class is declared in a source
// file, so its generated moc code has to be included below it.
QTEST_MAIN(HistoryViewsTest)
#include "history_views_test.moc"
