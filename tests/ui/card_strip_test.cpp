// Checks the committed card strip: its geometry, the order and colours of the images and
// the transparency the table relies on when it composes each card over white.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QTest>

#include <vector>

namespace {

// Loads the strip once into a shared image, cuts cells of 74 by 100 pixels out of it by index and
// judges them by transparency, by colour thresholds and by the number of separate inked shapes.
// Image 0 is the back and card n is image n + 1. The strip is loaded in initTestCase, and every
// test depends on that. Loops over a QRect run up to and including right() and bottom(), which are
// its last pixels.
constexpr int kCardWidth = 74;
constexpr int kCardHeight = 100;
// The back and 32 faces: eight full rows of four and one image in the ninth.
constexpr int kImageCount = 33;

// Index 5, for example, is column 1 of row 1, so its corner is at (74, 100).
QRect PlaceOf(int index) {
    return QRect((index % 4) * kCardWidth, (index / 4) * kCardHeight, kCardWidth, kCardHeight);
}

// Red above 160 here and below 70 in IsBlack: no pixel passes both tests, and blended edge pixels
// may pass neither.
bool IsRed(QRgb pixel) {
    return qRed(pixel) > 160 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
}

bool IsBlack(QRgb pixel) {
    return qRed(pixel) < 70 && qGreen(pixel) < 70 && qBlue(pixel) < 70;
}

// Anything clearly darker or more coloured than the white card.
bool IsInk(QRgb pixel) {
    // The weakest channel decides, so a pure red pixel counts as ink although its red is at full
    // strength.
    return qMin(qRed(pixel), qMin(qGreen(pixel), qBlue(pixel))) < 190;
}

// Counts the separate inked shapes in an area, pixels joined edge to edge.
int CountShapes(const QImage& card, const QRect& area) {
    std::vector<bool> seen(static_cast<size_t>(area.width() * area.height()), false);
    // Valid only for points inside the area, since the flags are stored row by row from its top
    // left corner.
    auto index = [&](QPoint p) {
        return static_cast<size_t>((p.y() - area.top()) * area.width() + p.x() - area.left());
    };
    int shapes = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (seen[index({x, y})] || !IsInk(card.pixel(x, y))) {
                continue;
            }
            // Ink not reached from an earlier shape starts a new one; the loop below then marks
            // everything joined to it.
            ++shapes;
            std::vector<QPoint> stack{{x, y}};
            seen[index({x, y})] = true;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                // No diagonal steps, so shapes that touch only at a corner count as two.
                for (const QPoint step :
                     {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint next = p + step;
                    // contains() must come first, as index() would leave the flags for a point
                    // outside. Ink beyond the area is not followed.
                    if (area.contains(next) && !seen[index(next)] && IsInk(card.pixel(next))) {
                        // Marked when pushed, not when popped, so no pixel is stacked twice.
                        seen[index(next)] = true;
                        stack.push_back(next);
                    }
                }
            }
        }
    }
    return shapes;
}

int CountPixels(const QImage& card, const QRect& area, bool (*test)(QRgb)) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += test(card.pixel(x, y)) ? 1 : 0;
        }
    }
    return count;
}

} // namespace

class CardStripTest : public QObject {
    Q_OBJECT

private:
    QImage strip;

    QImage Card(int index) const {
        return strip.copy(PlaceOf(index)).convertToFormat(QImage::Format_ARGB32);
    }

private slots:
    void initTestCase() {
        // When this fails, Qt Test runs none of the tests below.
        QVERIFY2(strip.load(QStringLiteral(MAVO_CARD_STRIP)), MAVO_CARD_STRIP);
        strip = strip.convertToFormat(QImage::Format_ARGB32);
    }

    void stripHoldsFourCardsToARowInNineRows() {
        QCOMPARE(strip.size(), QSize(296, 900));
        QVERIFY(strip.hasAlphaChannel());
    }

    void everyImageDiffersFromEveryOther() {
        for (int a = 0; a < kImageCount; ++a) {
            // Starting after a compares each pair once, 528 pairs in all.
            for (int b = a + 1; b < kImageCount; ++b) {
                QVERIFY2(Card(a) != Card(b),
                         qPrintable(QStringLiteral("images %1 and %2 are equal").arg(a).arg(b)));
            }
        }
    }

