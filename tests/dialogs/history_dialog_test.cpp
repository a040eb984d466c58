// The History window: its list, and which match Return, Continue and Close hand back.
#include "dialogs/dialog_test_support.h"
#include "dialogs/history_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

using mavo::HistoryDialog;
using mavo::history::MatchSummary;
using mavo::testing::ShownToolTip;
namespace state = mavo::history::match_state;

namespace {

// Builds a summary whose player, opponents and times are the same for every match, so rows differ
// only in what the parameters set. The undo count and the note keep their defaults until a test
// sets them.
MatchSummary Match(qint64 id, const QString& state, int contracts, int total,
                   std::optional<int> place = std::nullopt) {
    MatchSummary match;
    match.id = id;
    match.startedUtc = QStringLiteral("2026-12-16T07:05:09.123Z");
    match.lastPlayedUtc = match.startedUtc;
    match.player = QStringLiteral("Zoë");
    match.opponents = QStringLiteral("strong");
    match.state = state;
    match.contractsPlayed = contracts;
    match.playerTotal = total;
    match.playerPlace = place;
    return match;
}

// Newest first, as the history lists them.
const std::vector<MatchSummary> Matches{
    Match(9, state::InPlay, 31, 1240), Match(8, state::Finished, 32, -310, 3),
    Match(7, state::Abandoned, 4, 20), Match(6, state::InPlay, 0, 0)};

// Looks the button up by its object name, so the dialog must keep that name.
QPushButton* ContinueButton(const HistoryDialog& dialog) {
    return dialog.findChild<QPushButton*>(QStringLiteral("btnContinue"));
}

// Runs the dialog, lets act do what a player does, and returns the match it hands back.
std::optional<qint64> RunWith(const std::vector<MatchSummary>& matches,
                              const std::function<void(HistoryDialog&)>& act) {
    HistoryDialog dialog(matches, {}, nullptr);
    // This has to come before exec(), which blocks until the dialog closes. The timer then fires
    // inside the dialog's own event loop and runs act there, so act must end by closing the dialog
    // or exec() does not return.
    mavo::testing::WhenModalShows<HistoryDialog>(act);
    dialog.exec();
    return dialog.MatchToContinue();
}

} // namespace

// Each test builds its own dialog, so no test depends on another. Tests of what is displayed read
// the widgets directly; tests of what is handed back go through RunWith, because they need the
// modal loop.
class HistoryDialogTest : public QObject {
    Q_OBJECT
private slots:
    void listShowsEveryMatchNewestFirstAndSelected() {
        HistoryDialog dialog(Matches, {}, nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("History"));
        // The Statistics tab is added by AddStatisticsAndExport, which is not called here, so the
        // list's tab stands alone.
        QCOMPARE(dialog.Tabs()->count(), 1);
        QCOMPARE(dialog.Tabs()->tabText(0), QStringLiteral("History"));
        QTreeWidget* list = dialog.MatchList();
        QCOMPARE(list->topLevelItemCount(), 4);
        // A tree widget keeps its current item and its selection apart, so both are checked.
        QCOMPARE(list->currentItem(), list->topLevelItem(0));
        QVERIFY(list->topLevelItem(0)->isSelected());
        const QTreeWidgetItem* first = list->topLevelItem(0);
        QCOMPARE(first->text(HistoryDialog::NameColumn), QStringLiteral("Zoë"));
        // The summary holds the word in lower case; the column shows it with a capital.
        QCOMPARE(first->text(HistoryDialog::OpponentsColumn), QStringLiteral("Strong"));
        QCOMPARE(first->text(HistoryDialog::ContractsColumn), QStringLiteral("31"));
        QCOMPARE(first->text(HistoryDialog::TotalColumn), QStringLiteral("1240"));
        // This column shows a rank for a finished match and a word for the others: match 8 has
        // place 3, while matches 9 and 7 have none.
        QCOMPARE(first->text(HistoryDialog::PlaceColumn), QStringLiteral("Unfinished"));
        QCOMPARE(list->topLevelItem(1)->text(HistoryDialog::PlaceColumn), QStringLiteral("3"));
        QCOMPARE(list->topLevelItem(2)->text(HistoryDialog::PlaceColumn),
                 QStringLiteral("Abandoned"));
        // Checked only for being filled, so the test does not tie down the date's format.
        QVERIFY(!list->topLevelItem(0)->text(HistoryDialog::DateColumn).isEmpty());
        QVERIFY(ContinueButton(dialog)->isEnabled());
    }

