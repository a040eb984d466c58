// A whole match of 32 contracts played on the real window by mouse presses on the hand,
// every box and dialog answered as it opens.
#include "records/records_file.h"
#include "window_fixture.h"

#include <QMessageBox>
#include <QTest>

namespace {

// The window, watched at the moment it pauses to show a completed trick, and not waiting.
class WatchedWindow : public TfrmMavo {
public:
    using TfrmMavo::TfrmMavo;

    void Pause(int milliseconds) override {
        PauseLengths.push_back(milliseconds);
        SurfaceAtPause = Surface().copy();
        TrickAtPause = Trick;
        // No waiting: the test plays the whole match at once.
    }

    std::vector<int> PauseLengths;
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
        QVERIFY(window.CurrentGame >= 0);
        int presses = 0;
        bool sawTrickPause = false;
        // Any mouse button plays: the presses take turns between left and right.
        while (!window.MatchOver() && presses < 2000) {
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
        QVERIFY(window.MatchOver());
        QVERIFY(window.AcceptClicks);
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
                          std::make_pair(std::string("You"), window.Seats[0].Score)) !=
                records.end());

        // After the match a press starts nothing.
        const int titlesBefore = answerer.Titles.size();
        QTest::mouseClick(window.Table(), Qt::LeftButton, {}, QPoint(57, 75));
        QTest::qWait(20);
        QCOMPARE(answerer.Titles.size(), titlesBefore);
    }
};

QTEST_MAIN(WholeMatchTest)
#include "whole_match_test.moc"
