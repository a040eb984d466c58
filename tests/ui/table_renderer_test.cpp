// The table drawn from a snapshot built by hand, with no window and no runner behind it.
#include "engine/mavo_table.h"
#include "support/picture_checks.h"
#include "ui/aids_layout.h"
#include "ui/card_images.h"
#include "ui/table_aids.h"
#include "ui/table_canvas.h"
#include "ui/table_renderer.h"
#include "ui/table_snapshot.h"

#include <QTest>

namespace {

namespace layout = mavo::layout;

const QColor Green(0, 128, 0);
const QColor Aqua(0, 255, 255);
const QColor Gold(255, 200, 0);
const QColor FrameBlue(0, 90, 255);

QPoint At(layout::Point place) {
    return QPoint(place.x, place.y);
}

QRect Area(const layout::Rect& rect) {
    return QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1));
}

// A surface with the window's pen: bold aqua text on the green table.
struct Surface {
    Surface()
        : canvas(QSize(layout::WindowOuterSize.width, layout::WindowOuterSize.height), Green) {
        canvas.Font = QFont(QStringLiteral("DejaVu Sans"), 10);
        canvas.Font.setBold(true);
        canvas.FontColor = Aqua;
    }
    void Draw(const mavo::TableSnapshot& snapshot) { TableRenderer(canvas, images).Draw(snapshot); }
    const QImage& Image() const { return canvas.Image(); }

    CardImages images;
    TableCanvas canvas;
};

// A trick contract: seven cards in hand (slot 3 played out), two cards in the trick.
mavo::TableSnapshot TrickContract() {
    mavo::TableSnapshot table;
    table.Contract = mavo::Wist;
    table.Trick = {8, 31, mavo::NoCard, mavo::NoCard};
    table.Hand = {27, 9, 18, mavo::NoCard, 4, 13, 22, 31};
    table.Shown = mavo::SortHand(table.Hand);
    table.GameCaption = QStringLiteral("Current Game: Wist");
    table.HandCaption = QStringLiteral("Hand: Jack");
    table.HumanName = QStringLiteral("You");
    table.SeatNames = {QStringLiteral("You"), QStringLiteral("Jack"), QStringLiteral("Sandra"),
                       QStringLiteral("Ben")};
    table.CardCounts = {7, 7, 7, 8};
    return table;
}

} // namespace

class TableRendererTest : public QObject {
    Q_OBJECT
private slots:
    void aSnapshotAloneDrawsTheHandTheTrickAndTheCaptions() {
        Surface surface;
        const mavo::TableSnapshot table = TrickContract();
        surface.Draw(table);
        const QImage& image = surface.Image();
        // Each slot where it lies in the hand; the empty slot shows a back.
        QVERIFY(ShowsPicture(image, At(layout::HandSlotPlace(0)), surface.images.OfCard(27)));
        QVERIFY(ShowsPicture(image, At(layout::HandSlotPlace(3)), surface.images.Image(0)));
        QVERIFY(ShowsPicture(image, At(layout::TrickPlace(1)), surface.images.OfCard(31)));
        QVERIFY(ShowsPicture(image, At(layout::TrickPlace(2)), surface.images.Image(0)));
        QVERIFY(HasPixelNear(image, QRect(At(layout::GameCaptionPlace), QSize(20, 12)), Aqua));
        QVERIFY(HasPixelNear(image, QRect(At(layout::HandCaptionPlace), QSize(20, 12)), Aqua));
        // Without the aids nothing of theirs is drawn.
        QVERIFY(IsAllColor(image, Area(layout::aids::NoticeArea), Green));
    }

    void theLayoutContractShowsItsRowsAndNoTrick() {
        Surface surface;
        mavo::TableSnapshot table = TrickContract();
        table.Contract = mavo::MavoLayout;
        table.Laid[mavo::CardOf(mavo::Hearts, mavo::JackRank)] = true;
        surface.Draw(table);
        const int jack = mavo::CardOf(mavo::Hearts, mavo::JackRank);
        QVERIFY(ShowsPicture(surface.Image(), At(layout::LaidCardPlace(jack)),
                             surface.images.OfCard(jack)));
        QVERIFY(
            !ShowsPicture(surface.Image(), At(layout::TrickPlace(1)), surface.images.OfCard(31)));
    }

    void theFocusFrameGoesRoundItsPlace() {
        Surface surface;
        mavo::TableSnapshot table = TrickContract();
        table.FramedPlace = 5;
        surface.Draw(table);
        const layout::Rect framed = layout::HandSlotRect(5);
        QCOMPARE(surface.Image().pixelColor(framed.left, framed.top), FrameBlue);
        const layout::Rect other = layout::HandSlotRect(4);
        QVERIFY(surface.Image().pixelColor(other.left, other.top) != FrameBlue);
    }

    void withTheAidsTheHandIsSortedAndTheWinnerMarked() {
        Surface surface;
        mavo::TableSnapshot table = TrickContract();
        table.Trick = {8, 31, 0, 16};
        table.Aids.On = true;
        table.Aids.TrickCards = table.Trick;
        table.Aids.TrickSeats = {2, 3, 0, 1};
        table.Aids.TrickWinner = 3;
        table.Aids.Notice = QStringLiteral("Trick to Ben: 5 points");
        surface.Draw(table);
        const QImage& image = surface.Image();
        // Closed up from the left in card order; the place past the last card is cleared.
        QVERIFY(ShowsPicture(image, At(layout::HandSlotPlace(0)),
                             surface.images.OfCard(table.Shown.Cards.Cards[0])));
        QCOMPARE(table.Shown.Count, 7);
        QVERIFY(IsAllColor(image, Area(layout::aids::HandPlace(7)), Green));
        // Ben played at position 1 and won: his name on gold under his card.
        QVERIFY(HasPixelNear(image, Area(layout::aids::TrickLabel(1)), Gold));
        QVERIFY(!HasPixelNear(image, Area(layout::aids::TrickLabel(0)), Gold));
        QVERIFY(HasPixelNear(image, Area(layout::aids::NoticeArea), Aqua));
    }

