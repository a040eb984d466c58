// The score sheet window and the statistics view: what their tables, figures and charts
// show, how they grow with a match, their fonts and what they say to screen readers.
#include "dialogs/score_sheet_window.h"
#include "dialogs/statistics_view.h"
#include "engine/mavo_table.h"
#include "support/history_fixture.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>
#include <QValueAxis>

using namespace mavo;

namespace {

ScoreSheet AnnsSheet(int contracts) {
    ScoreSheet sheet;
    sheet.Names = {QStringLiteral("Ann"), QStringLiteral("Jack"), QStringLiteral("Sandra"),
                   QStringLiteral("Ben")};
    std::vector<std::array<int, 4>> points;
    for (int index = 0; index < contracts; ++index)
        points.push_back({index % 2 == 0 ? 30 : -10, 0, 20, -50});
    sheet.Rows = fixture::RowsFromPoints(points);
    sheet.Heading = QStringLiteral("The match on the table");
    return sheet;
}

QString Cell(const QTableView& table, int row, int column) {
    return table.model()->index(row, column).data().toString();
}

template <typename T> T* Named(const QWidget& parent, const char* name) {
    T* child = parent.findChild<T*>(QString::fromLatin1(name));
    if (child == nullptr)
        qFatal("no child %s", name);
    return child;
}

QList<QLineSeries*> Lines(const QChartView& view) {
    QList<QLineSeries*> lines;
    for (QAbstractSeries* series : view.chart()->series())
        lines.append(qobject_cast<QLineSeries*>(series));
    return lines;
}

} // namespace