    void placesAfterTheLastImageAreTransparent() {
        // Nine rows of four make 36 places, so 33, 34 and 35 are checked.
        for (int place = kImageCount; place < 36; ++place) {
            const QImage empty = Card(place);
            for (int y = 0; y < kCardHeight; ++y) {
                for (int x = 0; x < kCardWidth; ++x) {
                    QCOMPARE(qAlpha(empty.pixel(x, y)), 0);
                }
            }
        }
    }

    void cardsAreOpaqueInsideTheirRoundedCorners() {
        for (int index = 0; index < kImageCount; ++index) {
            const QImage card = Card(index);
            for (const QPoint corner :
                 {QPoint(0, 0), QPoint(73, 0), QPoint(0, 99), QPoint(73, 99)}) {
                QCOMPARE(qAlpha(card.pixel(corner)), 0);
            }
            // The border's straight edges and everything inside them.
            for (int y = 6; y < kCardHeight - 6; ++y) {
                // Rows 6 to 93 stay clear of the rounded corners, so even the outermost columns
                // must be opaque.
                QCOMPARE(qAlpha(card.pixel(0, y)), 255);
                QCOMPARE(qAlpha(card.pixel(73, y)), 255);
                for (int x = 1; x < kCardWidth - 1; ++x) {
                    QCOMPARE(qAlpha(card.pixel(x, y)), 255);
                }
            }
        }
    }

    void backIsABlueDesign() {
        const QImage back = Card(0);
        int blue = 0;
        const QRect field(6, 6, 62, 20);
        for (int y = field.top(); y <= field.bottom(); ++y) {
            for (int x = field.left(); x <= field.right(); ++x) {
                const QRgb pixel = back.pixel(x, y);
                // Blue has to exceed red by more than 60, which leaves out white and grey.
                blue += qBlue(pixel) > qRed(pixel) + 60 ? 1 : 0;
            }
        }
        // More than half of the field's 1240 pixels.
        QVERIFY(blue > field.width() * field.height() / 2);
    }

    void faceShowsItsSuitColourAndPips_data() {
        QTest::addColumn<int>("card");
        const char* suits[] = {"hearts", "spades", "diamonds", "clubs"};
        const char* ranks[] = {"seven", "eight", "nine", "ten", "jack", "queen", "king", "ace"};
        for (int card = 0; card < 32; ++card) {
            // Card 10, for example, is 10 / 8 = 1 and 10 % 8 = 2, the nine of spades.
            QTest::addRow("%s of %s", ranks[card % 8], suits[card / 8]) << card;
        }
    }

    void faceShowsItsSuitColourAndPips() {
        QFETCH(int, card);
        const int suit = card / 8;
        const int rank = card % 8;
        const bool redSuit = suit == 0 || suit == 2;
        const QImage face = Card(card + 1);

        // The corner index (rank over suit) at the top left, and turned round at the
        // bottom right, in the suit's colour.
        for (const QRect index : {QRect(2, 3, 12, 25), QRect(60, 72, 12, 25)}) {
            // The second area is the first one turned round: 74 - 2 - 12 = 60 and 100 - 3 - 25 =
            // 72.
            QVERIFY(CountPixels(face, index, redSuit ? IsRed : IsBlack) > 20);
            QCOMPARE(CountPixels(face, index, redSuit ? IsBlack : IsRed), 0);
        }

        // Between the indices: the pips, one by one for seven to ten, one large for the
        // ace, all in the suit's colour only.
        const QRect pipArea(15, 3, 44, 94);
        // Ranks 4 to 6, jack to king, are left out here and checked by their corners alone.
        if (rank <= 3 || rank == 7) {
            QVERIFY(CountPixels(face, pipArea, redSuit ? IsRed : IsBlack) > 100);
            QCOMPARE(CountPixels(face, pipArea, redSuit ? IsBlack : IsRed), 0);
        }
        if (rank <= 3) {
            // Rank 0 is the seven, so a nine, rank 2, must show 9 shapes.
            QCOMPARE(CountShapes(face, pipArea), 7 + rank);
        }
        if (rank == 7) {
            // The middle of the card, which the ace's single pip has to cover.
            QVERIFY(redSuit ? IsRed(face.pixel(37, 50)) : IsBlack(face.pixel(37, 50)));
        }
    }
};

// QImage works without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(CardStripTest)
#include "card_strip_test.moc"
