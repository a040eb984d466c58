// The card art library: at the design size it draws the committed strip exactly, and at
// any other size the same pictures, drawn afresh at that size rather than resampled.

#include "cardart/card_strip.h"
#include "support/picture_checks.h"

#include <QFontInfo>
#include <QImage>
#include <QTest>

#include <cstdlib>

namespace {

// A card composed over white and shrunk to half the design size.
QImage Coarse(const QImage& card) {
    return OverWhite(card).scaled(cardart::kDesignSize / 2, Qt::IgnoreAspectRatio,
                                  Qt::SmoothTransformation);
}

// Mean absolute difference per channel of two images of one size, in levels of 255.
double MeanDifference(const QImage& a, const QImage& b) {
    long long sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    }
    return double(sum) / (3.0 * a.width() * a.height());
}

// The share of 2 x 2 pixel blocks that are not one colour: zero for a picture enlarged
// by pixel doubling.
double MixedBlockShare(const QImage& image) {
    int mixed = 0;
    int blocks = 0;
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb p = image.pixel(x, y);
            ++blocks;
            if (image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p ||
                image.pixel(x + 1, y + 1) != p)
                ++mixed;
        }
    }
    return double(mixed) / blocks;
}

} // namespace

class CardArtTest : public QObject {
    Q_OBJECT

private slots:
    void designSizeDrawsTheCommittedStripExactly() {
        // The corner ranks are letters of the system's serif face; the committed strip
        // was drawn with DejaVu Serif, the face the build's packages bring.
        const QString serif = QFontInfo(QFont(QStringLiteral("Serif"))).family();
        if (serif != QStringLiteral("DejaVu Serif"))
            QSKIP(qPrintable(QStringLiteral("the serif face here is %1").arg(serif)));
        QImage committed;
        QVERIFY2(committed.load(QStringLiteral(MAVO_CARD_STRIP)), MAVO_CARD_STRIP);
        const QImage drawn = cardart::CardStrip().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(drawn.size(), QSize(296, 900));
        QVERIFY(drawn == committed.convertToFormat(QImage::Format_ARGB32));
        QVERIFY(cardart::CardImage(5) == cardart::CardImage(5, QSize(74, 100)));
    }

    void otherSizesShowTheSamePicturesInFinerDetail_data() {
        QTest::addColumn<QSize>("size");
        QTest::addRow("twice") << QSize(148, 200);
        QTest::addRow("one and a half") << QSize(111, 150);
        QTest::addRow("uneven scale 1.7") << QSize(126, 170);
    }

    void otherSizesShowTheSamePicturesInFinerDetail() {
        QFETCH(QSize, size);
        for (int index = 0; index < cardart::kImageCount; ++index) {
            const QImage large = cardart::CardImage(index, size);
            QCOMPARE(large.size(), size);
            // Shrunk to half the design size beside the design picture shrunk alike, it is
            // the same picture: resampling alone separates them (the back's fine lattice
            // the most).
            const double difference =
                MeanDifference(Coarse(large), Coarse(cardart::CardImage(index)));
            QVERIFY2(
                difference < 8.0,
                qPrintable(QStringLiteral("image %1 differs by %2").arg(index).arg(difference)));
            // Transparent corners, an opaque card inside its border.
            QCOMPARE(qAlpha(large.pixel(0, 0)), 0);
            QCOMPARE(qAlpha(large.pixel(size.width() - 1, size.height() - 1)), 0);
            QCOMPARE(qAlpha(large.pixel(size.width() / 2, size.height() / 2)), 255);
            QCOMPARE(qAlpha(large.pixel(size.width() / 2, 1)), 255);
        }
    }

    void twiceTheSizeCarriesDetailBeyondPixelDoubling() {
        for (const int index : {0, 1, 13, 32}) {
            const QImage card = OverWhite(cardart::CardImage(index, QSize(148, 200)));
            QVERIFY2(MixedBlockShare(card) > 0.05, qPrintable(QString::number(index)));
        }
    }

    void stripAtACardSizeHoldsTheImagesInIndexOrder() {
        const QSize size(111, 150);
        const QImage strip = cardart::CardStrip(size);
        QCOMPARE(strip.size(), QSize(4 * 111, 9 * 150));
        for (const int index : {0, 7, 32}) {
            const QRect place((index % 4) * 111, (index / 4) * 150, 111, 150);
            QVERIFY(strip.copy(place) == cardart::CardImage(index, size));
        }
        QCOMPARE(qAlpha(strip.pixel(3 * 111 + 55, 8 * 150 + 75)), 0);
    }
};

QTEST_MAIN(CardArtTest)
#include "card_art_test.moc"