class HistoryViewsTest : public QObject {
    Q_OBJECT
private slots:
    void sheetShowsEachContractWithPointsAndTotals() {
        ScoreSheetWindow window(nullptr);
        window.SetSheet(AnnsSheet(3));
        const auto& table = *Named<QTableView>(window, "tblContracts");
        QCOMPARE(table.model()->rowCount(), 3);
        QCOMPARE(table.model()->columnCount(), 11);
        // Row 2: the second contract, chosen by Jack, Wist; Ann lost 10 in it.
        const QStringList second{"2/32", "Jack", "Wist", "-10", "0",   "+20",
                                 "-50",  "20",   "0",    "40",  "-100"};
        for (int column = 0; column < second.size(); ++column)
            QCOMPARE(Cell(table, 1, column), second[column]);
        QCOMPARE(table.model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Ann"));
        QCOMPARE(table.model()->headerData(7, Qt::Horizontal).toString(),
                 QStringLiteral("Ann total"));
        QCOMPARE(Named<QLabel>(window, "lblSummary")->text(),
                 QStringLiteral("3 of 32 contracts played, 29 to go."));

        const auto& chart = *Named<QChartView>(window, "chtTotals");
        const QList<QLineSeries*> lines = Lines(chart);
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0]->name(), QStringLiteral("Ann"));
        // Each line starts at zero before the first contract.
        QCOMPARE(lines[3]->points(), (QList<QPointF>{{0, 0}, {1, -50}, {2, -100}, {3, -150}}));
        auto* totals = qobject_cast<QValueAxis*>(chart.chart()->axes(Qt::Vertical).first());
        QVERIFY(totals->min() <= -150 && totals->max() >= 50);
        QCOMPARE(chart.accessibleDescription(),
                 QStringLiteral("Running totals after contract 3 of 32: "
                                "Ann 50, Jack 0, Sandra 60, Ben -150."));
    }

    void sheetGrowsAsTheMatchGoesOn() {
        ScoreSheetWindow window(nullptr);
        ScoreSheet sheet = AnnsSheet(32);
        const history::StoredContract last = sheet.Rows.back();
        sheet.Rows.clear();
        window.SetSheet(sheet);
        QCOMPARE(Named<QLabel>(window, "lblSummary")->text(),
                 QStringLiteral("No contract has been played yet."));
        QCOMPARE(Lines(*Named<QChartView>(window, "chtTotals"))[0]->count(), 1);

        for (const history::StoredContract& row : AnnsSheet(32).Rows)
            window.AddContract(row);
        QCOMPARE(Named<QTableView>(window, "tblContracts")->model()->rowCount(), 32);
        QCOMPARE(Named<QLabel>(window, "lblSummary")->text(),
                 QStringLiteral("All 32 contracts played."));
        const QList<QLineSeries*> lines = Lines(*Named<QChartView>(window, "chtTotals"));
        QCOMPARE(lines[2]->count(), 33);
        QCOMPARE(lines[2]->at(32), QPointF(32, last.totals[2]));
        QCOMPARE(window.Sheet().Rows.back(), last);
        // The columns widened with the rows: every figure, every contract's name is whole.
        const QTableView& table = *Named<QTableView>(window, "tblContracts");
        const QAbstractItemView& view = table; // where sizeHintForColumn is public
        for (int column = 0; column < table.model()->columnCount(); ++column)
            QVERIFY2(table.columnWidth(column) >= view.sizeHintForColumn(column),
                     qPrintable(QString::number(column)));
    }

    void renamedPlayerIsShownEverywhere() {
        ScoreSheetWindow window(nullptr);
        window.SetSheet(AnnsSheet(5));
        window.SetSeatName(0, QStringLiteral("Zoë"));
        const auto& table = *Named<QTableView>(window, "tblContracts");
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
        window.SetSeatName(2, QString(300, QLatin1Char('s')));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString player(255, QLatin1Char('n'));
        const QString sandra(255, QLatin1Char('s'));
        QCOMPARE(window.Sheet().Names[0], player);
        QCOMPARE(window.Sheet().Names[2], sandra);
        const auto& table = *Named<QTableView>(window, "tblContracts");
        QCOMPARE(Cell(table, 0, 1), player);
        QCOMPARE(Cell(table, 2, 1), sandra);
        QCOMPARE(table.model()->headerData(3, Qt::Horizontal).toString(), player);
        QCOMPARE(table.model()->headerData(7, Qt::Horizontal).toString(), player + " total");
        QCOMPARE(Lines(*Named<QChartView>(window, "chtTotals"))[0]->name(), player);
    }

    // The chart's legend lays its labels out as HTML: a name is shown there as it was
    // typed, and an image tag in one loads nothing.
    void legendShowsNamesAsTyped_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("image") << QStringLiteral("<img src=\"/usr/share/pixmaps/x.png\">");
        QTest::newRow("bold") << QStringLiteral("<b>Bo</b>");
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
        QTextDocument shown;
        shown.setHtml(markers[0]->label());
        QCOMPARE(shown.toPlainText(), name);
        QCOMPARE(window.Sheet().Names[0], name);
    }

    void sheetAndChartsTakeTheTableFontSize() {
        QFont large(QStringLiteral("DejaVu Sans"), 17);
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
        statistics.byOpponents = {{QStringLiteral("classic"), 6, 2},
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
        QCOMPARE(Named<QLabel>(view, "lblWon")->text(), QStringLiteral("2 (25.0 %)"));
        QCOMPARE(Named<QLabel>(view, "lblMeanTotal")->text(), QStringLiteral("123.3"));
        QCOMPARE(Named<QLabel>(view, "lblWorstTotal")->text(), QStringLiteral("-90"));
        QCOMPARE(Named<QLabel>(view, "lblWon")->accessibleName(), QStringLiteral("Matches won"));
        const auto& opponents = *Named<QTableWidget>(view, "tblOpponents");
        QCOMPARE(opponents.rowCount(), 2);
        // The kinds under the names the Options menu gives them.
        QCOMPARE(opponents.item(0, 0)->text(), QStringLiteral("Classic"));
        QCOMPARE(opponents.item(1, 0)->text(), QStringLiteral("Strong"));
        QCOMPARE(opponents.item(0, 3)->text(), QStringLiteral("33.3 %"));
        QCOMPARE(opponents.item(1, 3)->text(), QStringLiteral("0.0 %"));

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

    // Names too wide for their bars are slanted, never cut short; given room, they stand
    // level again. The categories stay the contracts' names.
    void statisticsNameEachContractWhole() {
        StatisticsView view;
        view.ShowStatistics(history::HistoryStatistics{});
        const auto& axis = *qobject_cast<QBarCategoryAxis*>(
            Named<QChartView>(view, "chtContracts")->chart()->axes(Qt::Horizontal).first());
        QVERIFY(!axis.truncateLabels());
        view.resize(400, 700);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTRY_COMPARE(axis.labelsAngle(), -30);
        view.resize(1600, 700);
        QTRY_COMPARE(axis.labelsAngle(), 0);
        for (int contract = 0; contract < ContractCount; ++contract)
            QCOMPARE(axis.at(contract), QString::fromStdString(MavoTable::GameName(contract)));
    }

    void statisticsOfAnEmptyHistorySayNoneYet() {
        StatisticsView view;
        view.ShowStatistics(history::HistoryStatistics{});
        QCOMPARE(Named<QLabel>(view, "lblWon")->text(), QStringLiteral("0"));
        QCOMPARE(Named<QLabel>(view, "lblBestTotal")->text(), QStringLiteral("none yet"));
        QCOMPARE(Named<QTableWidget>(view, "tblOpponents")->rowCount(), 0);
        QCOMPARE(Lines(*Named<QChartView>(view, "chtTotals"))[0]->count(), 0);
        QVERIFY(Named<QChartView>(view, "chtContracts")
                    ->accessibleDescription()
                    .contains(QStringLiteral("Mavo not played yet")));
    }
};

QTEST_MAIN(HistoryViewsTest)
#include "history_views_test.moc"
