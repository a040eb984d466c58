// The score sheet of the match on the table: opened from the Info menu or its key, it
// grows by a row at each contract's end while the match is played, and starts anew with
// New.
#include "window_fixture.h"

#include <QAction>
#include <QLabel>
#include <QTableView>
#include <QTest>

#include <set>

namespace {

// The first slot of the hand that may be played now, as a press position.
std::optional<QPoint> LegalPress(const TfrmMavo& window) {
    for (int slot = 0; slot < mavo::HandSize; ++slot) {
        const QPoint at(20 + 74 * slot + 37, 75);
        if (window.IsLegalClick(at.x(), at.y()))
            return at;
    }
    return std::nullopt;
}

int SheetRows(const mavo::ScoreSheetWindow& sheet) {
    return sheet.findChild<QTableView*>("tblContracts")->model()->rowCount();
}

} // namespace

class LiveScoreSheetTest : public QObject {
    Q_OBJECT
private slots:
    void sheetFollowsAWholeMatch() {
        WindowUnderTest under(2024);
        QuickWindow& window = under.window;
        QVERIFY(ShowAndSettle(window));
        QVERIFY(QTest::qWaitForWindowActive(&window));

        QTest::keyClick(window.Table(), Qt::Key_J, Qt::ControlModifier);
        mavo::ScoreSheetWindow* sheet = window.ScoreSheet().Window();
        QVERIFY(sheet != nullptr && sheet->isVisible());
        QCOMPARE(sheet->findChild<QLabel*>("lblSummary")->text(),
                 QStringLiteral("No contract has been played yet."));
        window.activateWindow();

        // When each contract's standings show, the sheet already holds that contract.
        std::vector<int> rowsAtScoreBox;
        ModalAnswerer answerer([&](QWidget* modal) {
            if (modal->windowTitle() == QLatin1String("Score"))
                rowsAtScoreBox.push_back(SheetRows(*sheet));
            AnswerAsThePlayer(modal);
        });
        window.findChild<QAction*>("miNew")->trigger();
        const int firstChooser = window.CardTable().Chooser;
        int presses = 0;
        while (!window.CardTable().MatchOver() && presses < 2000) {
            const std::optional<QPoint> at = LegalPress(window);
            QVERIFY(at);
            QTest::mouseClick(window.Table(), Qt::LeftButton, {}, *at);
            ++presses;
            if (window.CardTable().GamesPlayed == 3 && rowsAtScoreBox.size() == 3) {
                // The Score command shows the standings again and adds no row.
                window.findChild<QAction*>("miScore")->trigger();
                QCOMPARE(SheetRows(*sheet), 3);
            }
        }
        QVERIFY(window.CardTable().MatchOver());
        QCOMPARE(rowsAtScoreBox.size(), std::size_t(33));
        for (int contract = 1; contract <= 32; ++contract)
            QCOMPARE(rowsAtScoreBox[contract - 1 + (contract > 3 ? 1 : 0)], contract);

        const auto& rows = window.ScoreSheet().Rows();
        QCOMPARE(rows.size(), std::size_t(32));
        std::array<int, 4> sums{};
        std::set<std::pair<int, int>> chosen;
        for (std::size_t index = 0; index < rows.size(); ++index) {
            QCOMPARE(rows[index].number, int(index) + 1);
            QCOMPARE(rows[index].chooser, (firstChooser + int(index)) % 4);
            QVERIFY(chosen.insert({rows[index].chooser, rows[index].contract}).second);
            for (int seat = 0; seat < 4; ++seat) {
                sums[seat] += rows[index].points[seat];
                QCOMPARE(rows[index].totals[seat], sums[seat]);
            }
        }
        for (int seat = 0; seat < 4; ++seat)
            QCOMPARE(rows.back().totals[seat], window.CardTable().Seats[seat].Score);
        QCOMPARE(SheetRows(*sheet), 32);
        QCOMPARE(sheet->findChild<QLabel*>("lblSummary")->text(),
                 QStringLiteral("All 32 contracts played."));

        // New clears the sheet before the first contract of the next match is chosen.
        window.findChild<QAction*>("miNew")->trigger();
        QCOMPARE(SheetRows(*sheet), 0);
        QVERIFY(window.ScoreSheet().Rows().empty());
    }
};

QTEST_MAIN(LiveScoreSheetTest)
#include "live_score_sheet_test.moc"