    // A match in which Undo was used is marked beside its total and says so over its row;
    // the note of a broken match keeps its place.
    void aMatchWithUndoIsMarked() {
        // Three undos, one and none cover the plural wording, the singular wording and the absence
        // of a mark.
        std::vector<MatchSummary> matches{Match(9, state::Finished, 32, 1240, 1),
                                          Match(8, state::Broken, 3, 50),
                                          Match(7, state::InPlay, 2, 0)};
        matches[0].undos = 3;
        matches[1].undos = 1;
        matches[1].note = QStringLiteral("replay differs");
        HistoryDialog dialog(matches, {}, nullptr);
        const QTreeWidgetItem* many = dialog.MatchList()->topLevelItem(0);
        const QTreeWidgetItem* once = dialog.MatchList()->topLevelItem(1);
        const QTreeWidgetItem* none = dialog.MatchList()->topLevelItem(2);
        QCOMPARE(many->text(HistoryDialog::TotalColumn), QStringLiteral("1240 (Undo)"));
        QCOMPARE(ShownToolTip(many->toolTip(HistoryDialog::DateColumn)),
                 QStringLiteral("Undo was used 3 times in this match."));
        QCOMPARE(ShownToolTip(once->toolTip(HistoryDialog::TotalColumn)),
                 QStringLiteral("Undo was used once in this match."));
        // This match has both an undo and a note. The undo text is read from the total column and
        // the note from the place column, so neither may push out the other.
        QVERIFY(ShownToolTip(once->toolTip(HistoryDialog::PlaceColumn)).contains("replay differs"));
        QCOMPARE(none->text(HistoryDialog::TotalColumn), QStringLiteral("0"));
        QVERIFY(none->toolTip(HistoryDialog::TotalColumn).isEmpty());
    }

    void returnContinuesTheSelectedUnfinishedMatch() {
        // Nothing is selected first: the dialog opens on row 0, which is match 9 and still in
        // play.
        const auto chosen = RunWith(Matches, [](HistoryDialog& dialog) {
            QTest::keyClick(dialog.MatchList(), Qt::Key_Return);
        });
        QCOMPARE(chosen, std::optional<qint64>(9));
    }

    void continueButtonTakesTheSelectedMatch() {
        const auto chosen = RunWith(Matches, [](HistoryDialog& dialog) {
            // Row 3 is match 6, in play with 0 contracts, so a match can be continued before its
            // first contract is over. Leaving row 0 also shows that the button follows the
            // selection.
            dialog.MatchList()->setCurrentItem(dialog.MatchList()->topLevelItem(3));
            ContinueButton(dialog)->click();
        });
        QCOMPARE(chosen, std::optional<qint64>(6));
    }

    // Return on a finished or abandoned match, and Watch on any match, ask to watch it;
    // the window stays open, and Return on an unfinished match still continues it.
    void finishedOrAbandonedMatchCannotBeContinuedButIsWatched() {
        // Belongs to the test rather than the dialog, so the ids can be compared after the dialog
        // has gone.
        std::vector<qint64> watched;
        const auto chosen = RunWith(Matches, [&watched](HistoryDialog& dialog) {
            QObject::connect(&dialog, &HistoryDialog::WatchRequested,
                             [&watched](qint64 id) { watched.push_back(id); });
            QTreeWidget* list = dialog.MatchList();
            // Row 1 is match 8, finished, and row 2 is match 7, abandoned.
            for (const int row : {1, 2}) {
                list->setCurrentItem(list->topLevelItem(row));
                QVERIFY(!ContinueButton(dialog)->isEnabled());
                QTest::keyClick(list, Qt::Key_Return);
                QVERIFY(dialog.isVisible());
            }
            // Match 6 is unfinished, so Return would continue it and close the window; the Watch
            // button is the way to ask for watching it.
            list->setCurrentItem(list->topLevelItem(3));
            dialog.findChild<QPushButton*>(QStringLiteral("btnWatch"))->click();
            QVERIFY(dialog.isVisible());
            // Besides checking match 9, this step closes the dialog and so lets exec() return.
            list->setCurrentItem(list->topLevelItem(0));
            QTest::keyClick(list, Qt::Key_Return);
        });
        QCOMPARE(chosen, std::optional<qint64>(9));
        // In the order of the requests: 8 and 7 by Return, 6 by the button. Match 9 is absent
        // because it was continued.
        QCOMPARE(watched, (std::vector<qint64>{8, 7, 6}));
    }

    void closeHandsBackNoMatch() {
        const auto chosen = RunWith(Matches, [](HistoryDialog& dialog) {
            // Match 9 is selected and could be continued, so an empty result shows that Close
            // disregards the selection.
            dialog.Buttons()->button(QDialogButtonBox::Close)->click();
        });
        QCOMPARE(chosen, std::nullopt);
    }

