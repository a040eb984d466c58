// The table on a high-density screen: run with QT_SCALE_FACTOR set (2 and 1.5 by the
// test registration). The surface is kept in device pixels, the cards are drawn afresh at
// their device size, what the widget shows is the surface, and presses play as at 1x.
#include "cardart/card_strip.h"
#include "window_fixture.h"

#include <QTest>

#include <cmath>

namespace {

// Draws a known table at a pixel ratio above 1 and compares the surface with card pictures made
// directly at the device size, then plays a contract by presses, at normal size and on an enlarged
// table. Positions are written in table units and multiplied by the ratio, which initTestCase()
// reads from QT_SCALE_FACTOR before the other tests use it. SetUpTrickContract() puts fixed cards,
// trick and captions on the table; RepaintTable() has to follow before the surface is looked at.
void SetUpTrickContract(TfrmMavo& window) {
    window.CardTable().CurrentGame = mavo::Wist;
    window.CardTable().Seats[0].Cards = {0, 9, 18, 27, 4, 13, 22, 31};
    window.CardTable().Trick = {8, 31, mavo::NoCard, mavo::NoCard};
    window.CardTable().Captions = {mavo::Wist, 1, "Jack"};
}

} // namespace

class HighDensityTableTest : public QObject {
    Q_OBJECT

    qreal ratio = 1.0;

private slots:
    void initTestCase() {
        // Without the variable the ratio is 1 and the check below ends the run, since at that
        // ratio nothing particular to high density would be tested.
        ratio = qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
        QVERIFY2(ratio > 1.0, "run with QT_SCALE_FACTOR above 1");
    }

    void theSurfaceCountsDevicePixels() {
        WindowUnderTest table;
        QVERIFY(ShowAndSettle(table.window));
        const QImage& surface = table.window.Surface();
        QCOMPARE(table.window.Table()->devicePixelRatio(), ratio);
        QCOMPARE(surface.devicePixelRatio(), ratio);
        // Rounded up so that no part of a pixel is lost: 601 units at 1.5 are 901.5, so 902 pixels
        // are needed. The surface may be larger.
        QVERIFY(surface.width() >= std::ceil(table.window.Table()->width() * ratio));
        QVERIFY(surface.height() >= std::ceil(table.window.Table()->height() * ratio));
    }

    void cardsAreDrawnAtTheirDeviceSizeAndShownAsDrawn() {
        WindowUnderTest table;
        QVERIFY(ShowAndSettle(table.window));
        TfrmMavo& window = table.window;
        SetUpTrickContract(window);
        window.RepaintTable();
        const QImage& surface = window.Surface();
        // A card of 74 by 100 units becomes 111 by 150 pixels at 1.5 and 148 by 200 at 2.
        const QSize size(qRound(74 * ratio), qRound(100 * ratio));

        for (int slot = 0; slot < 8; ++slot) {
            // The whole position is scaled and then rounded, so rounding errors do not add up
            // along the hand. Slot 3 at 1.5 is at 242 * 1.5 = 363 across and 37.5, rounded to 38,
            // down.
            const QPoint place(qRound((20 + 74 * slot) * ratio), qRound(25 * ratio));
            const QImage direct =
                OverWhite(cardart::CardImage(window.CardTable().Seats[0].Cards[slot] + 1, size));
            QVERIFY2(ShowsPicture(surface, place, direct), qPrintable(QString::number(slot)));
        }
        // Picture numbers are one above card numbers: card 8, first in the trick, is picture 9.
        QVERIFY(ShowsPicture(surface, QPoint(qRound(168 * ratio), qRound(163 * ratio)),
                             OverWhite(cardart::CardImage(9, size))));
        QVERIFY(ShowsPicture(surface, QPoint(qRound(538 * ratio), qRound(163 * ratio)),
                             OverWhite(cardart::CardImage(0, size))));
        // The texts are written at the device size where they belong.
        QVERIFY(HasPixelNear(surface, QRect(QPoint(20, 385) * ratio, QSize(40, 12) * ratio),
                             QColor(0, 255, 255)));

        // What the widget shows of the hand is the surface, pixel for pixel.
        const QImage shown = window.Table()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Holds when the surface is at least as large as the picture grabbed, in both directions.
        QCOMPARE(shown.size(), surface.size().boundedTo(shown.size()));
        const QRect hand(QPoint(20, 25) * ratio, QSize(8 * size.width(), size.height()));
        // Both sides are brought to the same format, because images of different formats do not
        // compare as equal.
        QVERIFY(shown.copy(hand) == surface.copy(hand).convertToFormat(QImage::Format_RGB32));
    }

    void aContractIsPlayedByPressesAtTheCardCentres() {
        WindowUnderTest table;
        QVERIFY(ShowAndSettle(table.window));
        // Set up before the first press, so that a dialog opened during play finds its answer and
        // does not hold up the test.
        ModalAnswerer answerer(AnswerAsThePlayer);
        QVERIFY2(PlayFirstContractByPresses(table.window, answerer) > 0,
                 "every press took the card under it");
    }

    void aContractIsPlayedByPressesOnAScaledTable() {
        WindowUnderTest table;
        QVERIFY(ShowAndSettle(table.window));
        TfrmMavo& window = table.window;
        window.findChild<QAction*>("miScaleToWindow")->setChecked(true);
        window.setMinimumSize(0, 0);
        window.resize(window.size() + QSize(400, 300));
        // The scale includes the density: at 1.5 it must pass 1.95, which shows that the larger
        // window has really enlarged the table.
        QTRY_VERIFY(window.Viewport().Scale() > ratio * 1.3);
        // The presses wait for the repaint, so that they meet the cards as drawn at the new scale.
        QTRY_VERIFY(!window.NeedsPaint);
        ModalAnswerer answerer(AnswerAsThePlayer);
        QVERIFY2(PlayFirstContractByPresses(window, answerer) > 0,
                 "every press took the card under it");
    }
};

QTEST_MAIN(HighDensityTableTest)
#include "high_density_table_test.moc"
