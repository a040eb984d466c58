// A whole match of 32 contracts played on the real window, every box and dialog answered as
// it opens: once by mouse presses on the hand, once by keys alone.
#include "records/records_file.h"
#include "ui/hand_focus.h"
#include "window_fixture.h"

#include <QListWidget>
#include <QMessageBox>
#include <QTest>

namespace {

// The window, watched at the moment it pauses to show a completed trick, and not waiting.
class WatchedWindow : public TfrmMavo {
public:
    using TfrmMavo::TfrmMavo;

    bool Pause(int milliseconds) override {
        PauseLengths.push_back(milliseconds);
        SurfaceAtPause = Surface().copy();
        TrickAtPause = CardTable().Trick;
        // No waiting: the test plays the whole match at once.
        return false;
    }

    void CardPlayed(int seat, int card) override {
        if (seat == mavo::HumanSeat)
            HumanCards.push_back(card);
    }

    std::vector<int> PauseLengths;
    std::vector<int> HumanCards;
    QImage SurfaceAtPause;
    std::array<int, 4> TrickAtPause{};
};

// The first slot of the hand that may be played now, as a press position; none when the
// human has no legal card.
std::optional<QPoint> LegalPress(const TfrmMavo& window) {
    for (int slot = 0; slot < mavo::HandSize; ++slot) {
        const QPoint at(20 + 74 * slot + 37, 75);
        if (window.IsLegalClick(at.x(), at.y()))
            return at;
    }
    return std::nullopt;
}

// A key pressed where the keyboard's focus is in a modal box or dialog.
void PressIn(QWidget* modal, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* focus = modal->focusWidget();
    QTest::keyClick(focus != nullptr ? focus : modal, key, modifiers);
}

// Every box and dialog answered by keys, as a player without a mouse would. In the human's
// chooser the arrows go down a different number of open contracts each time, Space ticks
// and Enter is OK; the top list, which has no button, closes with the close box's key.
class KeyboardPlayer {
public:
    void Answer(QWidget* modal) {
        auto* games = modal->findChild<QListWidget*>();
        if (games != nullptr && games->isEnabled()) {
            // The first arrow leaves OK for the list's first open contract.
            const int steps = 1 + choices_++ % 3;
            for (int step = 0; step < steps; ++step)
                PressIn(modal, Qt::Key_Down);
            PressIn(modal, Qt::Key_Space);
            PressIn(modal, Qt::Key_Return);
        } else if (modal->windowTitle() == QLatin1String("Top")) {
            PressIn(modal, Qt::Key_W, Qt::ControlModifier);
        } else {
            PressIn(modal, Qt::Key_Return);
        }
    }

private:
    int choices_ = 0;
};

} // namespace

class WholeMatchTest : public QObject {
    Q_OBJECT
private slots:
    void aMatchPlayedByPressesEndsInTheRecords() {
        QTemporaryDir directory;
        mavo::SeededRandom random(2024);
        WatchedWindow window(random, (directory.path() + "/mavo").toStdString());
        QVERIFY(ShowAndSettle(window));
        ModalAnswerer answerer(AnswerAsThePlayer);

        window.findChild<QAction*>("miNew")->trigger();
        QVERIFY(window.CardTable().CurrentGame >= 0);
        int presses = 0;
        bool sawTrickPause = false;
        // Any mouse button plays: the presses take turns between left and right.
        while (!window.CardTable().MatchOver() && presses < 2000) {
            const std::optional<QPoint> at = LegalPress(window);
            QVERIFY2(at, "the human's turn always offers a card");
            const Qt::MouseButton button = presses % 2 ? Qt::RightButton : Qt::LeftButton;
            QTest::mouseClick(window.Table(), button, {}, *at);
            ++presses;
            if (!sawTrickPause && !window.PauseLengths.empty()) {
                sawTrickPause = true;
                // The completed trick was on the surface before the pause began.
                for (int position = 0; position < 4; ++position)
                    QVERIFY(ShowsPicture(window.SurfaceAtPause, QPoint(168 + 74 * position, 163),
                                         window.ImageList.OfCard(window.TrickAtPause[position])));
                QVERIFY(HasPixelNear(window.SurfaceAtPause, QRect(20, 385, 60, 12),
                                     QColor(0, 255, 255)));
            }
        }
        QVERIFY(window.CardTable().MatchOver());
        QVERIFY(window.CardTable().AcceptClicks);
        QVERIFY(sawTrickPause);
        for (int length : window.PauseLengths)
            QCOMPARE(length, 3000);

        // Each contract ended with the standings; the match with Game Over and the top list.
        QCOMPARE(answerer.Titles.count(QStringLiteral("Score")), 32);
        QCOMPARE(answerer.Titles.count(QStringLiteral("Choose a game")), 32);
        QVERIFY(answerer.Texts.contains(QStringLiteral("Game Over !!!")));
        QCOMPARE(answerer.Titles.last(), QStringLiteral("Top"));

        std::vector<std::pair<std::string, std::int32_t>> records;
        mavo::LoadTopList(window.RecordsDir, [&](const mavo::TScoreEntry& entry) {
            records.emplace_back(entry.Name(), entry.Score);
        });
        QCOMPARE(records.size(), std::size_t(2));
        QVERIFY(std::find(records.begin(), records.end(),
                          std::make_pair(std::string("You"), window.CardTable().Seats[0].Score)) !=
                records.end());

        // After the match a press starts nothing.
        const int titlesBefore = answerer.Titles.size();
        QTest::mouseClick(window.Table(), Qt::LeftButton, {}, QPoint(57, 75));
        QTest::qWait(20);
        QCOMPARE(answerer.Titles.size(), titlesBefore);
    }

