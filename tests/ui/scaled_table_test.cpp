// The table placed on the window: the viewport's arithmetic, and the window with Scale
// Table to Window on: drawn scaled and centred with sharp cards, pressed through the same
// mapping, and the choice remembered.
#include "cardart/card_strip.h"
#include "ui/app_settings.h"
#include "window_fixture.h"

#include <QMenuBar>
#include <QTest>

namespace {

const QColor Green(0, 128, 0);

// Sizes the window so that its table widget is exactly this large.
void SizeTable(TfrmMavo& window, QSize table) {
    window.setMinimumSize(0, 0);
    window.resize(window.size() + table - window.Table()->size());
    QTRY_COMPARE(window.Table()->size(), table);
    QTRY_VERIFY(!window.NeedsPaint);
}

} // namespace

class ScaledTableTest : public QObject {
    Q_OBJECT

private slots:
    void viewportMapsTheTable_data() {
        QTest::addColumn<TableViewport>("viewport");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<QPoint>("origin");
        QTest::addColumn<QSize>("cardSize");
        QTest::addRow("fixed, 1x")
            << TableViewport::Fixed(1.0) << 1.0 << QPoint(0, 0) << QSize(74, 100);
        QTest::addRow("fixed, 1.5x")
            << TableViewport::Fixed(1.5) << 1.5 << QPoint(0, 0) << QSize(111, 150);
        QTest::addRow("fitted, exact double") << TableViewport::Fitted(QSize(1264, 860), 1.0) << 2.0
                                              << QPoint(0, 0) << QSize(148, 200);
        // Wider than the table's shape: margins left and right.
        QTest::addRow("fitted, wide") << TableViewport::Fitted(QSize(1464, 860), 1.0) << 2.0
                                      << QPoint(100, 0) << QSize(148, 200);
        // Taller: margins above and below, in device pixels at ratio 2.
        QTest::addRow("fitted, tall, 2x") << TableViewport::Fitted(QSize(632, 530), 2.0) << 2.0
                                          << QPoint(0, 100) << QSize(148, 200);
        QTest::addRow("fitted, 1.7") << TableViewport::Fitted(QSize(1074, 800), 1.0) << 1074.0 / 632
                                     << QPoint(0, 35) << QSize(126, 170);
    }

    void viewportMapsTheTable() {
        QFETCH(TableViewport, viewport);
        QFETCH(qreal, scale);
        QFETCH(QPoint, origin);
        QFETCH(QSize, cardSize);
        QVERIFY(qFuzzyCompare(viewport.Scale(), scale));
        QCOMPARE(viewport.Origin(), origin);
        QCOMPARE(viewport.DeviceSize(QSize(74, 100)), cardSize);
        // Cards side by side on the table touch on the surface, without gap or overlap
        // beyond the rounding of one pixel.
        const QRect first = viewport.ToDevice(20, 25, 94, 125);
        const QRect second = viewport.ToDevice(94, 25, 168, 125);
        QCOMPARE(first.right() + 1, second.left());
        QVERIFY(qAbs(first.width() - cardSize.width()) <= 1);
        // A press maps back to the table unit under it, the margins outside the table.
        const qreal ratio = viewport.DevicePixelRatio();
        for (const QPoint table :
             {QPoint(0, 0), QPoint(57, 75), QPoint(611, 124), QPoint(631, 429)}) {
            const QPointF centre =
                (QPointF(viewport.ToDevice(table.x(), table.y())) + QPointF(scale, scale) / 2) /
                ratio;
            QCOMPARE(viewport.ToTable(centre), table);
        }
        const QPoint aboveLeft = viewport.ToTable(QPointF(origin) / ratio - QPointF(1, 1));
        QVERIFY(aboveLeft.x() < 0 && aboveLeft.y() < 0);
    }

    void offTheTableKeepsItsPlaceInALargeWindow() {
        WindowUnderTest table;
        QVERIFY(ShowAndSettle(table.window));
        TfrmMavo& window = table.window;
        QVERIFY(!window.findChild<QAction*>("miScaleToWindow")->isChecked());
        SizeTable(window, QSize(1200, 900));
        window.CardTable().CurrentGame = mavo::MavoLayout;
        window.CardTable().Seats[0].Cards = {0, 9, 18, 27, 4, 13, 22, 31};
        window.RepaintTable();
        QCOMPARE(window.Viewport(), TableViewport::Fixed(1.0));
        QVERIFY(ShowsPicture(window.Surface(), QPoint(20, 25), window.ImageList.OfCard(0)));
        QVERIFY(IsAllColor(window.Surface(), QRect(640, 130, 560, 770), Green));
    }