    // Names and notes come from the history file: markup in them is shown as written, in
    // the list and in the "Cannot continue" tooltip, and an image tag loads nothing.
    void historyTextsAreShownAsWritten_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("image") << QStringLiteral(
            "<img src=\"/usr/share/pixmaps/debian-logo.png\">");
        QTest::newRow("bold") << QStringLiteral("<b>Bo</b> could not continue");
        // The entity must stay as its letters and not turn into a less-than sign.
        QTest::newRow("entity") << QStringLiteral("A &lt; B");
        // Text without markup has to pass through the same steps unchanged.
        QTest::newRow("plain") << QStringLiteral("the replay disagreed at contract 3");
    }
    void historyTextsAreShownAsWritten() {
        QFETCH(QString, text);
        MatchSummary broken = Match(5, state::Broken, 3, 40);
        broken.player = text;
        broken.note = text;
        HistoryDialog dialog({broken}, {}, nullptr);
        const QTreeWidgetItem* row = dialog.MatchList()->topLevelItem(0);
        QCOMPARE(row->text(HistoryDialog::PlaceColumn), QStringLiteral("Cannot continue"));
        // ShownToolTip lays rich text out as Qt does, so a tag that was not escaped would vanish
        // from the words and the comparison would fail.
        QCOMPARE(ShownToolTip(row->toolTip(HistoryDialog::PlaceColumn)), text);
        QCOMPARE(row->text(HistoryDialog::NameColumn), text);
    }

    // A notice names the history's path, which may hold anything a folder's name can.
    void noticeIsPlainText() {
        HistoryDialog dialog({}, QStringLiteral("No history at /home/<b>bo</b>/x.sqlite"), nullptr);
        auto* notice = dialog.findChild<QLabel*>(QStringLiteral("lblNotice"));
        // A QLabel starts with Qt::AutoText, which would take the tag in this path for bold type,
        // so the format itself is checked.
        QCOMPARE(notice->textFormat(), Qt::PlainText);
    }

    // A name from the history is cut to the longest the Options let a player type, never
    // inside a character; what else the history holds is kept short enough to show.
    void historyNamesAreCutToTheLongestAPlayerCanType_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        // This character lies outside the basic plane and takes two UTF-16 units, so QString
        // counts it as 2.
        const QString card = QStringLiteral("\U0001F0A1");
        QTest::newRow("100,000 characters")
            << QString(100000, QLatin1Char('n')) << QString(255, QLatin1Char('n'));
        // The limit is 255 units: 256 letters lose one, and the 255 of the next row stay whole.
        QTest::newRow("256") << QString(256, QLatin1Char('n')) << QString(255, QLatin1Char('n'));
        QTest::newRow("255") << QString(255, QLatin1Char('n')) << QString(255, QLatin1Char('n'));
        // The card takes units 255 and 256, so a cut after 255 would split its pair. It is dropped
        // whole, which leaves 254.
        QTest::newRow("a character across the cut")
            << QString(254, QLatin1Char('n')) + card + QString(10, QLatin1Char('n'))
            << QString(254, QLatin1Char('n'));
        // 253 letters and the card's two units make exactly 255, so the card stays and the ten
        // letters after it go.
        QTest::newRow("a character just inside")
            << QString(253, QLatin1Char('n')) + card + QString(10, QLatin1Char('n'))
            << QString(253, QLatin1Char('n')) + card;
        QTest::newRow("ordinary") << QStringLiteral("Zoë") << QStringLiteral("Zoë");
    }
    void historyNamesAreCutToTheLongestAPlayerCanType() {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        // A broken match, because its note appears as the tooltip of the place column.
        MatchSummary match = Match(4, state::Broken, 2, 0);
        match.player = name;
        match.note = QString(1000000, QLatin1Char('w'));
        match.opponents = QString(100000, QLatin1Char('o'));
        // Not a date at all, so the date column has to stay short even for text that cannot be
        // read as a time.
        match.startedUtc = QString(100000, QLatin1Char('d'));
        HistoryDialog dialog({match}, {}, nullptr);
        // Really shown, so that the window's layout has to deal with these texts too.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QTreeWidgetItem* row = dialog.MatchList()->topLevelItem(0);
        QCOMPARE(row->text(HistoryDialog::NameColumn), shown);
        // The limits hold for every column. The tooltip is measured as stored, with any markup
        // counted in its 2000 units.
        for (int column = 0; column < HistoryDialog::ColumnCount; ++column) {
            QVERIFY2(row->text(column).size() <= 255, qPrintable(QString::number(column)));
            QVERIFY2(row->toolTip(column).size() <= 2000, qPrintable(QString::number(column)));
        }
        // The note must be shortened, not dropped: its beginning still shows.
        QVERIFY(ShownToolTip(row->toolTip(HistoryDialog::PlaceColumn))
                    .startsWith(QStringLiteral("www")));
    }

    void emptyHistoryShowsWhyWhenThereIsNone() {
        HistoryDialog dialog({}, QStringLiteral("No history in this run."), nullptr);
        QCOMPARE(dialog.MatchList()->topLevelItemCount(), 0);
        // Without rows there is no match to select, so there is nothing to continue.
        QVERIFY(!ContinueButton(dialog)->isEnabled());
        auto* notice = dialog.findChild<QLabel*>(QStringLiteral("lblNotice"));
        QVERIFY(notice);
        QCOMPARE(notice->text(), QStringLiteral("No history in this run."));
    }
};

// Creates the QApplication that widgets need before any test runs. The include after it brings in
// the meta-object code, as the Q_OBJECT class is defined in this source file.
QTEST_MAIN(HistoryDialogTest)
#include "history_dialog_test.moc"
