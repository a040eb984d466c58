// The Watch window on stored matches: the keys move through the steps as they say, the
// table shows each step with every hand face up and the screen reader hears it, and a
// tampered history is shown up to its first move that does not fit and left byte for byte.
// Analyse weighs the player's decisions off the window's thread, marks the costly ones and
// keeps them in the history; stopped, it keeps what it found; a tampered match is not
// analysed.
#include "geometry/watch_layout.h"
#include "history/analysis_store.h"
#include "history/history_database.h"
#include "support/picture_checks.h"
#include "support/played_match.h"
#include "ui/analysis_words.h"
#include "ui/card_images.h"
#include "ui/marked_slider.h"
#include "ui/watch_window.h"
#include "ui/watch_words.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace mavo;
using namespace mavo::history;

namespace {

using What = MatchStep::What;

// A file that cannot be opened reads as empty bytes, so for this helper a missing file and an
// empty one look alike.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The history's file and whatever SQLite keeps beside it.
struct FileState {
    // The whole file is kept, not a date or a size, so a write that changes even one byte shows up
    // in the comparison.
    QByteArray bytes;
    // For the two side files it is enough whether they exist. One left behind by a viewer counts
    // as a change, whatever it holds.
    bool wal = false;
    bool shm = false;
    explicit FileState(const QString& path)
        : bytes(Contents(path)), wal(QFile::exists(path + QStringLiteral("-wal"))),
          shm(QFile::exists(path + QStringLiteral("-shm"))) {}
    // Compares member by member. Each state is read from the disk when it is built, so the earlier
    // one must be built after the writing connection has closed and before the window opens.
    bool operator==(const FileState&) const = default;
};

// Looks strictly after the given step and gives the last index when no step fits. A caller that
// must know whether a fitting step was found tests the result again, as the key test does. The
// steps must not be empty, since the fallback is size() - 1.
std::size_t NextWhere(const std::vector<MatchStep>& steps, std::size_t from,
                      bool (*holds)(const MatchStep&)) {
    for (std::size_t index = from + 1; index < steps.size(); ++index) {
        if (holds(steps[index]))
            return index;
    }
    return steps.size() - 1;
}

// The label is found by its object name and used at once, so the name must be one the window gives
// to a QLabel.
QString Text(const WatchWindow& window, const char* label) {
    return window.findChild<QLabel*>(QString::fromLatin1(label))->text();
}

// One button both starts and stops the analysis. Looking it up at each use lets the tests ask for
// its current text and state.
QPushButton* AnalyseButton(const WatchWindow& window) {
    return window.findChild<QPushButton*>(QStringLiteral("btnAnalyse"));
}

// A decision of the given cost in the given contract.
DecisionCost CostOf(int move, double cost, int contract) {
    // The best card is put at 0 points and the chosen one at minus the cost, so the gap between
    // them is the cost: 45.4 becomes -45.4 against 0.0. The cards and the contract number are
    // fixed because the summary under test is expected to depend on the cost and the contract.
    return {.move = move,
            .contractNumber = 1,
            .contract = contract,
            .chosen = CardOf(Hearts, King),
            .best = CardOf(Hearts, Seven),
            .chosenPoints = -cost,
            .bestPoints = 0.0,
            .choices = 2};
}

} // namespace