    void onTheTableFillsTheWindowCentredWithSharpCards() {
        WindowUnderTest table;
        QVERIFY(ShowAndSettle(table.window));
        TfrmMavo& window = table.window;
        window.findChild<QAction*>("miScaleToWindow")->setChecked(true);
        QVERIFY(window.Table()->ScaleToWindow());
        // Twice the table, and 100 pixels more on each side across.
        SizeTable(window, QSize(1464, 860));
        window.CardTable().CurrentGame = mavo::Wist;
        window.CardTable().Seats[0].Cards = {0, 9, 18, 27, 4, 13, 22, mavo::NoCard};
        window.CardTable().Trick = {8, mavo::NoCard, mavo::NoCard, mavo::NoCard};
        window.CardTable().Captions = {mavo::Wist, 1, "Jack"};
        window.RepaintTable();
        const QImage& surface = window.Surface();
        QCOMPARE(surface.size(), QSize(1464, 860));

        // The cards drawn afresh at twice their size: the hand, the trick, a back.
        const QSize twice(148, 200);
        QVERIFY(
            ShowsPicture(surface, QPoint(100 + 40, 50), OverWhite(cardart::CardImage(1, twice))));
        QVERIFY(ShowsPicture(surface, QPoint(100 + 40 + 7 * 148, 50),
                             OverWhite(cardart::CardImage(0, twice))));
        QVERIFY(
            ShowsPicture(surface, QPoint(100 + 336, 326), OverWhite(cardart::CardImage(9, twice))));
        // The margins and the table's own green stay the table colour; the captions and
        // the name are written at twice their size where they belong.
        QVERIFY(IsAllColor(surface, QRect(0, 0, 100, 860), Green));
        QVERIFY(IsAllColor(surface, QRect(1364, 0, 100, 860), Green));
        QVERIFY(HasPixelNear(surface, QRect(140, 770, 60, 24), QColor(0, 255, 255)));
        QVERIFY(HasPixelNear(surface, QRect(680, 10, 40, 24), QColor(0, 255, 255)));
        QVERIFY(!HasPixelNear(surface, QRect(140, 700, 60, 60), QColor(0, 255, 255)));

        // Turned off again, the table is back at its place, one to one.
        window.findChild<QAction*>("miScaleToWindow")->trigger();
        QTRY_VERIFY(!window.NeedsPaint);
        QVERIFY(ShowsPicture(window.Surface(), QPoint(20, 25), window.ImageList.OfCard(0)));
    }

    void pressesInTheMarginAreOffEveryCard() {
        WindowUnderTest table;
        QVERIFY(ShowAndSettle(table.window));
        TfrmMavo& window = table.window;
        window.findChild<QAction*>("miScaleToWindow")->setChecked(true);
        SizeTable(window, QSize(1464, 860));
        ModalAnswerer answerer(AnswerAsThePlayer);
        window.findChild<QAction*>("miNew")->trigger();
        const std::array<int, 8> hand = window.CardTable().Seats[0].Cards;
        // Left of the table at the hand's height, and right of it, and below it.
        for (const QPoint margin : {QPoint(50, 150), QPoint(1400, 150), QPoint(700, 859)})
            QTest::mouseClick(window.Table(), Qt::LeftButton, {}, margin);
        QCOMPARE(window.CardTable().Seats[0].Cards, hand);
    }

    void aContractIsPlayedByPressesOnATableScaledAbout1_7() {
        WindowUnderTest table;
        QVERIFY(ShowAndSettle(table.window));
        TfrmMavo& window = table.window;
        window.findChild<QAction*>("miScaleToWindow")->setChecked(true);
        SizeTable(window, QSize(1075, 760));
        QVERIFY(qAbs(window.Viewport().Scale() - 1.7) < 0.01);
        ModalAnswerer answerer(AnswerAsThePlayer);
        const int presses = PlayFirstContractByPresses(window, answerer);
        QVERIFY2(presses > 0, "every press took the card under it");
        QVERIFY(window.Surface().size() == QSize(1075, 760));
    }

    void theChoiceIsRememberedForTheNextStart() {
        WindowUnderTest table;
        QAction* item = table.window.findChild<QAction*>("miScaleToWindow");
        QVERIFY(!item->isChecked());
        item->trigger();
        QVERIFY(AppSettings().scaleToWindow());
        {
            // The next start, with the settings file the first window left.
            mavo::SeededRandom random(1);
            TfrmMavo next(random, (table.directory.path() + "/mavo").toStdString());
            QVERIFY(next.Table()->ScaleToWindow());
            QVERIFY(next.findChild<QAction*>("miScaleToWindow")->isChecked());
        }
        item->trigger();
        QVERIFY(!AppSettings().scaleToWindow());
        mavo::SeededRandom random(1);
        TfrmMavo next(random, (table.directory.path() + "/mavo").toStdString());
        QVERIFY(!next.Table()->ScaleToWindow());
    }
};

QTEST_MAIN(ScaledTableTest)
#include "scaled_table_test.moc"