    void aMatchPlayedByKeysAloneEndsInTheRecords() {
        QTemporaryDir directory;
        mavo::SeededRandom random(77);
        WatchedWindow window(random, (directory.path() + "/mavo").toStdString());
        QVERIFY(ShowAndSettle(window));
        QVERIFY(QTest::qWaitForWindowActive(&window));
        KeyboardPlayer player;
        ModalAnswerer answerer([&player](QWidget* modal) { player.Answer(modal); });

        QTest::keyClick(window.Table(), Qt::Key_N, Qt::ControlModifier);
        QVERIFY(window.CardTable().CurrentGame >= 0);
        const Qt::Key playKeys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space};
        int plays = 0;
        while (!window.CardTable().MatchOver() && plays < 2000) {
            int target = -1;
            for (int slot = 0; slot < mavo::HandSize && target < 0; ++slot) {
                const QPoint centre(20 + 74 * slot + 37, 75);
                if (window.IsLegalClick(centre.x(), centre.y()))
                    target = slot;
            }
            QVERIFY2(target >= 0, "the human's turn always offers a card");
            // Home shows the frame or takes it to the first card, Right walks it on.
            QTest::keyClick(window.Table(), Qt::Key_Home);
            if (window.FramedSlot() !=
                mavo::MoveInHand(window.CardTable().Seats[0], 0, mavo::HandMove::First))
                QTest::keyClick(window.Table(), Qt::Key_Home);
            while (window.FramedSlot() != target) {
                const int before = window.FramedSlot();
                QTest::keyClick(window.Table(), Qt::Key_Right);
                QVERIFY(window.FramedSlot() > before);
            }
            const int card = window.CardTable().Seats[0].Cards[target];
            const std::size_t playedBefore = window.HumanCards.size();
            QTest::keyClick(window.Table(), playKeys[plays % 3]);
            ++plays;
            // The framed card, and no other, is the human's next card on the table.
            QVERIFY(window.HumanCards.size() > playedBefore);
            QCOMPARE(window.HumanCards[playedBefore], card);
        }
        QVERIFY(window.CardTable().MatchOver());
        QVERIFY(window.CardTable().AcceptClicks);
        QVERIFY(!window.PauseLengths.empty());

        QCOMPARE(answerer.Titles.count(QStringLiteral("Score")), 32);
        QCOMPARE(answerer.Titles.count(QStringLiteral("Choose a game")), 32);
        QVERIFY(!answerer.Titles.contains(QStringLiteral("Error")));
        QVERIFY(answerer.Texts.contains(QStringLiteral("Game Over !!!")));
        QCOMPARE(answerer.Titles.last(), QStringLiteral("Top"));
        std::vector<std::pair<std::string, std::int32_t>> records;
        mavo::LoadTopList(window.RecordsDir, [&](const mavo::TScoreEntry& entry) {
            records.emplace_back(entry.Name(), entry.Score);
        });
        QVERIFY(std::find(records.begin(), records.end(),
                          std::make_pair(std::string("You"), window.CardTable().Seats[0].Score)) !=
                records.end());

        // After the match a key starts nothing.
        const int titlesBefore = answerer.Titles.size();
        QTest::keyClick(window.Table(), Qt::Key_Return);
        QTest::qWait(20);
        QCOMPARE(answerer.Titles.size(), titlesBefore);
    }
};

QTEST_MAIN(WholeMatchTest)
#include "whole_match_test.moc"