// Qt Test runs the private slots one after another on one object. Each test that needs a history
// plays one into a temporary directory of its own, so the card images are all they share and no
// test relies on what another wrote.
class WatchWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once before the first test. The tests dereference images_ unchecked, so
    // it has to be filled here.
    void initTestCase() { images_.emplace(); }

    // The player under the default name is spoken to; a named player is named like the
    // computer seats.
    void theStepsSpeakToThePlayerUnderTheDefaultName() {
        // The three steps are built by copying: passed starts from played, and ended from passed.
        // A field set here therefore reaches the later ones unless it is overwritten, as nextSeat
        // does for the line about who chooses next.
        MatchStep played;
        played.what = What::CardPlayed;
        played.seat = HumanSeat;
        played.card = CardOf(Spades, Seven);
        played.contract = Queens;
        played.trickWinner = HumanSeat;
        played.trickPoints = -40;
        played.nextSeat = HumanSeat;
        MatchStep passed = played;
        passed.what = What::Passed;
        passed.contract = MavoLayout;
        // No trick was won with a pass. The -40 points copied from the played step stay in place,
        // and the expected words must not mention them.
        passed.trickWinner = -1;
        MatchStep ended = passed;
        ended.what = What::ContractEnded;
        ended.contractNumber = 3;

        // The name is held apart from the step so that one step can be tried under several names.
        // An empty name and the default one both give "You"; "Anna" gives the third person. The
        // function pointer lets three different wordings share one loop.
        const struct {
            MatchStep step;
            std::string name;
            QString (*words)(const MatchStep&);
            QString expected;
        } cases[] = {
            {played, "", StepText,
             QStringLiteral("You play the seven of spades. You win the trick: -40 points.")},
            {played, DefaultHumanName, StepText,
             QStringLiteral("You play the seven of spades. You win the trick: -40 points.")},
            {played, "Anna", StepText,
             QStringLiteral("Anna plays the seven of spades. Anna wins the trick: -40 points.")},
            {played, DefaultHumanName, TrickLine,
             QStringLiteral("You win this trick: -40 points.")},
            {played, "Anna", TrickLine, QStringLiteral("Anna wins this trick: -40 points.")},
            {passed, DefaultHumanName, StepText, QStringLiteral("You pass.")},
            {passed, "Anna", StepText, QStringLiteral("Anna passes.")},
            {ended, DefaultHumanName, TurnLine, QStringLiteral("You choose the next contract.")},
            {ended, "Anna", TurnLine, QStringLiteral("Anna chooses the next contract.")},
        };
        for (const auto& [step, name, words, expected] : cases) {
            // The table's entries are const, so the name is set on a copy.
            MatchStep named = step;
            named.playerName = name;
            QCOMPARE(words(named), expected);
        }
    }

    void keysMoveThroughTheMatchAsTheySay() {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/history.sqlite");
        qint64 id = 0;
        {
            // The history is closed at the end of this block, before the window opens the same
            // file by its path.
            const HistoryDatabase history(path);
            id = fixture::PlayIntoHistory(history, 7, ContractsPerMatch).id;
        }
        WatchWindow window(path, id, WatchLook{}, *images_, nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const std::vector<MatchStep>& steps = window.Steps().steps;
        QVERIFY(window.Problem().isEmpty());
        // Guards the searches below: in a match cut short they could fall back to the last step,
        // and different keys would then share one target.
        QVERIFY(steps.size() > 500);
        QCOMPARE(window.CurrentStep(), std::size_t{0});
        // A finished match cannot be continued.
        QVERIFY(window.findChild<QPushButton*>(QStringLiteral("btnContinue")) == nullptr);

        // The stops expected of the keys: Ctrl with an arrow goes by steps that end a circuit,
        // Page Up and Page Down by steps that choose a contract.
        const auto ends = [](const MatchStep& step) { return step.endsCircuit; };
        const auto starts = [](const MatchStep& step) { return step.what == What::ContractChosen; };
        struct Press {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            std::size_t expected;
        };
        const std::size_t firstTrick = NextWhere(steps, 0, ends);
        const std::size_t secondTrick = NextWhere(steps, firstTrick, ends);
        // The search skips step 0, so this is the second contract as long as the match opens with
        // the first one's choice, which is where the second Page Up has to land.
        const std::size_t secondContract = NextWhere(steps, 0, starts);
        // Each press starts where the one before it ended, so the order matters. After Right,
        // Right, Left the window is at step 1, and Ctrl+Right goes from there to the first trick's
        // end. Ctrl+Left from that end finds no earlier one and goes to 0. Left at step 0 and
        // Right at the last step must stay put.
        const Press presses[] = {
            {Qt::Key_Right, Qt::NoModifier, 1},
            {Qt::Key_Right, Qt::NoModifier, 2},
            {Qt::Key_Left, Qt::NoModifier, 1},
            {Qt::Key_Right, Qt::ControlModifier, firstTrick},
            {Qt::Key_Right, Qt::ControlModifier, secondTrick},
            {Qt::Key_Left, Qt::ControlModifier, firstTrick},
            {Qt::Key_Left, Qt::ControlModifier, 0},
            {Qt::Key_PageDown, Qt::NoModifier, secondContract},
            {Qt::Key_Right, Qt::NoModifier, secondContract + 1},
            {Qt::Key_PageUp, Qt::NoModifier, secondContract},
            {Qt::Key_PageUp, Qt::NoModifier, 0},
            {Qt::Key_Left, Qt::NoModifier, 0},
            {Qt::Key_End, Qt::NoModifier, steps.size() - 1},
            {Qt::Key_Right, Qt::NoModifier, steps.size() - 1},
            {Qt::Key_Home, Qt::NoModifier, 0},
        };
        for (const Press& press : presses) {
            QTest::keyClick(&window, press.key, press.modifiers);
            QCOMPARE(window.CurrentStep(), press.expected);
        }
        // Shows that the search found a real contract choice and not its fallback, the last step,
        // where Page Down and End would have the same target.
        QVERIFY(starts(steps[secondContract]));

        // Space plays on at the trick pace, and stops.
        QTest::keyClick(&window, Qt::Key_Space);
        QVERIFY(window.Playing());
        // A contract's choice stays the whole trick pause (3 s) before the next step.
        QTRY_VERIFY_WITH_TIMEOUT(window.CurrentStep() >= 1, 10000);
        QTest::keyClick(&window, Qt::Key_Space);
        QVERIFY(!window.Playing());

        // The match's first won trick on show: its cards where the table puts them, every
        // computer seat's cards face up beside it, and the step in words for the screen
        // reader.
        const std::size_t wonTrick =
            NextWhere(steps, 0, [](const MatchStep& step) { return step.trickWinner >= 0; });
        // The step is set outright, so it does not matter how far playing had come when Space
        // stopped it.
        window.ShowStep(wonTrick);
        const MatchStep& trick = steps[wonTrick];
        // A winner of -1 means none. This rules out the last step having been returned because no
        // trick was won.
        QVERIFY(trick.trickWinner >= 0);
        // The picture is read with no wait after ShowStep, so the canvas must already be drawn
        // when that call returns.
        const QImage& surface = window.Canvas().Image();
        // Image numbers run one ahead of card numbers: card 0 is image 1. The same holds for the
        // hands below.
        for (int position = 0; position < SeatCount; ++position) {
            const layout::Point place = layout::TrickPlace(position);
            QVERIFY(ShowsPicture(surface, {place.x, place.y},
                                 images_->Image(trick.trick[position] + 1)));
        }
        for (const layout::watch::SeatRow& row : layout::watch::SeatRows) {
            // Cards already played leave NoCard in the hand, so the first one still held is looked
            // for. The result is used unchecked; at the first won trick the hands still have
            // cards.
            const int first =
                *std::find_if(trick.hands[row.seat].begin(), trick.hands[row.seat].end(),
                              [](int card) { return card != NoCard; });
            // Just the left strip of the card, HandPitch wide, is compared, because the next card
            // in the row may lie over the rest.
            QVERIFY(ShowsPicture(surface, {row.firstCard.x, row.firstCard.y},
                                 images_->Image(first + 1).copy(0, 0, layout::watch::HandPitch,
                                                                layout::CardHeight)));
        }
        const QWidget* table = window.findChild<QWidget*>(QStringLiteral("tblWatched"));
        QVERIFY(table->accessibleDescription().contains(StepText(trick)));
        QVERIFY(table->accessibleDescription().contains(TotalsLine(trick)));

        // Escape closes the viewer, as its Close button does, whatever has the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!window.isVisible());
        QCOMPARE(window.result(), int(QDialog::Rejected));
    }

    void aTamperedHistoryIsShownUpToItsFirstBadMoveAndLeftAsItWas() {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/history.sqlite");
        qint64 id = 0;
        int bad = 0;
        {
            const HistoryDatabase history(path);
            // The match is left unfinished, which the Continue button at the end of this test
            // depends on.
            id = fixture::PlayIntoHistory(history, 8, 5, 3).id;
            // Takes the earliest card played from seat 3, so that the moves before it still fit
            // and there is something to show.
            QSqlQuery tamper(history.Connection());
            QVERIFY(tamper.exec(
                QStringLiteral("SELECT min(number) FROM moves WHERE seat = 3 AND kind = 'card'")));
            QVERIFY(tamper.next());
            bad = tamper.value(0).toInt();
            // The update names no match and can do without one because this history holds a single
            // match. The value 77 stands for no card, which is why the problem is expected to give
            // it as a number.
            QVERIFY(tamper.exec(
                QStringLiteral("UPDATE moves SET value = 77 WHERE number = %1").arg(bad)));
        }
        // Taken once the tampering connection is closed, so the changed move is part of the state
        // that must survive.
        const FileState before(path);
        {
            WatchWindow window(path, id, WatchLook{}, *images_, nullptr);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // The space after the number matters: without it, "Move 4" would also accept a problem
            // at move 41.
            QVERIFY2(window.Problem().startsWith(QStringLiteral("Move %1 ").arg(bad)),
                     qPrintable(window.Problem()));
            QVERIFY(window.Problem().contains(QStringLiteral("Ben plays card number 77")));
            QVERIFY(!window.Steps().steps.empty());
            QTest::keyClick(&window, Qt::Key_End);
            // End goes to the last step that could be built, and that step must come from a move
            // before the bad one.
            QVERIFY(window.Steps().steps[window.CurrentStep()].move < bad);
            // Not analysed, and the window says why.
            QVERIFY(!AnalyseButton(window)->isEnabled());
            // The key is tried as well as the button, since a disabled button alone does not show
            // that the shortcut is refused.
            QTest::keyClick(&window, Qt::Key_A);
            QVERIFY(!window.Analysing());
            QVERIFY(Text(window, "lblAnalysis").contains(QStringLiteral("cannot be analysed")));
            // Still unfinished: it can be continued, as the History window would.
            QPushButton* continueButton =
                window.findChild<QPushButton*>(QStringLiteral("btnContinue"));
            QVERIFY(continueButton != nullptr);
            // click() does nothing on a disabled button, so the choice being taken also shows that
            // the button was enabled.
            continueButton->click();
            QVERIFY(window.ContinueChosen());
        }
        // Compared after the window is gone, so anything written or left behind while closing
        // would count too.
        QVERIFY(before == FileState(path));
    }
    void aMatchThatIsNotThereIsSaidSo() {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/history.sqlite");
        { const HistoryDatabase history(path); }
        // The file now exists with no match in it, so no id can be found, 42 included.
        const FileState before(path);
        WatchWindow window(path, 42, WatchLook{}, *images_, nullptr);
        QVERIFY(!window.Problem().isEmpty());
        QVERIFY(window.Steps().steps.empty());
        // With no steps there is no last index to go to: size() - 1 would wrap round to a huge
        // number. Both keys must leave the step at 0.
        QTest::keyClick(&window, Qt::Key_Right);
        QTest::keyClick(&window, Qt::Key_End);
        QCOMPARE(window.CurrentStep(), std::size_t{0});
        // This window is still alive here, so side files kept during its life would be noticed as
        // well.
        QVERIFY(before == FileState(path));
        // A file that is not there is not made.
        WatchWindow missing(dir.path() + QStringLiteral("/none.sqlite"), 1, WatchLook{}, *images_,
                            nullptr);
        // SQLite by default creates a file it is asked to open, so both the problem and the
        // absence of the file are checked.
        QVERIFY(!missing.Problem().isEmpty());
        QVERIFY(!QFile::exists(dir.path() + QStringLiteral("/none.sqlite")));
    }

    void analyseMarksTheCostlyDecisionsAndKeepsThemForNextTime() {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/history.sqlite");
        qint64 id = 0;
        {
            const HistoryDatabase history(path);
            id = fixture::PlayIntoHistory(history, 7, ContractsPerMatch).id;
        }
        // Declared outside the block because it outlives the first window and is compared with
        // what the second one loads.
        std::vector<DecisionCost> costly;
        {
            WatchWindow window(path, id, WatchLook{}, *images_, nullptr);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QVERIFY(AnalyseButton(window)->isEnabled());
            QVERIFY(window.DecisionsToWeigh() > 100);
            QTest::keyClick(&window, Qt::Key_A);
            QVERIFY(window.Analysing());
            // The wait keeps the event loop turning, which lets the window go on working while the
            // analysis runs elsewhere. The limit is long because a whole match is weighed.
            QTRY_VERIFY_WITH_TIMEOUT(!window.Analysing(), 120000);
            QCOMPARE(static_cast<int>(window.Analysis().decisions.size()),
                     window.DecisionsToWeigh());
            // Nothing is left to weigh, so the button is off. After a stop halfway it stays on, as
            // the next test shows.
            QVERIFY(!AnalyseButton(window)->isEnabled());
            costly = window.Analysis().Costly();
            // The player of the fixture presses its first legal card, whatever it costs.
            QVERIFY(costly.size() >= 2);
            QCOMPARE(Text(window, "lblAnalysis"),
                     AnalysisSummaryText(window.Analysis(), window.DecisionsToWeigh()));
            auto* list = window.findChild<QListWidget*>(QStringLiteral("lstCostly"));
            QVERIFY(list->isVisible());
            QCOMPARE(list->count(), static_cast<int>(costly.size()));
            QCOMPARE(list->item(1)->text(), CostlyDecisionText(costly[1]));
            // The slider is marked at each of them.
            auto* slider = window.findChild<MarkedSlider*>(QStringLiteral("sldSteps"));
            QCOMPARE(slider->Marks().size(), costly.size());
            // Marks are step indexes while decisions carry move numbers, so StepOfMove translates
            // between them.
            QCOMPARE(slider->Marks()[1],
                     static_cast<int>(*window.Steps().StepOfMove(costly[1].move)));
            // grab() draws the slider into a picture, so the marks are checked as painted and not
            // just as stored.
            const QImage marked = slider->grab().toImage();
            // Counts pixels of exactly this red. At least one per costly decision is asked for;
            // the width of a mark is left open.
            int red = 0;
            for (int y = 0; y < marked.height(); ++y) {
                for (int x = 0; x < marked.width(); ++x)
                    red += marked.pixelColor(x, y) == QColor(200, 0, 0) ? 1 : 0;
            }
            QVERIFY(red >= static_cast<int>(costly.size()));

            // A press on a costly decision shows it, and says what it cost.
            const QRect second = list->visualItemRect(list->item(1));
            // visualItemRect gives a place in the viewport's coordinates, so the press has to go
            // to the viewport and not to the list.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
            const std::size_t step = *window.Steps().StepOfMove(costly[1].move);
            QCOMPARE(window.CurrentStep(), step);
            QCOMPARE(Text(window, "lblVerdict"), VerdictText(costly[1]));
            QCOMPARE(list->currentRow(), 1);
            QVERIFY(Text(window, "lblVerdict").contains(QStringLiteral("was better")));
            const QWidget* table = window.findChild<QWidget*>(QStringLiteral("tblWatched"));
            QVERIFY(table->accessibleDescription().contains(VerdictText(costly[1])));
            // F8 and Shift+F8 walk the costly decisions.
            QTest::keyClick(&window, Qt::Key_F8);
            // F8 goes round at the end. With exactly two costly decisions, 2 % 2 is 0 and the
            // first is expected; with three, 2 % 3 is 2, the third.
            QCOMPARE(window.CurrentStep(),
                     *window.Steps().StepOfMove(costly[2 % costly.size()].move));
            // Shift+F8 must undo the step just made, also when F8 had gone round to the first.
            QTest::keyClick(&window, Qt::Key_F8, Qt::ShiftModifier);
            QCOMPARE(window.CurrentStep(), step);
            // A decision that cost nothing is said to be the best.
            for (const DecisionCost& cost : window.Analysis().decisions) {
                // Contract choices are passed over because the expected words speak of a card. One
                // such decision is enough, hence the break.
                if (cost.Cost() == 0.0 && !cost.contractChoice) {
                    window.ShowStep(*window.Steps().StepOfMove(cost.move));
                    QCOMPARE(Text(window, "lblVerdict"),
                             QStringLiteral("Analysis: the best card to play."));
                    break;
                }
            }
        }
        // Opened again, the analysis is there at once and is not run again.
        WatchWindow again(path, id, WatchLook{}, *images_, nullptr);
        // This window is never shown and no key is pressed, so the analysis must have been loaded
        // by the constructor.
        QVERIFY(again.Analysis().Costly() == costly);
        QCOMPARE(static_cast<int>(again.Analysis().decisions.size()), again.DecisionsToWeigh());
        QVERIFY(!AnalyseButton(again)->isEnabled());
        QCOMPARE(again.findChild<QListWidget*>(QStringLiteral("lstCostly"))->count(),
                 static_cast<int>(costly.size()));
    }

    void aStoppedAnalysisKeepsWhatItFoundAndGoesOnLater() {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/history.sqlite");
        qint64 id = 0;
        {
            const HistoryDatabase history(path);
            id = fixture::PlayIntoHistory(history, 9, ContractsPerMatch).id;
        }
        // Carried out of the block so the reopened window can be held against it.
        std::size_t kept = 0;
        {
            WatchWindow window(path, id, WatchLook{}, *images_, nullptr);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            AnalyseButton(window)->click();
            auto* progress = window.findChild<QProgressBar*>(QStringLiteral("barAnalysis"));
            QVERIFY(progress->isVisible());
            // Waits for the first result and not for the end, so that the analysis is stopped with
            // something found and much still to do.
            QTRY_VERIFY_WITH_TIMEOUT(!window.Analysis().decisions.empty(), 30000);
            // The window answers while the analysis runs.
            QTest::keyClick(&window, Qt::Key_Right);
            QCOMPARE(window.CurrentStep(), std::size_t{1});
            QCOMPARE(AnalyseButton(window)->text(), QStringLiteral("Stop Analysis"));
            // The press asks for a stop, and the analysis may take a moment to end. The count is
            // read after the wait below, when it can no longer grow.
            AnalyseButton(window)->click();
            QTRY_VERIFY_WITH_TIMEOUT(!window.Analysing(), 30000);
            kept = window.Analysis().decisions.size();
            // Strictly fewer than all: otherwise the analysis would have finished by itself and
            // the stop would have proved nothing.
            QVERIFY(kept < static_cast<std::size_t>(window.DecisionsToWeigh()));
            QVERIFY(!progress->isVisible());
            // Just the start is compared, because words about the costly decisions found so far
            // may follow. With 3 of 120 weighed it reads "3 of 120 decisions analysed."
            QVERIFY(Text(window, "lblAnalysis")
                        .startsWith(QStringLiteral("%1 of %2 decisions analysed.")
                                        .arg(kept)
                                        .arg(window.DecisionsToWeigh())));
            QVERIFY(AnalyseButton(window)->isEnabled());
        }
        WatchWindow again(path, id, WatchLook{}, *images_, nullptr);
        // Loaded from the file before anything is started, so this is what the stop had saved.
        QCOMPARE(again.Analysis().decisions.size(), kept);
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QTest::keyClick(&again, Qt::Key_A);
        QVERIFY(again.Analysing());
        QTRY_VERIFY_WITH_TIMEOUT(!again.Analysing(), 120000);
        // Going on must fill in the rest without counting a decision twice: the total is exact.
        QCOMPARE(static_cast<int>(again.Analysis().decisions.size()), again.DecisionsToWeigh());
    }

    // Closed while the analysis runs, the window stops it and what it found is kept.
    void aWindowClosedWhileItAnalysesKeepsWhatWasFound() {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/history.sqlite");
        qint64 id = 0;
        {
            const HistoryDatabase history(path);
            id = fixture::PlayIntoHistory(history, 10, ContractsPerMatch).id;
        }
        // Noted while the window lives, for the comparison after it is gone.
        int total = 0;
        {
            WatchWindow window(path, id, WatchLook{}, *images_, nullptr);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            total = window.DecisionsToWeigh();
            QTest::keyClick(&window, Qt::Key_A);
            // Nothing stops the analysis here. The window is destroyed at the end of this block
            // with the work still going, and that has to end it and keep its results.
            QTRY_VERIFY_WITH_TIMEOUT(!window.Analysis().decisions.empty(), 30000);
        }
        // Opened anew after the window is gone, so the count comes from the file and not from the
        // window's memory.
        const HistoryDatabase history(path, HistoryDatabase::Access::Read);
        const std::size_t kept = LoadAnalysis(history, *LoadMatch(history, id)).decisions.size();
        QVERIFY(kept >= 1);
        // Together the two bounds show that something was kept and that the analysis was cut
        // short.
        QVERIFY(kept < static_cast<std::size_t>(total));
    }

    // Opened from the game, the window writes through the game's own connection: here one
    // to a copy of the history, which alone gains the analysis.
    void anAnalysisIsWrittenThroughTheHistoryItIsGiven() {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/history.sqlite");
        const QString copy = dir.path() + QStringLiteral("/copy.sqlite");
        qint64 id = 0;
        {
            const HistoryDatabase history(path);
            id = fixture::PlayIntoHistory(history, 11, 4).id;
        }
        // Copied once the first connection has closed. While one is open, SQLite may still hold
        // rows in a side file that this copy would leave out.
        QVERIFY(QFile::copy(path, copy));
        // Declared before the window's block so that it outlives the window that writes through
        // it.
        const HistoryDatabase game(copy);
        {
            WatchWindow window(path, id, WatchLook{}, *images_, nullptr);
            // Set before the analysis starts, so that no result goes to the watched file.
            window.KeepAnalysesIn(game);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QTest::keyClick(&window, Qt::Key_A);
            QTRY_VERIFY_WITH_TIMEOUT(!window.Analysing(), 60000);
            QCOMPARE(static_cast<int>(window.Analysis().decisions.size()),
                     window.DecisionsToWeigh());
            // Read back through the game's connection while the window is open: the results are
            // already stored when the analysis ends.
            QVERIFY(LoadAnalysis(game, window.Match()).decisions == window.Analysis().decisions);
        }
        const HistoryDatabase watched(path, HistoryDatabase::Access::Read);
        // The watched file holds the same match under the same id, so an empty analysis shows that
        // nothing was written there.
        QVERIFY(LoadAnalysis(watched, *LoadMatch(watched, id)).decisions.empty());
    }

    // Qt Test runs this first, then the test of the same name once for each row.
    void theSummaryCountsTheCostlyDecisions_data() {
        QTest::addColumn<std::vector<double>>("costs");
        QTest::addColumn<int>("decisions");
        QTest::addColumn<QString>("summary");
        // Both costs are under the limit of 20, 19.5 just so, and all the decisions are weighed,
        // so no count comes first.
        QTest::newRow("none") << std::vector<double>{3.0, 19.5} << 2
                              << QStringLiteral("No decision cost more than 20 expected points.");
        // The 3.0 is under the limit and is left out. The 45.4 is given as 45, and it lies in
        // Levate because it is the second cost.
        QTest::newRow("one") << std::vector<double>{3.0, 45.4} << 2
                             << QStringLiteral("1 decision cost 45 expected points, in Levate.");
        // The 0.0 is weighed but not costly, so 30 + 21 + 100 = 151 over three decisions. Wist has
        // 30 of that and Levate 121 in two decisions, so Levate leads by points and by number.
        QTest::newRow("many, some not weighed yet")
            << std::vector<double>{30.0, 0.0, 21.0, 100.0} << 10
            << QStringLiteral("4 of 10 decisions analysed. 3 decisions cost 151 expected "
                              "points; most in Levate.");
    }
    void theSummaryCountsTheCostlyDecisions() {
        QFETCH(std::vector<double>, costs);
        QFETCH(int, decisions);
        QFETCH(QString, summary);
        MatchAnalysis analysis;
        // The first cost goes to Wist and the rest to Levate, which settles the contract named in
        // each row's summary.
        for (std::size_t i = 0; i < costs.size(); ++i)
            analysis.decisions.push_back(
                CostOf(static_cast<int>(i), costs[i], i == 0 ? Wist : Levate));
        // The total is passed separately because the analysis holds just the weighed decisions: 4
        // held against 10 brings the "4 of 10" opening, 2 against 2 does not.
        QCOMPARE(AnalysisSummaryText(analysis, decisions), summary);
    }

private:
    // Empty until initTestCase fills it, then shared by the tests, so the pictures are made once.
    std::optional<CardImages> images_;
};

// Supplies main() with a QApplication, which the widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(WatchWindowTest)
#include "watch_window_test.moc"