    // A shorter caption drawn over a longer one: without the aids the end of the longer
    // stays, as on the described table; with them nothing of it is left, in both kinds of
    // contract.
    void withTheAidsAShorterCaptionLeavesNothingOfALongerOne_data() {
        QTest::addColumn<int>("contract");
        QTest::addColumn<bool>("aids");
        QTest::newRow("trick contract") << int(mavo::Wist) << false;
        QTest::newRow("trick contract, aids") << int(mavo::Wist) << true;
        QTest::newRow("Mavo") << int(mavo::MavoLayout) << false;
        QTest::newRow("Mavo, aids") << int(mavo::MavoLayout) << true;
    }
    void withTheAidsAShorterCaptionLeavesNothingOfALongerOne() {
        QFETCH(int, contract);
        QFETCH(bool, aids);
        Surface surface;
        mavo::TableSnapshot table = TrickContract();
        table.Contract = contract;
        table.Aids.On = aids;
        table.GameCaption = QStringLiteral("Current Game: a very long name of a contract");
        table.HandCaption = QStringLiteral("Hand: a very long name of a seat, longer still");
        surface.Draw(table);
        table.GameCaption = QStringLiteral("Current Game: Wist");
        table.HandCaption = QStringLiteral("Hand: Jack");
        surface.Draw(table);
        // Past the end of the short game caption, on its line.
        const QRect past(layout::GameCaptionPlace.x + 160, layout::GameCaptionPlace.y, 90, 14);
        QCOMPARE(!IsAllColor(surface.Image(), past, Green), !aids);
    }

    void withTheAidsTheCardsThatMayNotBePlayedAreDimmed() {
        Surface surface;
        mavo::TableSnapshot table = TrickContract();
        table.Aids.On = true;
        table.Aids.Playable = 1u << table.Shown.SlotAt(0);
        surface.Draw(table);
        const QImage& image = surface.Image();
        QVERIFY(ShowsPicture(image, At(layout::HandSlotPlace(0)),
                             surface.images.OfCard(table.Shown.Cards.Cards[0])));
        QVERIFY(!ShowsPicture(image, At(layout::HandSlotPlace(1)),
                              surface.images.OfCard(table.Shown.Cards.Cards[1])));
    }

    void aMatchWithTheWindowsValuesMakesTheSnapshot() {
        mavo::SeededRandom random(7);
        mavo::Match match(random);
        match.CurrentGame = mavo::Wist;
        match.Seats[mavo::HumanSeat].Cards = {27, 9, 18, mavo::NoCard, 4, 13, 22, 31};
        match.Seats[2].Cards = {
            1,           2, mavo::NoCard, mavo::NoCard, mavo::NoCard, mavo::NoCard, mavo::NoCard,
            mavo::NoCard};
        match.Trick = {8, mavo::NoCard, mavo::NoCard, mavo::NoCard};
        match.Leader = 3;
        TableAids aids;
        aids.On = true;
        const mavo::TableSnapshot table =
            mavo::SnapshotOf(match, {{mavo::Wist, 1, "Jack"}, false, &aids, 2});
        QCOMPARE(table.GameCaption, QStringLiteral("Current Game: Wist"));
        QCOMPARE(table.HandCaption, QStringLiteral("Hand: Jack"));
        QCOMPARE(table.Hand, match.Seats[mavo::HumanSeat].Cards);
        QCOMPARE(table.Shown.Count, 7);
        QCOMPARE(table.CardCounts[2], 2);
        QCOMPARE(table.SeatNames[3], QStringLiteral("Ben"));
        QCOMPARE(table.FramedPlace, 2);
        // The trick under way, played from the leader round the table.
        QCOMPARE(table.Aids.TrickSeats[0], 3);
        QCOMPARE(table.Aids.TrickSeats[1], 0);
        QCOMPARE(table.Aids.TrickWinner, -1);
        // A table that takes no presses has no turn to show and nothing to dim.
        QCOMPARE(table.Aids.TurnSeat, -1);
        QCOMPARE(table.Aids.Playable, 0u);
        // Without the aids their part stays empty.
        const mavo::TableSnapshot plain = mavo::SnapshotOf(match, {{}, true, nullptr, -1});
        QVERIFY(!plain.Aids.On);
        // No caption shown: none is drawn.
        QVERIFY(plain.GameCaption.isEmpty());
        QVERIFY(plain.HandCaption.isEmpty());
        // The hand caption says the name the winner had when the trick was won, not the one
        // the seat has since taken; the name under the hand is the new one.
        match.Seats[mavo::HumanSeat].Name = "Bo";
        const mavo::TableSnapshot renamed =
            mavo::SnapshotOf(match, {{mavo::Wist, mavo::HumanSeat, "Ada"}, true, nullptr, -1});
        QCOMPARE(renamed.HandCaption, QStringLiteral("Hand: Ada"));
        QCOMPARE(renamed.HumanName, QStringLiteral("Bo"));
    }
};

QTEST_MAIN(TableRendererTest)
#include "table_renderer_test.moc"
