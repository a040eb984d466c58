// The Watch window on stored matches: the keys move through the steps as they say, the
// table shows each step with every hand face up and the screen reader hears it, and a
// tampered history is shown up to its first move that does not fit and left byte for byte.
#include "geometry/watch_layout.h"
#include "history/history_database.h"
#include "support/picture_checks.h"
#include "support/played_match.h"
#include "ui/card_images.h"
#include "ui/watch_window.h"
#include "ui/watch_words.h"

#include <QFile>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace mavo;
using namespace mavo::history;

namespace {

using What = MatchStep::What;

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The history's file and whatever SQLite keeps beside it.
struct FileState {
    QByteArray bytes;
    bool wal = false;
    bool shm = false;
    explicit FileState(const QString& path)
        : bytes(Contents(path)), wal(QFile::exists(path + QStringLiteral("-wal"))),
          shm(QFile::exists(path + QStringLiteral("-shm"))) {}
    bool operator==(const FileState&) const = default;
};

std::size_t NextWhere(const std::vector<MatchStep>& steps, std::size_t from,
                      bool (*holds)(const MatchStep&)) {
    for (std::size_t index = from + 1; index < steps.size(); ++index) {
        if (holds(steps[index]))
            return index;
    }
    return steps.size() - 1;
}

} // namespace

class WatchWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { images_.emplace(); }

    // The player under the default name is spoken to; a named player is named like the
    // computer seats.
    void theStepsSpeakToThePlayerUnderTheDefaultName() {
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
        passed.trickWinner = -1;
        MatchStep ended = passed;
        ended.what = What::ContractEnded;
        ended.contractNumber = 3;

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
            const HistoryDatabase history(path);
            id = fixture::PlayIntoHistory(history, 7, ContractsPerMatch).id;
        }
        WatchWindow window(path, id, WatchLook{}, *images_, nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const std::vector<MatchStep>& steps = window.Steps().steps;
        QVERIFY(window.Problem().isEmpty());
        QVERIFY(steps.size() > 500);
        QCOMPARE(window.CurrentStep(), std::size_t{0});
        // A finished match cannot be continued.
        QVERIFY(window.findChild<QPushButton*>(QStringLiteral("btnContinue")) == nullptr);

        const auto ends = [](const MatchStep& step) { return step.endsCircuit; };
        const auto starts = [](const MatchStep& step) { return step.what == What::ContractChosen; };
        struct Press {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            std::size_t expected;
        };
        const std::size_t firstTrick = NextWhere(steps, 0, ends);
        const std::size_t secondTrick = NextWhere(steps, firstTrick, ends);
        const std::size_t secondContract = NextWhere(steps, 0, starts);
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
        window.ShowStep(wonTrick);
        const MatchStep& trick = steps[wonTrick];
        QVERIFY(trick.trickWinner >= 0);
        const QImage& surface = window.Canvas().Image();
        for (int position = 0; position < SeatCount; ++position) {
            const layout::Point place = layout::TrickPlace(position);
            QVERIFY(ShowsPicture(surface, {place.x, place.y},
                                 images_->Image(trick.trick[position] + 1)));
        }
        for (const layout::watch::SeatRow& row : layout::watch::SeatRows) {
            const int first =
                *std::find_if(trick.hands[row.seat].begin(), trick.hands[row.seat].end(),
                              [](int card) { return card != NoCard; });
            QVERIFY(ShowsPicture(surface, {row.firstCard.x, row.firstCard.y},
                                 images_->Image(first + 1).copy(0, 0, layout::watch::HandPitch,
                                                                layout::CardHeight)));
        }
        const QWidget* table = window.findChild<QWidget*>(QStringLiteral("tblWatched"));
        QVERIFY(table->accessibleDescription().contains(StepText(trick)));
        QVERIFY(table->accessibleDescription().contains(TotalsLine(trick)));
    }

    void aTamperedHistoryIsShownUpToItsFirstBadMoveAndLeftAsItWas() {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/history.sqlite");
        qint64 id = 0;
        int bad = 0;
        {
            const HistoryDatabase history(path);
            id = fixture::PlayIntoHistory(history, 8, 5, 3).id;
            QSqlQuery tamper(history.Connection());
            QVERIFY(tamper.exec(
                QStringLiteral("SELECT min(number) FROM moves WHERE seat = 3 AND kind = 'card'")));
            QVERIFY(tamper.next());
            bad = tamper.value(0).toInt();
            QVERIFY(tamper.exec(
                QStringLiteral("UPDATE moves SET value = 77 WHERE number = %1").arg(bad)));
        }
        const FileState before(path);
        {
            WatchWindow window(path, id, WatchLook{}, *images_, nullptr);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QVERIFY2(window.Problem().startsWith(QStringLiteral("Move %1 ").arg(bad)),
                     qPrintable(window.Problem()));
            QVERIFY(window.Problem().contains(QStringLiteral("Ben plays card number 77")));
            QVERIFY(!window.Steps().steps.empty());
            QTest::keyClick(&window, Qt::Key_End);
            QVERIFY(window.Steps().steps[window.CurrentStep()].move < bad);
            // Still unfinished: it can be continued, as the History window would.
            QPushButton* continueButton =
                window.findChild<QPushButton*>(QStringLiteral("btnContinue"));
            QVERIFY(continueButton != nullptr);
            continueButton->click();
            QVERIFY(window.ContinueChosen());
        }
        QVERIFY(before == FileState(path));
    }
    void aMatchThatIsNotThereIsSaidSo() {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/history.sqlite");
        { const HistoryDatabase history(path); }
        const FileState before(path);
        WatchWindow window(path, 42, WatchLook{}, *images_, nullptr);
        QVERIFY(!window.Problem().isEmpty());
        QVERIFY(window.Steps().steps.empty());
        QTest::keyClick(&window, Qt::Key_Right);
        QTest::keyClick(&window, Qt::Key_End);
        QCOMPARE(window.CurrentStep(), std::size_t{0});
        QVERIFY(before == FileState(path));
        // A file that is not there is not made.
        WatchWindow missing(dir.path() + QStringLiteral("/none.sqlite"), 1, WatchLook{}, *images_,
                            nullptr);
        QVERIFY(!missing.Problem().isEmpty());
        QVERIFY(!QFile::exists(dir.path() + QStringLiteral("/none.sqlite")));
    }

private:
    std::optional<CardImages> images_;
};

QTEST_MAIN(WatchWindowTest)
#include "watch_window_test.moc"
